// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewlogappender.h"

#include "core/files/filereplacer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {

constexpr uint OwnerOnly = 0600;
constexpr qint64 TailChunk = 4096;
// A review's line is far shorter: a longer last line without its end is none.
constexpr qint64 LongestLine = 512;
// How often a file replaced while this waited for its lock is opened again.
constexpr int Attempts = 100;

QByteArray headerLine() {
    return QByteArray(ReviewLogHeader) + '\n';
}

qsizetype lastLineEnd(const QByteArray& bytes) {
    return std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
}

// Where the last line of bytes begins: after its last line end, or at 0.
qint64 lastLineStart(const QByteArray& bytes) {
    return lastLineEnd(bytes) + 1;
}

} // namespace

LogTail logTail(QByteArrayView lastLine, qint64 lastLineOffset) {
    const qint64 size = lastLineOffset + lastLine.size();
    if (lastLine.isEmpty() || lastLine.size() > LongestLine)
        return {lastLineOffset, false};
    const ReviewLogContents read =
        lastLineOffset == 0 ? readReviewLog(lastLine) : readReviewLogLines(lastLine);
    if (read.lastLineUnended && !read.cutShortLastLine && read.skippedLines == 0)
        return {size, true};
    return {lastLineOffset, false};
}

ReviewLogAppender::ReviewLogAppender(QString path, FileOperations& files)
    : m_path(std::move(path))
    , m_files(files) {}

QString ReviewLogAppender::target() const {
    QFileInfo info(m_path);
    for (int hops = 0; info.isSymLink() && hops < 32; ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info.absoluteFilePath();
}

FileResult ReviewLogAppender::failure(const QString& step, int error, int handle) {
    if (handle >= 0)
        m_files.close(handle);
    return refusal(FileResult::systemFailure(step, error).error);
}

FileResult ReviewLogAppender::refusal(const QString& why) const {
    return FileResult::failure(tr("The review could not be written to the history %1.\n%2")
                                   .arg(QDir::toNativeSeparators(m_path), why));
}

FileResult ReviewLogAppender::append(const ReviewRecord& record) {
    return appendLines(reviewLogLine(record));
}

FileResult ReviewLogAppender::appendLines(const QByteArray& lines) {
    const QString file = target();
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (const QString why = notAReviewLog(file); !why.isEmpty())
            return refusal(why);
        int handle = -1;
        bool created = false;
        bool retry = false;
        FileResult opened = openLocked(file, handle, created, retry);
        if (retry)
            continue;
        if (!opened.ok)
            return opened;
        return writeAtEnd(handle, file, created, lines);
    }
    return refusal(tr("Another program kept replacing the file."));
}

FileResult ReviewLogAppender::openLocked(const QString& file, int& handle, bool& created,
                                         bool& retry) {
    FileStatus named;
    int error = m_files.status(file, named);
    if (error == ENOENT) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!QDir().mkpath(folder))
            return failure(tr("Making the folder failed"), EACCES);
        error = m_files.createNew(file, OwnerOnly, handle);
        if (error == EEXIST) { // another writer made it meanwhile
            retry = true;
            return {};
        }
        if (error != 0)
            return failure(tr("Making the file failed"), error);
        created = true;
    } else if (error != 0) {
        return failure(tr("Looking at the file failed"), error);
    } else if ((error = m_files.openForWriting(file, handle)) != 0) {
        return failure(tr("Opening the file failed"), error);
    }
    if ((error = m_files.lock(handle)) != 0)
        return failure(error == EWOULDBLOCK ? tr("Another program is at work on the file")
                                            : tr("Locking the file failed"),
                       error, handle);
    // A writer that replaced the file while this one waited wrote to the file that has
    // the name now: that one is where this line goes.
    FileStatus locked;
    if ((error = m_files.handleStatus(handle, locked)) != 0)
        return failure(tr("Looking at the file failed"), error, handle);
    error = m_files.status(file, named);
    if (error == ENOENT || (error == 0 && !named.sameFileAs(locked))) {
        m_files.close(handle);
        retry = true;
        return {};
    }
    if (error != 0)
        return failure(tr("Looking at the file failed"), error, handle);
    return FileResult::success();
}

