// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/posixfileoperations.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

int openFile(const QString& path, int flags, mode_t mode, int& handle) {
    do {
        handle = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
    } while (handle < 0 && errno == EINTR);
    return handle < 0 ? errno : 0;
}

// 0 when the call succeeded, otherwise its error number.
int result(int returned) {
    return returned < 0 ? errno : 0;
}

void takeStatus(const struct stat& info, FileStatus& status) {
    status.ordinary = S_ISREG(info.st_mode);
    status.size = info.st_size;
    status.permissions = info.st_mode & 07777;
    status.owner = info.st_uid;
    status.group = info.st_gid;
    status.links = qint64(info.st_nlink);
    status.device = info.st_dev;
    status.inode = info.st_ino;
}

// The names of a file's extended attributes, each ended by a zero byte.
int attributeNames(int handle, QByteArray& names) {
    for (;;) {
        const ssize_t size = ::flistxattr(handle, nullptr, 0);
        if (size < 0)
            return errno;
        names.resize(size);
        const ssize_t got = ::flistxattr(handle, names.data(), size_t(names.size()));
        if (got >= 0) {
            names.truncate(got);
            return 0;
        }
        if (errno != ERANGE) // ERANGE: one was added meanwhile
            return errno;
    }
}

// The value of one attribute; ENODATA when the file has none of that name.
int attributeValue(int handle, const char* name, QByteArray& value) {
    for (;;) {
        const ssize_t size = ::fgetxattr(handle, name, nullptr, 0);
        if (size < 0)
            return errno;
        value.resize(size);
        const ssize_t got = ::fgetxattr(handle, name, value.data(), size_t(value.size()));
        if (got >= 0) {
            value.truncate(got);
            return 0;
        }
        if (errno != ERANGE)
            return errno;
    }
}

bool noAttributes(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENODATA;
}

constexpr char AccessAcl[] = "system.posix_acl_access";

} // namespace

int PosixFileOperations::status(const QString& path, FileStatus& status) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno;
    takeStatus(info, status);
    status.writeRefusal = result(::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS));
    return 0;
}

int PosixFileOperations::openForReading(const QString& path, int& handle) {
    return openFile(path, O_RDONLY | O_NONBLOCK, 0, handle);
}

int PosixFileOperations::openForWriting(const QString& path, int& handle) {
    return openFile(path, O_RDWR | O_NONBLOCK, 0, handle);
}

int PosixFileOperations::createNew(const QString& path, uint permissions, int& handle) {
    return openFile(path, O_WRONLY | O_CREAT | O_EXCL, permissions, handle);
}

int PosixFileOperations::read(int handle, qint64 offset, qint64 size, QByteArray& bytes) {
    bytes.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(handle, bytes.data() + done, size_t(size - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes.clear();
            return errno;
        }
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return 0;
}

int PosixFileOperations::write(int handle, qint64 offset, QByteArrayView data) {
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::pwrite(handle, data.data() + done, size_t(data.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO; // a disk that takes no byte and names no reason
        done += n;
    }
    return 0;
}

int PosixFileOperations::truncate(int handle, qint64 size) {
    int returned = 0;
    do {
        returned = ::ftruncate(handle, size);
    } while (returned < 0 && errno == EINTR);
    return result(returned);
}

int PosixFileOperations::setPermissions(int handle, uint permissions) {
    return result(::fchmod(handle, permissions));
}

int PosixFileOperations::syncData(int handle) {
    return result(::fdatasync(handle));
}

int PosixFileOperations::close(int handle) {
    // On Linux the handle is gone even when close reports EINTR: never call it twice.
    return result(::close(handle));
}

int PosixFileOperations::rename(const QString& from, const QString& to) {
    return result(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()));
}

int PosixFileOperations::remove(const QString& path) {
    return result(::unlink(QFile::encodeName(path).constData()));
}

int PosixFileOperations::syncFolder(const QString& path) {
    int handle = -1;
    if (const int error = openFile(path, O_RDONLY | O_DIRECTORY, 0, handle))
        return error;
    const int error = result(::fsync(handle));
    ::close(handle);
    return error;
}

int PosixFileOperations::handleStatus(int handle, FileStatus& status) {
    struct stat info {};
    if (::fstat(handle, &info) != 0)
        return errno;
    takeStatus(info, status);
    return 0;
}

int PosixFileOperations::setOwner(int handle, uint owner, uint group) {
    return result(::fchown(handle, uid_t(owner), gid_t(group)));
}

int PosixFileOperations::copyAttributes(int from, int to) {
    QByteArray names;
    if (const int error = attributeNames(from, names))
        return noAttributes(error) ? 0 : error;
    bool hasAcl = false;
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        hasAcl = hasAcl || name == AccessAcl;
        QByteArray value;
        if (const int error = attributeValue(from, name.constData(), value))
            return error;
        // What the new file was given already (its security label, say) need not be set,
        // which a user might not be allowed to do.
        QByteArray given;
        if (attributeValue(to, name.constData(), given) == 0 && given == value)
            continue;
        if (::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return errno;
    }
    // A new file may have inherited an ACL from its folder that the old one did not have.
    if (!hasAcl && ::fremovexattr(to, AccessAcl) != 0 && !noAttributes(errno))
        return errno;
    return 0;
}

int PosixFileOperations::lock(int handle) {
    // Another program may hold a lock of its own on the file for as long as it likes; a
    // save that waited for it without end would freeze the window.
    constexpr int Tries = 10'000;
    constexpr useconds_t Pause = 1'000; // microseconds: ten seconds in all
    for (int i = 0; i < Tries; ++i) {
        if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        ::usleep(Pause);
    }
    return EWOULDBLOCK;
}

int PosixFileOperations::nameLimit(const QString& folder, int& bytes) {
    errno = 0;
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (limit < 0 && errno != 0)
        return errno;
    bytes = limit < 0 || limit > 4096 ? 4096 : int(limit); // below zero: no limit
    return 0;
}

int PosixFileOperations::listFolder(const QString& folder, QStringList& names) {
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return errno;
    names.clear();
    errno = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(QFile::decodeName(name));
        errno = 0;
    }
    const int error = errno;
    ::closedir(entries);
    return error;
}

int PosixFileOperations::removeUnused(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    int handle = -1;
    // Never follows a link, and opens nothing that could block or is not a file.
    if (const int error = openFile(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0, handle))
        return error;
    struct stat info {};
    int error = result(::fstat(handle, &info));
    if (error == 0 && (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()))
        error = EPERM;
    if (error == 0 && ::flock(handle, LOCK_EX | LOCK_NB) != 0)
        error = errno == EWOULDBLOCK ? EBUSY : errno;
    if (error == 0)
        error = result(::unlink(name.constData()));
    ::close(handle);
    return error;
}

FileOperations& systemFileOperations() {
    static PosixFileOperations operations;
    return operations;
}
