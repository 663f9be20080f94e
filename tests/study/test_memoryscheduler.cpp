// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/memoryscheduler.h"

#include <QTest>

#include <vector>

using Reviews = std::vector<std::pair<Rating, int>>; // rating, days since the review before
using Figures = std::vector<double>;

// Lets QVariant carry these types, which addColumn and QFETCH rely on. The aliases are needed too:
// the comma in std::pair<Rating, int> would split the macro's argument in two.
Q_DECLARE_METATYPE(Reviews)
Q_DECLARE_METATYPE(Figures)
Q_DECLARE_METATYPE(Rating)

class TestMemoryScheduler : public QObject {
    Q_OBJECT

private slots:
    void reviewSequence_data();
    void reviewSequence();
    void intervals_data();
    void intervals();
    void retrievabilityAtStability();
    void stabilityHasAFloor();
    void againThenGoodForThreeWeeks();
    void sameDayReview_data();
    void sameDayReview();
};

// Stability and difficulty have one figure for each review, recallBefore one fewer, as there is
// nothing to recall before the first review.
void TestMemoryScheduler::reviewSequence_data() {
    QTest::addColumn<Reviews>("reviews");
    QTest::addColumn<Figures>("stability");
    QTest::addColumn<Figures>("difficulty");
    QTest::addColumn<Figures>("recallBefore"); // of every review after the first; -1: none

    // The lapse shows in the fourth figures: Again after 40 days cuts stability from 49.97 to 2.95
    // and lifts difficulty from 2.10 to 7.39. The Good reviews after it bring difficulty down by
    // little more than 0.01 each.
    QTest::newRow("Good, Good +3, +11, Again +40, Good +1, +4")
        << Reviews{{Rating::Good, 0},   {Rating::Good, 3}, {Rating::Good, 11},
                   {Rating::Again, 40}, {Rating::Good, 1}, {Rating::Good, 4}}
        << Figures{2.306500, 13.826904, 49.974486, 2.954856, 4.981678, 11.316524}
        << Figures{2.118104, 2.111214, 2.104331, 7.389976, 7.377814, 7.365665}
        << Figures{0.880948, 0.914931, 0.914554, 0.956782, 0.914358};
    // The two Good reviews with 0 days are on the first day, so their recall is marked -1 and not
    // compared. The last review comes 2 days on, with a stability of 0.284206, and expects a
    // recall of 0.727103.
    QTest::newRow("Again, Good, Good on the first day, Good +2")
        << Reviews{{Rating::Again, 0}, {Rating::Good, 0}, {Rating::Good, 0}, {Rating::Good, 2}}
        << Figures{0.212000, 0.246689, 0.284206, 2.832753}
        << Figures{6.413300, 6.402115, 6.390941, 6.379779} << Figures{-1, -1, 0.727103};
    // Starts at a difficulty of 1; Hard raises it to 4.01 while stability still grows, from 8.30
    // to 36.30.
    QTest::newRow("Easy, Hard +15, Easy +30")
        << Reviews{{Rating::Easy, 0}, {Rating::Hard, 15}, {Rating::Easy, 30}}
        << Figures{8.295600, 36.299982, 158.740021} << Figures{1.000000, 4.010609, 1.994462}
        << Figures{0.854487, 0.912554};
}

void TestMemoryScheduler::reviewSequence() {
    QFETCH(Reviews, reviews);
    QFETCH(Figures, stability);
    QFETCH(Figures, difficulty);
    QFETCH(Figures, recallBefore);

    const MemoryScheduler scheduler;
    // The first state depends on the rating alone; the days of the first entry are not used.
    MemoryState state = scheduler.firstReview(reviews[0].first);
    for (size_t i = 0; i < reviews.size(); ++i) {
        if (i > 0) {
            const auto [rating, days] = reviews[i];
            // Recall has to be compared before nextState replaces the state, since it is that of
            // the stability left by the review before. recallBefore[0] belongs to the second
            // review, hence i - 1.
            if (recallBefore[i - 1] >= 0)
                QVERIFY2(qAbs(scheduler.retrievability(days, state.stability) -
                              recallBefore[i - 1]) < 1e-5,
                         qPrintable(QStringLiteral("recall before review %1").arg(i + 1)));
            state = scheduler.nextState(state, rating, days);
        }
        // The expected figures have six decimals, so a tolerance of 1e-5 leaves room for their
        // rounding.
        QVERIFY2(qAbs(state.stability - stability[i]) < 1e-5,
                 qPrintable(QStringLiteral("S after review %1: %2")
                                .arg(i + 1)
                                .arg(state.stability, 0, 'f', 6)));
        QVERIFY2(qAbs(state.difficulty - difficulty[i]) < 1e-5,
                 qPrintable(QStringLiteral("D after review %1: %2")
                                .arg(i + 1)
                                .arg(state.difficulty, 0, 'f', 6)));
    }
}

