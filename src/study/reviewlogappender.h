// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"
#include "study/reviewlog.h"

#include <QCoreApplication>
#include <QString>

// Adds reviews to the end of the review history, each on the disk before append()
// returns, so that a review the learner has seen counted survives a crash or a power
// cut. The file is made (readable by its owner only) with its header when it is not
// there. What is in it is never rewritten: only a last line cut short by a crash, which
// no reader counts, is cut off before the next line goes on, so that it can never join
// that line.
class ReviewLogAppender {
    Q_DECLARE_TR_FUNCTIONS(ReviewLogAppender)

public:
    explicit ReviewLogAppender(QString path, FileOperations& files = systemFileOperations());

    const QString& path() const { return m_path; }

    // ok when the review is on the disk; otherwise why not, and the file ends as it did.
    FileResult append(const ReviewRecord& record);

private:
    FileResult appendToNewFile(const QByteArray& line);
    FileResult appendToFile(const QByteArray& line, qint64 size);
    // Where the complete lines of a file of size bytes end.
    int completeLinesEnd(int handle, qint64 size, qint64& end);
    FileResult failure(const QString& step, int error, int handle = -1);

    QString m_path;
    FileOperations& m_files;
};
