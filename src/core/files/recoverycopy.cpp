// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/recoverycopy.h"

#include "core/files/fileentry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

// Makes the folder, readable by this user alone, as the copies in it are.
int makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        return errno != 0 ? errno : EACCES;
    return ::chmod(QFile::encodeName(path).constData(), 0700) == 0 ? 0 : errno;
}

} // namespace

QString RecoveryCopy::pathFor(const QString& file) {
    const QFileInfo info(file);
    const QString where = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    // The file's own name tells a user looking into the folder what a copy is of; the
    // hash of where it is tells two files of one name apart.
    const QByteArray hash =
        QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return folder() + QLatin1Char('/') + QString::fromLatin1(hash) + QLatin1Char('-') +
           nameCutToBytes(info.fileName(), 100);
}

int RecoveryCopy::keep(FileOperations& files, const QString& file, const QByteArray& bytes) {
    const QString copy = pathFor(file);
    // A copy kept already is of the last content that was whole: a change since has not
    // been completed either, or the copy would be gone.
    FileStatus kept;
    if (files.status(copy, kept) == 0)
        return 0;
    if (const int error = makeFolder(QFileInfo(copy).absolutePath()))
        return error;
    // Written whole under a name of its own first, so that a copy is never half of one.
    const QString part = copy + QStringLiteral(".part");
    files.remove(part); // left by a kill, if anything
    int handle = -1;
    int error = files.createNew(part, 0600, handle);
    if (error != 0)
        return error;
    if ((error = files.write(handle, 0, bytes)) == 0)
        error = files.syncDataFully(handle);
    if (const int closed = files.close(handle); error == 0)
        error = closed;
    if (error == 0)
        error = files.rename(part, copy);
    if (error != 0) {
        files.remove(part);
        return error;
    }
    error = files.syncFolderFully(QFileInfo(copy).absolutePath());
    if (error != 0 && !syncUnsupported(error)) {
        files.remove(copy);
        return error;
    }
    return 0;
}

void RecoveryCopy::discard(FileOperations& files, const QString& file) {
    files.remove(pathFor(file));
}

std::optional<QByteArray> RecoveryCopy::find(const QString& file) {
    QFile copy(pathFor(file));
    if (!copy.open(QIODevice::ReadOnly))
        return std::nullopt;
    return copy.readAll();
}
