// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
// mark or told from its zero bytes (see isUnmarkedUtf16); bytes that are not valid UTF-8
// are read as Windows-1252.
QString decodeImportedText(const QByteArray& bytes);

// Whether bytes without a byte-order mark are UTF-16: a text in any other encoding holds
// no zero byte, while one in UTF-16 has one in every character of the Latin alphabets,
// digits, blanks and line ends, always in the same half of the pair.
bool isUnmarkedUtf16(const QByteArray& bytes);

// Whether bytes are UTF-16, behind its mark or without it.
bool isUtf16Text(const QByteArray& bytes);
