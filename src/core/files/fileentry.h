// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileInfo>
#include <QString>

#include <optional>

// Why the entry at a path is no file a set can be read from or written to, told from the
// entry alone without opening it: opening a pipe waits for a writer, a device such as
// /dev/zero never ends, and replacing a device or a folder by a renamed temporary file
// would be far worse than failing. Nothing for an ordinary file or a name not yet taken.
std::optional<QString> notAFile(const QFileInfo& entry);

// Whether both names lead to the same file, through symbolic and hard links alike; false
// when either is not there.
bool isSameFile(const QString& one, const QString& other);
// name, cut at its end to at most bytes bytes as the file system stores it (never inside
// a character).
QString nameCutToBytes(QString name, int bytes);

// The refusal of a device, a FIFO or a socket, by notAFile and by the safe replace.
QString notAnOrdinaryFile();
