// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cerrno>

// What a replace needs to know about a file before it changes it.
struct FileStatus {
    bool ordinary = false; // a plain file, not a folder, device or FIFO
    int writeRefusal = 0;  // why this user may not write to it (EACCES, EROFS), 0 if it may
    qint64 size = 0;
    uint permissions = 0; // the mode bits, set-ID bits included
    uint owner = 0;
    uint group = 0;
    qint64 links = 1; // names the file has in its file system
    // Together they tell one file from another, whatever its name.
    quint64 device = 0;
    quint64 inode = 0;

    bool sameFileAs(const FileStatus& other) const {
        return device == other.device && inode == other.inode;
    }
};

// The file operations that writing a file safely is made of. Each returns 0 on success
// or the system's error number, so that a test can make any one of them fail.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Follows links; ENOENT when nothing has the name.
    virtual int status(const QString& path, FileStatus& status) = 0;

    // Open an existing file; neither blocks on a FIFO.
    virtual int openForReading(const QString& path, int& handle) = 0;
    virtual int openForWriting(const QString& path, int& handle) = 0;

    // Makes a file that must not exist yet, for writing.
    virtual int createNew(const QString& path, uint permissions, int& handle) = 0;

    // Reads up to size bytes from offset on; fewer only at the end of the file.
    virtual int read(int handle, qint64 offset, qint64 size, QByteArray& bytes) = 0;

    // Writes every byte of data at offset. On failure some of them may have been written.
    virtual int write(int handle, qint64 offset, QByteArrayView data) = 0;

    virtual int truncate(int handle, qint64 size) = 0;
    virtual int setPermissions(int handle, uint permissions) = 0;

    // Waits until the disk holds the file's bytes.
    virtual int syncData(int handle) = 0;

    // Releases the handle even when it reports an error.
    virtual int close(int handle) = 0;

    // Gives the file at from the name to, replacing what had that name, in one step.
    virtual int rename(const QString& from, const QString& to) = 0;
    virtual int remove(const QString& path) = 0;

    // Waits until the disk holds the folder's list of names.
    virtual int syncFolder(const QString& path) = 0;

    // What a replace needs to keep a file's identity, and to share it with other writers.

    // As status, for the open file.
    virtual int handleStatus(int handle, FileStatus& status) = 0;
    virtual int setOwner(int handle, uint owner, uint group) = 0;

    // Gives to every extended attribute that from has (the access ACL is one), and takes
    // from to the access ACL where from has none.
    virtual int copyAttributes(int from, int to) = 0;

    // Waits for the advisory lock that writers of this program take on a file they change;
    // EWOULDBLOCK when another holds it for more than ten seconds.
    virtual int lock(int handle) = 0;

    // The longest name, in bytes, that the folder takes.
    virtual int nameLimit(const QString& folder, int& bytes) = 0;

    // The names in the folder, "." and ".." left out.
    virtual int listFolder(const QString& folder, QStringList& names) = 0;

    // Removes path if it is an ordinary file of this user that no writer holds locked;
    // EBUSY when one does.
    virtual int removeUnused(const QString& path) = 0;

    // syncData and syncFolder, asked again where a signal cut the wait short: that is no
    // failed write.
    int syncDataFully(int handle) {
        int error = 0;
        while ((error = syncData(handle)) == EINTR) {
        }
        return error;
    }
    int syncFolderFully(const QString& path) {
        int error = 0;
        while ((error = syncFolder(path)) == EINTR) {
        }
        return error;
    }
};

// A file system that cannot sync has nothing to wait for; that is no failed write.
inline bool syncUnsupported(int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// The operations of the running system.
FileOperations& systemFileOperations();
