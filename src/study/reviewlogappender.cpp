// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewlogappender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

constexpr uint OwnerOnly = 0600;
constexpr qint64 TailChunk = 4096;

} // namespace

ReviewLogAppender::ReviewLogAppender(QString path, FileOperations& files)
    : m_path(std::move(path))
    , m_files(files) {}

FileResult ReviewLogAppender::failure(const QString& step, int error, int handle) {
    if (handle >= 0)
        m_files.close(handle);
    FileResult result = FileResult::systemFailure(step, error);
    result.error = tr("The review could not be written to the history %1.\n%2")
                       .arg(QDir::toNativeSeparators(m_path), result.error);
    return result;
}

FileResult ReviewLogAppender::append(const ReviewRecord& record) {
    const QByteArray line = reviewLogLine(record);
    FileStatus status;
    const int missing = m_files.status(m_path, status);
    if (missing == ENOENT)
        return appendToNewFile(line);
    if (missing != 0)
        return failure(tr("Looking at the file failed"), missing);
    if (!status.ordinary)
        return failure(tr("Opening the file failed"), EISDIR);
    return appendToFile(line, status.size);
}

FileResult ReviewLogAppender::appendToNewFile(const QByteArray& line) {
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return failure(tr("Making the folder failed"), EACCES);
    int handle = -1;
    if (const int error = m_files.createNew(m_path, OwnerOnly, handle))
        return failure(tr("Making the file failed"), error);
    const QByteArray bytes = QByteArray(ReviewLogHeader) + '\n' + line;
    if (const int error = m_files.write(handle, 0, bytes)) {
        // A header alone, or part of one, is a log with no reviews: harmless.
        m_files.truncate(handle, 0);
        return failure(tr("Writing to the disk failed"), error, handle);
    }
    if (const int error = m_files.syncData(handle)) {
        m_files.truncate(handle, 0);
        return failure(tr("Writing to the disk failed"), error, handle);
    }
    if (const int error = m_files.close(handle))
        return failure(tr("Writing to the disk failed"), error);
    // The new name must be on the disk too, or the file may be gone after a power cut.
    if (const int error = m_files.syncFolder(folder))
        return failure(tr("Writing to the disk failed"), error);
    return FileResult::success(FileContent::New);
}

int ReviewLogAppender::completeLinesEnd(int handle, qint64 size, qint64& end) {
    qint64 chunkEnd = size;
    while (chunkEnd > 0) {
        const qint64 chunkStart = std::max<qint64>(0, chunkEnd - TailChunk);
        QByteArray bytes;
        if (const int error = m_files.read(handle, chunkStart, chunkEnd - chunkStart, bytes))
            return error;
        const qsizetype lineFeed = bytes.lastIndexOf('\n');
        if (lineFeed >= 0) {
            end = chunkStart + lineFeed + 1;
            return 0;
        }
        chunkEnd = chunkStart;
    }
    end = 0;
    return 0;
}

FileResult ReviewLogAppender::appendToFile(const QByteArray& line, qint64 size) {
    int handle = -1;
    if (const int error = m_files.openForWriting(m_path, handle))
        return failure(tr("Opening the file failed"), error);
    qint64 end = 0;
    if (const int error = completeLinesEnd(handle, size, end))
        return failure(tr("Reading the file failed"), error, handle);
    if (end < size) {
        if (const int error = m_files.truncate(handle, end))
            return failure(tr("Writing to the disk failed"), error, handle);
    }
    const QByteArray bytes = end == 0 ? QByteArray(ReviewLogHeader) + '\n' + line : line;
    if (const int error = m_files.write(handle, end, bytes)) {
        // Whatever part of the line reached the file would be cut off by the next
        // append anyway; cutting it now leaves the file as it was.
        m_files.truncate(handle, end);
        return failure(tr("Writing to the disk failed"), error, handle);
    }
    if (const int error = m_files.syncData(handle)) {
        // Not known to be on the disk, so not counted: it must not be read back either.
        m_files.truncate(handle, end);
        return failure(tr("Writing to the disk failed"), error, handle);
    }
    if (const int error = m_files.close(handle))
        return failure(tr("Writing to the disk failed"), error);
    return FileResult::success(FileContent::New);
}