void TestMemoryScheduler::intervals_data() {
    QTest::addColumn<double>("retention");
    QTest::addColumn<std::vector<int>>("days");
    // At 90 % the interval is the stability rounded to whole days: 2.3065 gives 2, 13.83 gives 14
    // and 49.97 gives 50. Accepting 80 % stretches the first of them to 8 days.
    QTest::newRow("90 %") << 0.90 << std::vector<int>{2, 14, 50, 3, 5, 11};
    QTest::newRow("80 %") << 0.80 << std::vector<int>{8, 46, 166, 10, 17, 38};
}

// The intervals after each review of the first sequence.
void TestMemoryScheduler::intervals() {
    QFETCH(double, retention);
    QFETCH(std::vector<int>, days);
    const MemoryScheduler scheduler;
    // The stability column of the first row in reviewSequence_data(), repeated here. If those
    // figures change, these and the expected days change with them.
    const std::vector<double> stability{2.306500, 13.826904, 49.974486,
                                        2.954856, 4.981678,  11.316524};
    for (size_t i = 0; i < stability.size(); ++i)
        QCOMPARE(scheduler.intervalDays(stability[i], retention), days[i]);
    // The two ends of the range: a tiny stability still gives one day, and a huge one stops at
    // LongestInterval.
    QCOMPARE(scheduler.intervalDays(0.001, 0.97), 1);
    QCOMPARE(scheduler.intervalDays(1e9, 0.70), MemoryScheduler::LongestInterval);
}

// Stability is the days until recall falls to 90 %, whatever the stability.
void TestMemoryScheduler::retrievabilityAtStability() {
    const MemoryScheduler scheduler;
    for (double stability : {0.5, 3.0, 100.0})
        QVERIFY(qAbs(scheduler.retrievability(stability, stability) - 0.9) < 1e-12);
    // With no days passed recall is exactly 1, whatever the stability.
    QCOMPARE(scheduler.retrievability(0, 7.0), 1.0);
}

void TestMemoryScheduler::stabilityHasAFloor() {
    const MemoryScheduler scheduler;
    MemoryState state = scheduler.firstReview(Rating::Again);
    // Again on the same day keeps lowering stability; 200 rounds are enough to bring it down to
    // the floor of 0.001, where it stays.
    for (int i = 0; i < 200; ++i)
        state = scheduler.nextState(state, Rating::Again, 0);
    QCOMPARE(state.stability, 0.001);
    // Difficulty reverts a little towards the mean at every review, so it stays below 10.
    QVERIFY(state.difficulty <= 10.0 && state.difficulty > 9.9);
}

// The figures published with the review log of the evaluation test.
void TestMemoryScheduler::againThenGoodForThreeWeeks() {
    const MemoryScheduler scheduler;
    MemoryState state = scheduler.firstReview(Rating::Again);
    // Days since the review before, so the Good reviews fall on days 0, 1, 4, 12 and 33 after the
    // Again. The first of them takes the same-day path.
    for (int days : {0, 1, 3, 8, 21})
        state = scheduler.nextState(state, Rating::Good, days);
    // Each tolerance follows the decimals of its published figure, four for stability and five for
    // difficulty.
    QVERIFY2(qAbs(state.stability - 53.6269) < 1e-4, qPrintable(QString::number(state.stability)));
    QVERIFY2(qAbs(state.difficulty - 6.35749) < 1e-5,
             qPrintable(QString::number(state.difficulty)));
}

void TestMemoryScheduler::sameDayReview_data() {
    QTest::addColumn<Rating>("first");
    QTest::addColumn<Rating>("second");
    QTest::addColumn<double>("stability");
    // A recalled card keeps at least the stability it had (Hard, Good and Easy), as the
    // published FSRS-6 and the open benchmark have it; only Again may lower it.
    QTest::newRow("Good, then Hard") << Rating::Good << Rating::Hard << 2.3065;
    QTest::newRow("Hard, then Hard") << Rating::Hard << Rating::Hard << 1.2931;
    // Good leaves a stability of 2.3065 as it is, but it can raise a low one: after Again, the
    // second row of reviewSequence_data() goes from 0.212 to 0.246689.
    QTest::newRow("Good, then Good") << Rating::Good << Rating::Good << 2.3065;
    QTest::newRow("Easy, then Good") << Rating::Easy << Rating::Good << 8.2956;
    // Easy still raises a high stability, here from 8.2956 to 13.046065.
    QTest::newRow("Easy, then Easy") << Rating::Easy << Rating::Easy << 13.046065;
    // The one row where stability falls, from 2.3065 to about a third of that.
    QTest::newRow("Good, then Again") << Rating::Good << Rating::Again << 0.775084;
}

// A second review on the day of the one before.
void TestMemoryScheduler::sameDayReview() {
    QFETCH(Rating, first);
    QFETCH(Rating, second);
    QFETCH(double, stability);
    const MemoryScheduler scheduler;
    // Zero days since the first review is what makes the second a same-day one.
    const MemoryState after = scheduler.nextState(scheduler.firstReview(first), second, 0);
    QVERIFY2(qAbs(after.stability - stability) < 1e-5,
             qPrintable(QString::number(after.stability, 'f', 6)));
}

// The scheduler is computation alone, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestMemoryScheduler)
#include "test_memoryscheduler.moc"
