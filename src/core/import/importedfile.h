#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"

#include <QByteArray>
#include <QString>

// Reading the whole of a file from another program (a word list or a vocabulary file).

// Reads every byte of the file at path into bytes, through files, a block at a time.
// Refuses, without opening them, folders, pipes and devices, and refuses files larger
// than TextItemReader::ReadLimit: by their size before anything is read, or once they
// have grown past it. bytes changes only when the whole file was read.
FileResult readImportedFile(const QString& path, QByteArray& bytes,
                            FileOperations& files = systemFileOperations());

// The text of a word list: UTF-8 with or without the byte-order mark, UTF-16 behind its
// mark; bytes that are not valid UTF-8 are read as Windows-1252.
QString decodeImportedText(const QByteArray& bytes);
