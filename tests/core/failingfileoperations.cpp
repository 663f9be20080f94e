// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failingfileoperations.h"

#include <csignal>
#include <unistd.h>

void FailingFileOperations::fail(Step step, int call, int error) {
    m_failures.append({step, call, error});
}

void FailingFileOperations::killAt(Step step, int call) {
    m_failures.append({step, call, 0});
}

const FailingFileOperations::Failure* FailingFileOperations::due(Step step, int call) const {
    for (const Failure& failure : m_failures) {
        if (failure.step == step && failure.call == call)
            return &failure;
    }
    return nullptr;
}

int FailingFileOperations::injected(Step step) {
    const Failure* failure = due(step, ++m_calls[step]);
    if (!failure)
        return 0;
    if (failure->error == 0)
        ::kill(::getpid(), SIGKILL);
    return failure->error;
}

int FailingFileOperations::status(const QString& path, FileStatus& status) {
    if (const int error = injected(Step::Status))
        return error;
    const int error = PosixFileOperations::status(path, status);
    if (error == 0 && refusedWrites != 0)
        status.writeRefusal = refusedWrites;
    return error;
}

int FailingFileOperations::openForReading(const QString& path, int& handle) {
    if (const int error = injected(Step::OpenForReading))
        return error;
    return PosixFileOperations::openForReading(path, handle);
}

int FailingFileOperations::openForWriting(const QString& path, int& handle) {
    if (const int error = injected(Step::OpenForWriting))
        return error;
    return PosixFileOperations::openForWriting(path, handle);
}

int FailingFileOperations::createNew(const QString& path, uint permissions, int& handle) {
    createdPermissions.append(permissions);
    if (const int error = injected(Step::CreateNew))
        return error;
    return PosixFileOperations::createNew(path, permissions, handle);
}

int FailingFileOperations::read(int handle, qint64 offset, qint64 size, QByteArray& bytes) {
    if (const int error = injected(Step::Read))
        return error;
    return PosixFileOperations::read(handle, offset, size, bytes);
}

int FailingFileOperations::write(int handle, qint64 offset, QByteArrayView data) {
    writeOffsets.append(offset);
    if (due(Step::Write, calls(Step::Write) + 1))
        PosixFileOperations::write(handle, offset, data.first(data.size() / 2));
    if (const int error = injected(Step::Write))
        return error;
    return PosixFileOperations::write(handle, offset, data);
}

int FailingFileOperations::truncate(int handle, qint64 size) {
    if (const int error = injected(Step::Truncate))
        return error;
    return PosixFileOperations::truncate(handle, size);
}

int FailingFileOperations::setPermissions(int handle, uint permissions) {
    if (const int error = injected(Step::SetPermissions))
        return error;
    return PosixFileOperations::setPermissions(handle, permissions);
}

int FailingFileOperations::syncData(int handle) {
    if (const int error = injected(Step::SyncData))
        return error;
    return PosixFileOperations::syncData(handle);
}

int FailingFileOperations::close(int handle) {
    // The handle is released either way, as with the real call.
    const int error = injected(Step::Close);
    const int closed = PosixFileOperations::close(handle);
    return error ? error : closed;
}

int FailingFileOperations::rename(const QString& from, const QString& to) {
    if (const int error = injected(Step::Rename))
        return error;
    return PosixFileOperations::rename(from, to);
}

int FailingFileOperations::remove(const QString& path) {
    if (const int error = injected(Step::Remove))
        return error;
    return PosixFileOperations::remove(path);
}

int FailingFileOperations::syncFolder(const QString& path) {
    if (const int error = injected(Step::SyncFolder))
        return error;
    return PosixFileOperations::syncFolder(path);
}

int FailingFileOperations::handleStatus(int handle, FileStatus& status) {
    if (const int error = injected(Step::HandleStatus))
        return error;
    return PosixFileOperations::handleStatus(handle, status);
}

int FailingFileOperations::setOwner(int handle, uint owner, uint group) {
    if (const int error = injected(Step::SetOwner))
        return error;
    return PosixFileOperations::setOwner(handle, owner, group);
}

int FailingFileOperations::copyAttributes(int from, int to) {
    if (const int error = injected(Step::CopyAttributes))
        return error;
    return PosixFileOperations::copyAttributes(from, to);
}

int FailingFileOperations::lock(int handle) {
    if (const int error = injected(Step::Lock))
        return error;
    return PosixFileOperations::lock(handle);
}

int FailingFileOperations::nameLimit(const QString& folder, int& bytes) {
    if (const int error = injected(Step::NameLimit))
        return error;
    return PosixFileOperations::nameLimit(folder, bytes);
}

int FailingFileOperations::listFolder(const QString& folder, QStringList& names) {
    if (const int error = injected(Step::ListFolder))
        return error;
    return PosixFileOperations::listFolder(folder, names);
}

int FailingFileOperations::removeUnused(const QString& path) {
    if (const int error = injected(Step::RemoveUnused))
        return error;
    return PosixFileOperations::removeUnused(path);
}
