// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/reviewhistory.h"
#include "study/reviewlog.h"

#include <QString>

#include <vector>

// Keeps a review history in step with its log while other running copies of the program
// add to it: what they added since the last look is read from where the reading stopped,
// and the whole file is read again only when it shrank, was replaced by another file, or
// no longer holds the last bytes read where they were (it was written anew in place).
class ReviewLogFollower {
public:
    explicit ReviewLogFollower(QString path);

    // Reads the whole log into history; false, with why in error, when it cannot be read
    // (history is then left as it was).
    bool load(ReviewHistory& history, QString& error);

    // Takes in what was added to the log since; true when history changed. A log that
    // cannot be read now leaves history as it was.
    bool catchUp(ReviewHistory& history);

    // A review this program added to the log and gave history itself, which catchUp is
    // not to take in a second time.
    void wroteOwn(const ReviewRecord& record);

    // Lines of the log read so far that are no reviews.
    int skippedLines() const { return m_skippedLines; }

private:
    QString m_path;
    bool m_known = false; // a file was read, with this identity
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_offset = 0; // where the lines taken in end
    QByteArray m_seen;   // the last bytes before it
    int m_skippedLines = 0;
    std::vector<ReviewRecord> m_own;
};