FileResult ReviewLogAppender::writeAtEnd(int handle, const QString& file, bool created,
                                         const QByteArray& lines) {
    FileStatus status;
    if (const int error = m_files.handleStatus(handle, status))
        return failure(tr("Looking at the file failed"), error, handle);
    if (status.size > LargestReviewLog) {
        m_files.close(handle);
        return refusal(tr("It is larger than 1 GiB, far larger than decades of reviews."));
    }
    // The last line, read once no other writer of this program is at work on the file.
    qint64 lineStart = 0;
    for (qint64 chunkEnd = status.size; chunkEnd > 0;) {
        const qint64 chunkStart = std::max<qint64>(0, chunkEnd - TailChunk);
        QByteArray bytes;
        if (const int error = m_files.read(handle, chunkStart, chunkEnd - chunkStart, bytes))
            return failure(tr("Reading the file failed"), error, handle);
        if (const qsizetype at = lastLineEnd(bytes); at >= 0) {
            lineStart = chunkStart + at + 1;
            break;
        }
        chunkEnd = chunkStart;
    }
    QByteArray lastLine;
    if (const qint64 length = status.size - lineStart; length > 0 && length <= LongestLine) {
        if (const int error = m_files.read(handle, lineStart, length, lastLine))
            return failure(tr("Reading the file failed"), error, handle);
    }
    const LogTail tail = logTail(lastLine, lineStart);
    const qint64 end = tail.end;
    if (end < status.size) {
        if (const int error = m_files.truncate(handle, end))
            return failure(tr("Writing to the disk failed"), error, handle);
    }
    QByteArray bytes = end == 0 ? headerLine() : QByteArray();
    if (tail.needsLineEnd)
        bytes += '\n';
    bytes += lines;
    // On a failure the file is cut back to where the new bytes began: a review that may not
    // be on the disk is not counted, so it must not be read back either.
    const auto undo = [&](const QString& step, int error) {
        m_files.truncate(handle, end);
        m_files.syncDataFully(handle);
        return failure(step, error, handle);
    };
    if (const int error = m_files.write(handle, end, bytes))
        return undo(tr("Writing to the disk failed"), error);
    if (const int error = m_files.syncDataFully(handle); error != 0 && !syncUnsupported(error))
        return undo(tr("Writing to the disk failed"), error);
    if (created) {
        // The new name must be on the disk too, or the file may be gone after a power cut.
        const int error = m_files.syncFolderFully(QFileInfo(file).absolutePath());
        if (error != 0 && !syncUnsupported(error))
            return undo(tr("Writing to the disk failed"), error);
    }
    // The disk holds every byte: a close that reports an error loses none of them, and the
    // lock goes with the handle.
    m_files.close(handle);
    return FileResult::success(FileContent::New);
}

FileResult ReviewLogAppender::makeWithHeader(const QString& file) {
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        int handle = -1;
        bool created = false;
        bool retry = false;
        FileResult opened = openLocked(file, handle, created, retry);
        if (retry)
            continue;
        if (!opened.ok)
            return opened;
        if (!created) {
            m_files.close(handle);
            return FileResult::success();
        }
        return writeAtEnd(handle, file, created, QByteArray());
    }
    return refusal(tr("Another program kept replacing the file."));
}

FileResult ReviewLogAppender::appendAll(const std::vector<ReviewRecord>& records) {
    if (records.empty())
        return FileResult::success();
    std::vector<ReviewRecord> inTimeOrder = records;
    std::stable_sort(
        inTimeOrder.begin(), inTimeOrder.end(),
        [](const ReviewRecord& a, const ReviewRecord& b) { return a.timeMs < b.timeMs; });
    QByteArray lines;
    lines.reserve(qsizetype(inTimeOrder.size()) * 60);
    for (const ReviewRecord& record : inTimeOrder)
        lines += reviewLogLine(record);

    const QString file = target();
    if (const QString why = notAReviewLog(file); !why.isEmpty())
        return refusal(why);
    // The file is made as append() makes it (readable by its owner alone); a header alone
    // is a history without reviews, whatever becomes of the rest.
    if (FileResult made = makeWithHeader(file); !made.ok)
        return made;
    const auto withReviews = [&](const QByteArray& old, QByteArray& bytes) {
        const qint64 lineStart = lastLineStart(old);
        const LogTail tail = logTail(QByteArrayView(old).sliced(lineStart), lineStart);
        bytes = old.first(tail.end);
        if (tail.end == 0)
            bytes += headerLine();
        if (tail.needsLineEnd)
            bytes += '\n';
        bytes += lines;
        if (bytes.size() > LargestReviewLog)
            return FileResult::failure(
                tr("It would be larger than 1 GiB, far larger than decades of reviews."));
        return FileResult::success();
    };
    FileResult result = FileReplacer(m_files).change(file, withReviews);
    if (!result.ok)
        result.error = tr("The reviews could not be written to the history %1.\n%2")
                           .arg(QDir::toNativeSeparators(m_path), result.error);
    return result;
}
