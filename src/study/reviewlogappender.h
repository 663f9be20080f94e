// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"
#include "study/reviewlog.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// Adds reviews to the end of the review history, each on the disk before append()
// returns, so that a review the learner has seen counted survives a crash or a power
// cut. The file is made (readable by its owner only) with its header when it is not
// there; a symbolic link leads to it, and where the link's target is not there yet it is
// made there. Every writer of this program takes the advisory lock that card-set writers
// take and writes at the end of the file as it is once locked, so that two running
// copies keep every review. What is in the file is never rewritten: only a last line
// cut short by a crash, which no reader counts, is cut off before the next line goes on,
// so that it can never join that line; a last review without its line end gets one.
class ReviewLogAppender {
    Q_DECLARE_TR_FUNCTIONS(ReviewLogAppender)

public:
    explicit ReviewLogAppender(QString path, FileOperations& files = systemFileOperations());

    const QString& path() const { return m_path; }

    // ok when the review is on the disk; otherwise why not, and the file holds what it
    // held (content New: the review is in the file although the write failed after it).
    FileResult append(const ReviewRecord& record);

    // Every one of records or none, in time order (those at one moment in the order
    // given), after what the file holds, in one step under the same lock: for reviews
    // brought in from elsewhere. The file is replaced as a card set is saved (a new file
    // that takes the name once the disk holds it), so that a crash leaves it as it was.
    FileResult appendAll(const std::vector<ReviewRecord>& records);

private:
    // The file that path leads to, through symbolic links, whether it exists or not.
    QString target() const;
    FileResult appendLines(const QByteArray& lines);
    // Opens (or makes) the file and locks it; created tells which.
    FileResult openLocked(const QString& file, int& handle, bool& created, bool& retry);
    FileResult writeAtEnd(int handle, const QString& file, bool created, const QByteArray& lines);
    FileResult makeWithHeader(const QString& file);
    FileResult failure(const QString& step, int error, int handle = -1);
    FileResult refusal(const QString& why) const;

    QString m_path;
    FileOperations& m_files;
};

// What becomes of a log's last line, lastLine being what follows its last line end (from
// lastLineOffset on): kept when it reads as a review or is the header, and then it needs
// its line end; otherwise it was cut short and is cut off. end is where new lines go.
struct LogTail {
    qint64 end = 0;
    bool needsLineEnd = false;
};
LogTail logTail(QByteArrayView lastLine, qint64 lastLineOffset);
