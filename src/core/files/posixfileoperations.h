// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"

// The file operations of a POSIX system, through its own calls, so that every error
// number reaches the caller (Qt's file classes hide some of them).
class PosixFileOperations : public FileOperations {
public:
    int status(const QString& path, FileStatus& status) override;
    int openForReading(const QString& path, int& handle) override;
    int openForWriting(const QString& path, int& handle) override;
    int createNew(const QString& path, uint permissions, int& handle) override;
    int read(int handle, qint64 offset, qint64 size, QByteArray& bytes) override;
    int write(int handle, qint64 offset, QByteArrayView data) override;
    int truncate(int handle, qint64 size) override;
    int setPermissions(int handle, uint permissions) override;
    int syncData(int handle) override;
    int close(int handle) override;
    int rename(const QString& from, const QString& to) override;
    int remove(const QString& path) override;
    int syncFolder(const QString& path) override;
    int handleStatus(int handle, FileStatus& status) override;
    int setOwner(int handle, uint owner, uint group) override;
    int copyAttributes(int from, int to) override;
    int lock(int handle) override;
    int nameLimit(const QString& folder, int& bytes) override;
    int listFolder(const QString& folder, QStringList& names) override;
    int removeUnused(const QString& path) override;
};
