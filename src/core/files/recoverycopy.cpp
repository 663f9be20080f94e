// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/recoverycopy.h"

#include "core/files/fileentry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy begins with this line, then one with the new content's size and SHA-256 in hex.
// A copy without them (from an older version) holds the old content alone.
constexpr QByteArrayView Signature("Mnemo Cards recovery copy 1\n");

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

// The folder, opened without following a link, and whether it is private to this user.
class Folder {
public:
    // create: make the folder (readable by this user alone) where it is missing.
    explicit Folder(bool create) {
        const QByteArray path = QFile::encodeName(folder());
        bool made = false;
        if (create && QDir().mkpath(QFileInfo(folder()).absolutePath()))
            made = ::mkdir(path.constData(), 0700) == 0;
        m_fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0) {
            m_error = errno;
            if (m_error == ELOOP || m_error == ENOTDIR)
                refuse(QCoreApplication::translate("RecoveryCopy",
                                                   "It is a symbolic link or not a folder."));
            return;
        }
        struct stat status {};
        if (::fstat(m_fd, &status) != 0) {
            m_error = errno;
            close();
            return;
        }
        // Only the folder just made is given its mode: one found otherwise may hold
        // copies that others put there.
        if (made && (status.st_mode & 07777) != 0700 && ::fchmod(m_fd, 0700) == 0)
            status.st_mode = (status.st_mode & ~07777) | 0700;
        if (status.st_uid != ::geteuid())
            refuse(QCoreApplication::translate("RecoveryCopy", "It belongs to another user."));
        else if ((status.st_mode & 07777) != 0700)
            refuse(QCoreApplication::translate(
                       "RecoveryCopy",
                       "Others may change what it holds (its permissions are %1, not 0700).")
                       .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0')));
    }
    ~Folder() { close(); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool usable() const { return m_fd >= 0 && m_why.isEmpty(); }
    bool missing() const { return m_error == ENOENT; }
    int error() const { return m_error != 0 ? m_error : EPERM; }
    int fd() const { return m_fd; }
    const QString& why() const { return m_why; }

    // Whether anything has the name in the folder, link or not.
    bool holds(const QString& name) const {
        struct stat status {};
        const QByteArray entry = QFile::encodeName(name);
        if (m_fd >= 0)
            return ::fstatat(m_fd, entry.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
        return ::lstat(QFile::encodeName(folder() + u'/' + name).constData(), &status) == 0;
    }

private:
    void refuse(const QString& why) {
        m_why =
            QCoreApplication::translate("RecoveryCopy", "The recovery folder %1 is not used: %2")
                .arg(QDir::toNativeSeparators(folder()), why);
    }
    void close() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    int m_fd = -1;
    int m_error = 0;
    QString m_why;
};

// The copy's file in the folder, as it was opened: an ordinary file of this user's with no
// other name, or why it is not taken.
struct CopyFile {
    bool found = false;
    QByteArray bytes;
    QString why;
};

CopyFile readCopy(const Folder& folder, const QString& name) {
    CopyFile copy;
    const int fd = ::openat(folder.fd(), QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return copy;
        copy.found = true;
        copy.why =
            errno == ELOOP
                ? QCoreApplication::translate("RecoveryCopy",
                                              "The recovery copy %1 is a symbolic link, so it was "
                                              "left alone.")
                : QCoreApplication::translate("RecoveryCopy",
                                              "The recovery copy %1 could not be opened, so it was "
                                              "left alone.");
        copy.why = copy.why.arg(QDir::toNativeSeparators(::folder() + u'/' + name));
        return copy;
    }
    copy.found = true;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        status.st_nlink != 1) {
        ::close(fd);
        copy.why = QCoreApplication::translate(
                       "RecoveryCopy",
                       "The recovery copy %1 is not an ordinary file of yours, so it was left "
                       "alone.")
                       .arg(QDir::toNativeSeparators(::folder() + u'/' + name));
        return copy;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            copy.why =
                QCoreApplication::translate(
                    "RecoveryCopy", "The recovery copy %1 could not be read, so it was left alone.")
                    .arg(QDir::toNativeSeparators(::folder() + u'/' + name));
            return copy;
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(fd);
    copy.bytes = bytes;
    return copy;
}

QByteArray hashOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The copy's parts: the old content, and what the new content is to be.
struct Parts {
    QByteArray oldContent;
    bool knowsNew = false;
    qint64 newSize = -1;
    QByteArray newHash;
};

Parts partsOf(const QByteArray& bytes) {
    Parts parts;
    if (!bytes.startsWith(Signature)) {
        parts.oldContent = bytes;
        return parts;
    }
    const qsizetype lineEnd = bytes.indexOf('\n', Signature.size());
    const QList<QByteArray> fields =
        bytes.sliced(Signature.size(), qMax<qsizetype>(0, lineEnd - Signature.size())).split(' ');
    bool ok = false;
    if (lineEnd >= 0 && fields.size() == 2)
        parts.newSize = fields[0].toLongLong(&ok);
    if (!ok) { // damaged: what follows cannot be told from the old content
        parts.oldContent = bytes;
        return parts;
    }
    parts.knowsNew = true;
    parts.newHash = fields[1];
    parts.oldContent = bytes.sliced(lineEnd + 1);
    return parts;
}

QString copyName(const QString& file) {
    return QFileInfo(RecoveryCopy::pathFor(file)).fileName();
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

RecoveryCopy::Found RecoveryCopy::find(const QString& file, const QByteArray& current) {
    Found found;
    const QString name = copyName(file);
    const Folder place(false);
    if (!place.usable()) {
        if (!place.missing() && place.holds(name)) {
            found.state = Found::State::Untrusted;
            found.why = place.why().isEmpty()
                            ? QCoreApplication::translate(
                                  "RecoveryCopy",
                                  "The recovery folder %1 could not be opened, so the copy in it "
                                  "was left alone.")
                                  .arg(QDir::toNativeSeparators(folder()))
                            : place.why();
        }
        return found;
    }
    const CopyFile copy = readCopy(place, name);
    if (!copy.found)
        return found;
    if (!copy.why.isEmpty()) {
        found.state = Found::State::Untrusted;
        found.why = copy.why;
        return found;
    }
    const Parts parts = partsOf(copy.bytes);
    const bool holdsNew =
        parts.knowsNew && current.size() == parts.newSize && hashOf(current) == parts.newHash;
    found.state =
        holdsNew || current == parts.oldContent ? Found::State::Settled : Found::State::Kept;
    if (found.state == Found::State::Kept)
        found.oldContent = parts.oldContent;
    return found;
}

int RecoveryCopy::keep(FileOperations& files, const QString& file, const QByteArray& oldBytes,
                       const QByteArray& newBytes, bool replacing) {
    const Folder place(true);
    if (!place.usable())
        return place.error();
    const QString copy = pathFor(file);
    const QString name = QFileInfo(copy).fileName();
    // A copy there is of a change not settled yet: it is never written over.
    if (place.holds(name) && !replacing)
        return EEXIST;
    // Written whole under a name of its own first, so that a copy is never half of one.
    const QString part = copy + QStringLiteral(".part");
    if (place.holds(name + QStringLiteral(".part")))
        files.remove(part); // left by a kill; removing a link removes the link alone
    int handle = -1;
    int error = files.createNew(part, 0600, handle);
    if (error != 0)
        return error;
    const QByteArray header = Signature.toByteArray() + QByteArray::number(newBytes.size()) + ' ' +
                              hashOf(newBytes) + '\n';
    if ((error = files.write(handle, 0, header + oldBytes)) == 0)
        error = files.syncDataFully(handle);
    if (const int closed = files.close(handle); error == 0)
        error = closed;
    if (error == 0)
        error = files.rename(part, copy);
    if (error != 0) {
        files.remove(part);
        return error;
    }
    error = files.syncFolderFully(folder());
    if (error != 0 && !syncUnsupported(error)) {
        files.remove(copy);
        return error;
    }
    return 0;
}

void RecoveryCopy::discard(FileOperations& files, const QString& file) {
    const Folder place(false);
    if (!place.usable())
        return;
    const QString name = copyName(file);
    struct stat status {};
    if (::fstatat(place.fd(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) !=
            0 ||
        !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_nlink != 1)
        return;
    files.remove(pathFor(file));
}

QString RecoveryCopy::folderRefusal() {
    return Folder(false).why();
}
