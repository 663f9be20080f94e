// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/memoryscheduler.h"
#include "study/reviewlog.h"

#include <QDate>
#include <QSet>

#include <array>
#include <functional>
#include <vector>

// One study day of the calendar: its reviews and the time they took.
struct StudyDayFigures {
    QDate date;
    int reviews = 0;
    qint64 durationMs = 0;
};

// True retention of one month: of the reviews of cards out of their learning steps, how
// many were answered Remembered.
struct MonthRetention {
    int year = 0;
    int month = 0;
    int reviews = 0;
    int remembered = 0;
    double share() const { return reviews > 0 ? double(remembered) / reviews : 0.0; }
};

// One day of the forecast: the cards due on it and the lapses the model expects among
// them (the sum of their chances of being forgotten on that day).
struct ForecastFigures {
    QDate date;
    int due = 0;
    double expectedLapses = 0.0;
};

// How stable the learned cards are: under a week, a month, a year, and longer.
enum class StabilityBand { UnderWeek, UnderMonth, UnderYear, Longer };

// What the statistics window shows, worked out from a history in one pass.
struct ReviewStatistics {
    std::vector<StudyDayFigures> calendar; // the last 365 study days, oldest first
    std::vector<MonthRetention> retention; // every month with scored reviews, oldest first
    std::vector<ForecastFigures> forecast; // today and the next 29 days
    int newCards = 0;                      // cards of the scope without a review
    int learningCards = 0;                 // in their learning or relearning steps
    int learnedCards = 0;                  // out of their steps
    std::array<int, 4> stability{};        // learned cards by StabilityBand
    qint64 reviews = 0;                    // reviews in the scope, over the whole history
    int studiedDays = 0;                   // days of the calendar with reviews
    qint64 calendarDurationMs = 0;
};

struct StatisticsScope {
    // Only these cards' reviews count; every card of the history when empty.
    QSet<quint64> cards;
    bool wholeHistory = true;
};

// The figures of records (in any order: they are taken in time order) for the scope, as
// they stand at nowMs; studyDay gives a time's local study day as a Julian day.
ReviewStatistics reviewStatistics(const std::vector<ReviewRecord>& records,
                                  const StatisticsScope& scope, const MemoryScheduler& scheduler,
                                  double retention, qint64 nowMs,
                                  const std::function<qint64(qint64)>& studyDay);
