// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewstatistics.h"
#include "study/studyday.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTest>

#include <numeric>

namespace {

// Days begin at 04:00 UTC here, so that the figures do not depend on the machine's zone.
qint64 julianStudyDay(qint64 ms) {
    // utcStudyDay counts from 0 at 04:00 on 1 January 1970; adding that date's Julian day gives a
    // number that converts straight to a QDate.
    return utcStudyDay(ms) + QDate(1970, 1, 1).toJulianDay();
}

qint64 at(int year, int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC)
        .toMSecsSinceEpoch();
}

// Noon is eight hours into the study day of 5 January 2027, so C's review at 11:00 falls on today.
const qint64 Now = at(2027, 1, 5, 12);

// Four cards of a set and one of another: A learned in November, forgotten once in
// December and remembered in January; B learned in December and remembered; C first seen
// today and in its steps; D never reviewed; E of another set.
std::vector<ReviewRecord> handMadeHistory() {
    // Each record is card id, rating, time and duration in milliseconds; rating 1 is forgotten, 3
    // remembered. Of the eleven, nine belong to cards 1 to 4 and are not later than Now; their
    // durations add up to 18000.
    return {
        {1, 3, at(2026, 11, 1, 10), 2000},     {1, 3, at(2026, 11, 1, 10, 10), 2000},
        {1, 1, at(2026, 12, 1, 10), 2000},     {1, 3, at(2026, 12, 1, 10, 10), 2000},
        {1, 3, at(2027, 1, 2, 10), 2000},      {2, 3, at(2026, 12, 15, 9), 2000},
        {2, 3, at(2026, 12, 15, 9, 10), 2000}, {2, 3, at(2026, 12, 20, 9), 2000},
        {3, 1, at(2027, 1, 5, 11), 2000},      {5, 3, at(2026, 6, 1, 9), 60000},
        {1, 3, at(2027, 2, 1, 9), 2000}, // not yet: after now
    };
}

// Card 4 is listed though no record names it, which is how a new card gets counted; card 5 is not
// listed, so its record must drop out.
ReviewStatistics ofSet(std::vector<ReviewRecord> records) {
    StatisticsScope scope;
    scope.wholeHistory = false;
    scope.cards = {1, 2, 3, 4};
    return reviewStatistics(std::move(records), scope, MemoryScheduler(), 0.9, Now, julianStudyDay);
}

int calendarReviews(const ReviewStatistics& figures) {
    return std::accumulate(figures.calendar.begin(), figures.calendar.end(), 0,
                           [](int sum, const StudyDayFigures& day) { return sum + day.reviews; });
}

} // namespace

class TestReviewStatistics : public QObject {
    Q_OBJECT
private slots:
    void retentionCountsOnlyCardsOutOfTheirSteps();
    void cardsByState();
    void calendarAndTimeSpent();
    void theWholeHistoryTakesEveryCard();
    void forecastHoldsEveryCardDueWithinItsDays();
    void lineOrderDoesNotMatter();
};

// A's two reviews in November and B's two on 15 December happen within the steps, so they do not
// count, nor do A's second one on 1 December and C's first. That leaves A's lapse and B on 20
// December, then A on 2 January. Months without a counted review get no entry.
void TestReviewStatistics::retentionCountsOnlyCardsOutOfTheirSteps() {
    const ReviewStatistics figures = ofSet(handMadeHistory());
    // QCOMPARE leaves the test when the sizes differ, so the indexes 0 and 1 below exist.
    QCOMPARE(figures.retention.size(), size_t(2));
    QCOMPARE(figures.retention[0].year, 2026);
    QCOMPARE(figures.retention[0].month, 12);
    QCOMPARE(figures.retention[0].reviews, 2); // A forgotten, B remembered
    QCOMPARE(figures.retention[0].remembered, 1);
    QCOMPARE(figures.retention[1].month, 1);
    QCOMPARE(figures.retention[1].reviews, 1);
    QCOMPARE(figures.retention[1].remembered, 1);
}

