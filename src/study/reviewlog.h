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
// out. A line that is damaged or from another tool is skipped and counted; a last line
// without its line feed was cut short by a crash or a power cut and is left out silently,
// since its review was never counted as done.
struct ReviewLogContents {
    std::vector<ReviewRecord> records;
    int skippedLines = 0;
    bool cutShortLastLine = false;
};

// The log's first line.
inline constexpr char ReviewLogHeader[] = "card_id,review_rating,review_time,review_duration";

ReviewLogContents readReviewLog(QByteArrayView bytes);

// A file that does not exist is an empty history; false, with why in error, when the
// file is there but cannot be read.
bool readReviewLogFile(const QString& path, ReviewLogContents& contents, QString& error);

// The record as a line of the log, with its line feed:
// "1711684180217,3,2024-03-29T20:32:32.250+00:00,7241\n".
QByteArray reviewLogLine(const ReviewRecord& record);

// An ISO 8601 date and time, "2024-03-29T20:32:32.250000+00:00" (a space may stand for
// the T, the fraction and the offset may be left out; without an offset it is UTC), as
// milliseconds since the epoch; false when it is none.
bool parseIsoTime(QByteArrayView text, qint64& msSinceEpoch);
