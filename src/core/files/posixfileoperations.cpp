#include "core/files/posixfileoperations.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

} // namespace

int PosixFileOperations::status(const QString& path, FileStatus& status) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno;
    status.ordinary = S_ISREG(info.st_mode);
    status.writeRefusal = result(::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS));
    status.size = info.st_size;
    status.permissions = info.st_mode & 07777;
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

FileOperations& systemFileOperations() {
    static PosixFileOperations operations;
    return operations;
}
