// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/fileentry.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

// Examines names and file entries without opening a file; a refusal comes back as translated text,
// an empty optional means no objection.
std::optional<QString> notAFile(const QFileInfo& entry) {
    if (entry.isDir())
        return QCoreApplication::translate("FileEntry", "It is a folder, not a file.");
    if (entry.exists() && !entry.isFile())
        return notAnOrdinaryFile();
    return std::nullopt;
}

bool isSameFile(const QString& one, const QString& other) {
    struct stat first {};
    struct stat second {};
    // Inode numbers are unique only within one file system, so the device must match too.
    return ::stat(QFile::encodeName(one).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(other).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

QString nameCutToBytes(QString name, int bytes) {
    // Measured again after each cut, as a character may take several bytes: in UTF-8 "aé" has 3,
    // so a limit of 2 leaves "a".
    while (!name.isEmpty() && QFile::encodeName(name).size() > bytes)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    return name;
}

QString notAnOrdinaryFile() {
    return QCoreApplication::translate("FileEntry", "It is not an ordinary file.");
}
