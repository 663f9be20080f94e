// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// One line of the review history: which card, the rating (1 Again … 4 Easy), when (UTC)
// and how long the learner took to answer.
struct ReviewRecord {
    quint64 cardId = 0;
    int rating = 0;
    qint64 timeMs = 0;     // since the epoch
    qint64 durationMs = 0; // 0 when not known
};

// What a review log holds: the reviews in the order they were written, and what was left
// out. Lines end in LF, CR LF or CR alone. A line that is damaged or from another tool is
// skipped and counted. A last line without its line end is a review when it reads as one;
// otherwise it was cut short by a crash or a power cut and is left out silently, since its
// review was never counted as done.
struct ReviewLogContents {
    std::vector<ReviewRecord> records;
    int skippedLines = 0;
    bool cutShortLastLine = false;
    // Where the lines that were taken in end (before a last line cut short), from the
    // start of the bytes read.
    qsizetype linesEnd = 0;
    // The last line taken in is a review without its line end.
    bool lastLineUnended = false;
};

// Far more than decades of reviews (some 60 bytes each): a larger file is no history,
// and is neither read into memory nor written to.
inline constexpr qint64 LargestReviewLog = qint64(1) << 30;

// The log's first line.
inline constexpr char ReviewLogHeader[] = "card_id,review_rating,review_time,review_duration";

ReviewLogContents readReviewLog(QByteArrayView bytes);
// The same for bytes that follow earlier lines of a log (they have no header).
ReviewLogContents readReviewLogLines(QByteArrayView bytes);

// Why the entry at path can be no review history (a folder, a pipe, a device, a file far
// too large), as a sentence in the user's words; empty when it can be one or is not there.
QString notAReviewLog(const QString& path);

// Which file was read: it tells a file replaced by another from one added to.
struct ReviewLogIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
};

// A file that does not exist is an empty history; false, with why in error, when the
// file is there but cannot be read. identity, when given, is set to the file read.
bool readReviewLogFile(const QString& path, ReviewLogContents& contents, QString& error,
                       ReviewLogIdentity* identity = nullptr);

// The records in time order, without copying them: a log joined from several may be out of
// order, and reviews at the same moment keep the order they were written in.
std::vector<const ReviewRecord*> recordsInTimeOrder(const std::vector<ReviewRecord>& records);

// The record as a line of the log, with its line feed:
// "1711684180217,3,2024-03-29T20:32:32.250+00:00,7241\n".
QByteArray reviewLogLine(const ReviewRecord& record);

// An ISO 8601 date and time, "2024-03-29T20:32:32.250000+00:00" (a space may stand for
// the T, the fraction and the offset may be left out; without an offset it is UTC), as
// milliseconds since the epoch; false when it is none.
bool parseIsoTime(QByteArrayView text, qint64& msSinceEpoch);
