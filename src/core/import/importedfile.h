#pragma once

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QString>

// Reading the whole of a file from another program (a word list or a vocabulary file).

// Reads every byte of the file at path into bytes. Refuses, without opening them,
// folders, pipes and devices, and refuses files larger than TextItemReader::ReadLimit.
FileResult readImportedFile(const QString& path, QByteArray& bytes);

// The text of a word list: UTF-8 with or without the byte-order mark, UTF-16 behind its
// mark; bytes that are not valid UTF-8 are read as Windows-1252.
QString decodeImportedText(const QByteArray& bytes);
