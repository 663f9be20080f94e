// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The old content of a file that is changed in place, kept in the program's data folder
// (readable by this user alone) until the change is on the disk: a kill or a power cut
// at any moment leaves either the whole file or this copy. A file is named by where it
// is, links followed.
namespace RecoveryCopy {

// Where the copy for file is kept.
QString pathFor(const QString& file);

// Keeps bytes as the copy for file, on the disk before it returns 0; otherwise the
// system's error number, and no copy. A copy kept before, of a change that was never
// completed, stays as it is.
int keep(FileOperations& files, const QString& file, const QByteArray& bytes);

// The copy for file is no longer needed.
void discard(FileOperations& files, const QString& file);

// The copy kept for file, if there is one.
std::optional<QByteArray> find(const QString& file);

} // namespace RecoveryCopy
