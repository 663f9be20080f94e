// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/posixfileoperations.h"

#include <QHash>
#include <QList>

// The system's file operations, with chosen calls failing: a test names the step and
// the call (counting from 1) that fails, and with which error number.
class FailingFileOperations : public PosixFileOperations {
public:
    enum class Step {
        Status,
        OpenForReading,
        OpenForWriting,
        CreateNew,
        Read,
        Write,
        Truncate,
        SetPermissions,
        SyncData,
        Close,
        Rename,
        Remove,
        SyncFolder,
        HandleStatus,
        SetOwner,
        CopyAttributes,
        Lock,
        NameLimit,
        ListFolder,
        RemoveUnused,
    };

    // The call-th call of step fails with error. A failing write first writes half of its
    // bytes, as a disk that fills up mid-write does.
    void fail(Step step, int call, int error);

    // Instead of failing, the process is killed there (SIGKILL), after half of a write.
    void killAt(Step step, int call);

    int calls(Step step) const { return m_calls.value(step); }
    // Set: status() tells that this user may not write the file, with this reason, as the
    // system tells it of a read-only file (EACCES) or file system (EROFS).
    int refusedWrites = 0;
    QList<qint64> writeOffsets;     // where each write began
    QList<uint> createdPermissions; // what each new file was made with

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

private:
    struct Failure {
        Step step;
        int call;
        int error; // 0: kill the process
    };
    const Failure* due(Step step, int call) const;
    // Counts the call; the error it is to fail with, 0 when it is to succeed.
    int injected(Step step);

    QHash<Step, int> m_calls;
    QList<Failure> m_failures;
};