void TestReviewStatistics::cardsByState() {
    const ReviewStatistics figures = ofSet(handMadeHistory());
    QCOMPARE(figures.newCards, 1);
    QCOMPARE(figures.learningCards, 1);
    QCOMPARE(figures.learnedCards, 2);
    // The stability groups hold only the learned cards, A and B; C, still in its steps, is left
    // out.
    QCOMPARE(std::accumulate(figures.stability.begin(), figures.stability.end(), 0), 2);
    QCOMPARE(figures.reviews, qint64(9));
}

void TestReviewStatistics::calendarAndTimeSpent() {
    const ReviewStatistics figures = ofSet(handMadeHistory());
    QCOMPARE(figures.calendar.size(), size_t(365));
    QCOMPARE(figures.calendar.back().date, QDate(2027, 1, 5));
    QCOMPARE(figures.calendar.back().reviews, 1);
    // The 365 days that end with 5 January 2027 begin on 6 January 2026.
    QCOMPARE(figures.calendar.front().date, QDate(2026, 1, 6));
    QCOMPARE(calendarReviews(figures), 9);
    // The days are 1 November, 1, 15 and 20 December, 2 and 5 January; several reviews on one day
    // count it once.
    QCOMPARE(figures.studiedDays, 6);
    QCOMPARE(figures.calendarDurationMs, qint64(18000));
    const auto dec1 =
        std::find_if(figures.calendar.begin(), figures.calendar.end(),
                     [](const StudyDayFigures& d) { return d.date == QDate(2026, 12, 1); });
    QCOMPARE(dec1->reviews, 2);
    QCOMPARE(dec1->durationMs, qint64(4000));
}

void TestReviewStatistics::theWholeHistoryTakesEveryCard() {
    const ReviewStatistics figures = reviewStatistics(handMadeHistory(), StatisticsScope(),
                                                      MemoryScheduler(), 0.9, Now, julianStudyDay);
    QCOMPARE(figures.reviews, qint64(10));
    QCOMPARE(figures.learnedCards + figures.learningCards, 4);
    QCOMPARE(figures.newCards, 0); // the whole history knows no card without a review
    // E's single review adds its 60000 to the 18000 of the set's cards.
    QCOMPARE(figures.calendarDurationMs, qint64(78000));
}

void TestReviewStatistics::forecastHoldsEveryCardDueWithinItsDays() {
    const ReviewStatistics figures = ofSet(handMadeHistory());
    QCOMPARE(figures.forecast.size(), size_t(30));
    QCOMPARE(figures.forecast.front().date, QDate(2027, 1, 5));
    QVERIFY(figures.forecast.front().due >= 1); // C, in its steps
    int due = 0;
    for (const ForecastFigures& day : figures.forecast) {
        QVERIFY(day.expectedLapses >= 0.0);
        QVERIFY(day.expectedLapses <= day.due);
        due += day.due;
    }
    // C is sure to be in; A and B count only if they come due within the 30 days, and D, never
    // reviewed, has no due date.
    QVERIFY(due >= 1 && due <= 3);
}

// No two records share a time, so whatever order the shuffle gives, there is just one order in
// time and the figures must agree.
void TestReviewStatistics::lineOrderDoesNotMatter() {
    std::vector<ReviewRecord> shuffled = handMadeHistory();
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
    const ReviewStatistics sorted = ofSet(handMadeHistory());
    const ReviewStatistics other = ofSet(shuffled);
    QCOMPARE(other.learnedCards, sorted.learnedCards);
    QCOMPARE(other.retention.size(), sorted.retention.size());
    for (size_t i = 0; i < sorted.retention.size(); ++i)
        QCOMPARE(other.retention[i].remembered, sorted.retention[i].remembered);
    for (size_t i = 0; i < sorted.forecast.size(); ++i)
        QCOMPARE(other.forecast[i].due, sorted.forecast[i].due);
    QCOMPARE(other.stability, sorted.stability);
}

QTEST_GUILESS_MAIN(TestReviewStatistics)
#include "test_reviewstatistics.moc"
