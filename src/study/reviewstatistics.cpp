// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewstatistics.h"

#include "study/cardmemory.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Replays the review records through one CardMemory per card and draws the statistics from that
// single replay. While it runs, the calendar and the monthly retention fill up; afterwards the
// memories it leaves give the forecast, the stability bands and the counts of learning, learned
// and new cards. The records must be taken in time order, because each review builds on the memory
// left by the one before. No state is kept between calls.
constexpr int CalendarDays = 365;
constexpr int ForecastDays = 30;

// The upper bounds are exclusive: 6.9 days is UnderWeek, 7 is UnderMonth. The band also serves as
// an index into the four slots of stability, so a new band needs a slot there.
StabilityBand bandOf(double stabilityDays) {
    if (stabilityDays < 7)
        return StabilityBand::UnderWeek;
    if (stabilityDays < 30)
        return StabilityBand::UnderMonth;
    if (stabilityDays < 365)
        return StabilityBand::UnderYear;
    return StabilityBand::Longer;
}

} // namespace

ReviewStatistics reviewStatistics(const std::vector<ReviewRecord>& records,
                                  const StatisticsScope& scope, const MemoryScheduler& scheduler,
                                  double retention, qint64 nowMs,
                                  const std::function<qint64(qint64)>& studyDay) {
    ReviewStatistics figures;
    const qint64 today = studyDay(nowMs);
    const qint64 firstCalendarDay = today - CalendarDays + 1;
    figures.calendar.resize(CalendarDays);
    for (int i = 0; i < CalendarDays; ++i)
        figures.calendar[size_t(i)].date = QDate::fromJulianDay(firstCalendarDay + i);

    QHash<quint64, CardMemory> memories;
    // Ordered by year, then month, so walking the map at the end gives the months oldest first.
    std::map<std::pair<int, int>, MonthRetention> months;
    // Study days begin on a quarter hour in every time zone, so the records of one quarter
    // hour share a day, and the zone is asked once a quarter hour that has reviews.
    constexpr qint64 QuarterHourMs = 15 * 60 * 1000;
    // No quarter worked out below comes near this value, so the first record always asks for its
    // day.
    qint64 lastQuarter = std::numeric_limits<qint64>::min();
    qint64 day = 0;
    for (const ReviewRecord* entry : recordsInTimeOrder(records)) {
        const ReviewRecord& record = *entry;
        if (!scope.wholeHistory && !scope.cards.contains(record.cardId))
            continue;
        if (!isRating(record.rating) || record.timeMs > nowMs)
            continue;
        // Rounds down for times before 1970 too, where plain division would round towards zero: -1
        // ms belongs to quarter -1, not to quarter 0.
        const qint64 quarter = record.timeMs >= 0 ? record.timeMs / QuarterHourMs
                                                  : (record.timeMs + 1) / QuarterHourMs - 1;
        if (quarter != lastQuarter) {
            day = studyDay(record.timeMs);
            lastQuarter = quarter;
        }
        ++figures.reviews;
        CardMemory& memory = memories[record.cardId];
        // Must be tested before memory.review below changes the state: the review is scored by
        // where the card stood when it was asked.
        if (!memory.isNew() && memory.stepMinutes() == 0) {
            const QDate date = QDate::fromJulianDay(day);
            MonthRetention& month = months[{date.year(), date.month()}];
            month.year = date.year();
            month.month = date.month();
            ++month.reviews;
            if (record.rating >= int(Rating::Hard))
                ++month.remembered;
        }
        memory.review(scheduler, Rating(record.rating), record.timeMs, day);
        if (day >= firstCalendarDay && day <= today) {
            StudyDayFigures& figure = figures.calendar[size_t(day - firstCalendarDay)];
            ++figure.reviews;
            figure.durationMs += std::max<qint64>(0, record.durationMs);
        }
    }
    for (const auto& entry : months)
        figures.retention.push_back(entry.second);
    for (const StudyDayFigures& figure : figures.calendar) {
        if (figure.reviews > 0)
            ++figures.studiedDays;
        figures.calendarDurationMs += figure.durationMs;
    }

    figures.forecast.resize(ForecastDays);
    for (int i = 0; i < ForecastDays; ++i)
        figures.forecast[size_t(i)].date = QDate::fromJulianDay(today + i);
    for (auto it = memories.cbegin(); it != memories.cend(); ++it) {
        const CardMemory& memory = it.value();
        if (memory.stepMinutes() > 0) {
            ++figures.learningCards;
            // A card in its steps is due today.
            ++figures.forecast[0].due;
            figures.forecast[0].expectedLapses += 1.0 - memory.retrievabilityOn(scheduler, today);
            continue;
        }
        ++figures.learnedCards;
        ++figures.stability[size_t(bandOf(memory.state().stability))];
        // An overdue card is counted on today, and its chance of being forgotten is taken for
        // today as well.
        const qint64 due = std::max(today, memory.dueDay(scheduler, retention));
        if (due < today + ForecastDays) {
            ForecastFigures& forecast = figures.forecast[size_t(due - today)];
            ++forecast.due;
            forecast.expectedLapses += 1.0 - memory.retrievabilityOn(scheduler, due);
        }
    }
    // New cards can be told only against a list of cards; for the whole history there is none, and
    // newCards stays 0.
    if (!scope.wholeHistory) {
        for (quint64 card : scope.cards)
            if (!memories.contains(card))
                ++figures.newCards;
    }
    return figures;
}
