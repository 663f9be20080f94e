// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "study/cardid.h"
#include "study/reviewsession.h"
#include "study/studyday.h"
#include "study/studytexts.h"

#include <QDateTime>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <numeric>

// Which card a session shows next, and how the set's cards stand, against a history.
class TestReviewSession : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dueCardsLeastRecallFirst();
    void countsTellEachState_data();
    void countsTellEachState();
    void newCardsInTheSetsOrderUpToTheAllowance();
    void stepsComeBackWhenTheirTimeIsUp();
    void studyCardsOfASet();
    void aCardTwoSetsHoldIsAskedOnce();
    void eachSetBringsItsOwnNewCards();
    void forecastAndShare();
    void dayBeginsAtFour();
    void studyDayFollowsTheTimeZone();
    void replayIsInTimeOrder();

private:
    static constexpr qint64 Minute = 60 * 1000;
    static constexpr qint64 Day = 24 * 60 * Minute;
    // Card number's review, at so long before now.
    void review(int number, Rating rating, qint64 ago);
    int nextNumber(const ReviewSession& session) const;

    CardSet m_cards;
    ReviewHistory m_history;
    std::vector<StudyCard> m_studyCards;
    qint64 m_now = 0;
};

void TestReviewSession::init() {
    newCardSet(m_cards);
    for (int i = 1; i <= 6; ++i) {
        m_cards[i].setFront(QStringLiteral("front %1").arg(i));
        m_cards[i].setBack(QStringLiteral("back %1").arg(i));
    }
    m_cards.setCount(6);
    m_studyCards = studyCards(m_cards);
    m_history = ReviewHistory();
    m_now = QDateTime(QDate(2026, 3, 10), QTime(15, 0)).toMSecsSinceEpoch();
}

void TestReviewSession::review(int number, Rating rating, qint64 ago) {
    m_history.add({m_studyCards[size_t(number - 1)].id, int(rating), m_now - ago, 0});
}

int TestReviewSession::nextNumber(const ReviewSession& session) const {
    const std::optional<StudyCard> card = session.next(m_now);
    return card ? card->number : 0;
}

void TestReviewSession::dueCardsLeastRecallFirst() {
    // Card 2 is the most overdue for its stability, then card 4; card 5 is not due.
    review(4, Rating::Good, 40 * Day);
    review(4, Rating::Good, 40 * Day - 20 * Minute);
    review(2, Rating::Again, 30 * Day);
    review(2, Rating::Good, 30 * Day - 20 * Minute);
    review(5, Rating::Easy, 1 * Day);
    ReviewSession session(m_history, m_studyCards, StudyOptions());
    const StudyCounts counts = session.counts(m_now);
    // Card 2 never left its steps after the lapse: it is learning, and due all the same.
    QCOMPARE(counts.due, 1);
    QCOMPARE(counts.learning, 1);
    QCOMPARE(counts.learningDue, 1);
    QCOMPARE(counts.fresh, 3);
    QCOMPARE(counts.learned, 1);
    QCOMPARE(nextNumber(session), 2);
    session.record({m_studyCards[1].id, int(Rating::Good), m_now, 0});
    QCOMPARE(nextNumber(session), 4);
    session.record({m_studyCards[3].id, int(Rating::Good), m_now, 0});
    // Then the new ones, in the set's order.
    QCOMPARE(nextNumber(session), 1);
    QCOMPARE(session.done(), 2);
    QCOMPARE(session.remaining(m_now), 3);
}

// Card 1's history puts it in one state; the other five are new. The window tells the
// cards in their steps apart; --due keeps its three numbers, a card in its steps due once
// its step has passed.
void TestReviewSession::countsTellEachState_data() {
    QTest::addColumn<QList<std::pair<Rating, qint64>>>("reviews"); // rating, how long ago
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("printed");
    using Reviews = QList<std::pair<Rating, qint64>>;
    const Reviews learnedLongAgo{{Rating::Good, 40 * Day}, {Rating::Good, 40 * Day - 20 * Minute}};
    QTest::newRow("new") << Reviews{} << "0 due, 0 learning, 6 new, 0 learned"
                         << "0 due, 6 new, 0 learned";
    QTest::newRow("in its steps, the step running")
        << Reviews{{Rating::Good, 2 * Minute}} << "0 due, 1 learning, 5 new, 0 learned"
        << "0 due, 5 new, 1 learned";
    QTest::newRow("in its steps, the step passed")
        << Reviews{{Rating::Again, 5 * Minute}} << "0 due, 1 learning, 5 new, 0 learned"
        << "1 due, 5 new, 0 learned";
    QTest::newRow("out of its steps, due")
        << learnedLongAgo << "1 due, 0 learning, 5 new, 0 learned"
        << "1 due, 5 new, 0 learned";
    QTest::newRow("out of its steps, not due")
        << Reviews{{Rating::Easy, Day}} << "0 due, 0 learning, 5 new, 1 learned"
        << "0 due, 5 new, 1 learned";
    QTest::newRow("forgotten, back in a step")
        << (learnedLongAgo + Reviews{{Rating::Again, 3 * Minute}})
        << "0 due, 1 learning, 5 new, 0 learned"
        << "0 due, 5 new, 1 learned";
}

void TestReviewSession::countsTellEachState() {
    using Reviews = QList<std::pair<Rating, qint64>>;
    QFETCH(Reviews, reviews);
    QFETCH(QString, shown);
    QFETCH(QString, printed);
    for (const auto& [rating, ago] : reviews)
        review(1, rating, ago);
    const ReviewSession session(m_history, m_studyCards, StudyOptions());
    const StudyCounts counts = session.counts(m_now);
    QCOMPARE(StudyTexts::counts(counts), shown);
    QCOMPARE(StudyTexts::dueCounts(counts), printed);
}

void TestReviewSession::newCardsInTheSetsOrderUpToTheAllowance() {
    StudyOptions options;
    options.newPerDay = 2;
    // Card 3 was first seen earlier today: it uses up one of the two.
    review(3, Rating::Easy, 2 * Minute);
    ReviewSession session(m_history, m_studyCards, options);
    QCOMPARE(session.newAllowance(localStudyDay(m_now)), 1);
    QCOMPARE(nextNumber(session), 1);
    session.record({m_studyCards[0].id, int(Rating::Easy), m_now, 0});
    QCOMPARE(nextNumber(session), 0);
    QCOMPARE(session.remaining(m_now), 0);
    // Tomorrow brings two more.
    m_now += Day;
    QCOMPARE(nextNumber(session), 2);
    QCOMPARE(session.remaining(m_now), 2);

    options.newPerDay = 0;
    session.setOptions(options);
    QCOMPARE(nextNumber(session), 0);
}

void TestReviewSession::stepsComeBackWhenTheirTimeIsUp() {
    ReviewSession session(m_history, m_studyCards, StudyOptions());
    QCOMPARE(session.comeBackAfter(m_studyCards[0], Rating::Again, m_now).minutes, 1);
    QCOMPARE(session.comeBackAfter(m_studyCards[0], Rating::Good, m_now).minutes, 10);
    QCOMPARE(session.comeBackAfter(m_studyCards[0], Rating::Easy, m_now).days, 8);
    session.record({m_studyCards[0].id, int(Rating::Again), m_now, 0});
    // The new cards come first while card 1 waits for its minute ...
    QCOMPARE(nextNumber(session), 2);
    m_now += Minute;
    // ... and then it comes back before them.
    QCOMPARE(nextNumber(session), 1);
    session.record({m_studyCards[0].id, int(Rating::Good), m_now, 0});
    QCOMPARE(session.memory(m_studyCards[0]).stepMinutes(), 10);
    // Good on the last step: S = 0.284206 after Again, Good, Good on one day.
    QCOMPARE(session.comeBackAfter(m_studyCards[0], Rating::Good, m_now).days, 1);
    session.record({m_studyCards[0].id, int(Rating::Good), m_now, 0});
    QCOMPARE(session.memory(m_studyCards[0]).stepMinutes(), 0);
    QCOMPARE(session.nextDue(m_now)->days, 0); // the new cards are still there
    // A lapse later on: ten minutes, then days again.
    m_now += Day;
    QCOMPARE(nextNumber(session), 1);
    QCOMPARE(session.comeBackAfter(m_studyCards[0], Rating::Again, m_now).minutes, 10);
    session.record({m_studyCards[0].id, int(Rating::Again), m_now, 0});
    QCOMPARE(session.nextDue(m_now)->minutes, 10);
    QCOMPARE(session.comeBackAfter(m_studyCards[0], Rating::Good, m_now).minutes, 0);
}

void TestReviewSession::studyCardsOfASet() {
    m_cards[3].setFront(QStringLiteral(" front 1 "));
    m_cards[3].setBack(QStringLiteral("back 1"));
    m_cards[5].setFront(QString());
    m_cards[5].setBack(QStringLiteral("  "));
    const std::vector<StudyCard> cards = studyCards(m_cards);
    QCOMPARE(int(cards.size()), 4);
    QCOMPARE(cards[0].number, 1);
    QCOMPARE(cards[0].id, cardId(QStringLiteral("front 1"), QStringLiteral("back 1")));
    QCOMPARE(cards[1].number, 2);
    QCOMPARE(cards[2].number, 4);
    QCOMPARE(cards[3].number, 6);
}

void TestReviewSession::aCardTwoSetsHoldIsAskedOnce() {
    // The second set holds card 2 of the first (with other spaces around it) and one of
    // its own.
    CardSet second;
    newCardSet(second);
    second[1].setFront(QStringLiteral("front 2 "));
    second[1].setBack(QStringLiteral(" back 2"));
    second[2].setFront(QStringLiteral("only here"));
    second[2].setBack(QStringLiteral("back"));
    second.setCount(2);
    const std::vector<StudyCard> cards = studyCards({&m_cards, &second});
    QCOMPARE(int(cards.size()), 7);
    QCOMPARE(cards[1].id, cardId(QStringLiteral("front 2"), QStringLiteral("back 2")));
    QCOMPARE(cards[1].set, 0);
    QCOMPARE(cards[6].set, 1);
    QCOMPARE(cards[6].number, 2);

    // Answered once, it is learned in both: the session does not ask it again.
    ReviewSession session(m_history, cards, StudyOptions());
    QCOMPARE(session.counts(m_now).fresh, 7);
    QSet<quint64> asked;
    for (int i = 0; i < 7; ++i) {
        const std::optional<StudyCard> card = session.next(m_now);
        QVERIFY(card);
        QVERIFY(!asked.contains(card->id));
        asked.insert(card->id);
        session.record({card->id, int(Rating::Easy), m_now, 0});
    }
    QVERIFY(!session.next(m_now));
    QCOMPARE(session.counts(m_now).learned, 7);
}

void TestReviewSession::eachSetBringsItsOwnNewCards() {
    // Three sets of three new cards each, two new cards a day for each set.
    std::vector<CardSet> sets(3);
    for (int set = 0; set < 3; ++set) {
        newCardSet(sets[size_t(set)]);
        for (int i = 1; i <= 3; ++i) {
            sets[size_t(set)][i].setFront(QStringLiteral("set %1 front %2").arg(set).arg(i));
            sets[size_t(set)][i].setBack(QStringLiteral("back"));
        }
        sets[size_t(set)].setCount(3);
    }
    StudyOptions options;
    options.newPerDay = 2;
    ReviewSession session(m_history, studyCards({&sets[0], &sets[1], &sets[2]}), options);
    QCOMPARE(session.remaining(m_now), 6);
    QList<QPair<int, int>> shown; // (set, number)
    for (std::optional<StudyCard> card = session.next(m_now); card; card = session.next(m_now)) {
        shown << qMakePair(card->set, card->number);
        session.record({card->id, int(Rating::Easy), m_now, 0});
        QVERIFY(shown.size() <= 6);
    }
    const QList<QPair<int, int>> expected{{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};
    QCOMPARE(shown, expected);
    const qint64 today = localStudyDay(m_now);
    for (int set = 0; set < 3; ++set)
        QCOMPARE(session.newAllowance(today, set), 0);
    // Tomorrow the third card of each set is due to come.
    QCOMPARE(session.nextDue(m_now)->days, 1);
    m_now += Day;
    QCOMPARE(session.remaining(m_now), 3);
}

void TestReviewSession::forecastAndShare() {
    review(1, Rating::Good, 3 * Day);
    review(1, Rating::Good, 3 * Day - 20 * Minute); // due in 2 days from then: yesterday
    review(2, Rating::Easy, 0);                     // due in 8 days
    review(3, Rating::Again, 40 * Day);             // outside the last 30 days
    review(3, Rating::Good, 40 * Day - 2 * Minute);
    review(3, Rating::Good, 40 * Day - 20 * Minute);
    const ReviewSession session(m_history, m_studyCards, StudyOptions());
    const QVector<int> days = session.forecast(m_now);
    QCOMPARE(days.size(), ReviewSession::ForecastDays);
    QCOMPARE(days[0], 2); // card 1, overdue, and card 3
    QCOMPARE(days[8], 1);
    QCOMPARE(std::accumulate(days.cbegin(), days.cend(), 0), 3);
    const ReviewSession::Share share = session.rememberedShare(m_now);
    QCOMPARE(share.reviews, 3);
    QCOMPARE(share.remembered, 3);
}

void TestReviewSession::dayBeginsAtFour() {
    const QDate date(2026, 3, 10);
    const auto at = [&date](int hour, int minute) {
        return localStudyDay(QDateTime(date, QTime(hour, minute)).toMSecsSinceEpoch());
    };
    QCOMPARE(at(3, 59), date.toJulianDay() - 1);
    QCOMPARE(at(4, 0), date.toJulianDay());
    QCOMPARE(at(23, 59), date.toJulianDay());
    QCOMPARE(utcStudyDay(4 * 3600 * 1000 - 1), qint64(-1));
    QCOMPARE(utcStudyDay(4 * 3600 * 1000), qint64(0));
}

// A laptop carried across zones: the day is the one of the zone the system reports now,
// not the one it reported when the program started.
void TestReviewSession::studyDayFollowsTheTimeZone() {
    const QByteArray zoneBefore = qgetenv("TZ");
    const auto setZone = [](const char* zone) {
        qputenv("TZ", zone);
        ::tzset();
    };
    const qint64 moment = QDateTime(QDate(2026, 3, 10), QTime(20, 0), Qt::UTC).toMSecsSinceEpoch();
    setZone("UTC0");
    QCOMPARE(localStudyDay(moment), QDate(2026, 3, 10).toJulianDay());
    QCOMPARE(localStudyDayStart(QDate(2026, 3, 11).toJulianDay()),
             QDateTime(QDate(2026, 3, 11), QTime(4, 0), Qt::UTC).toMSecsSinceEpoch());
    setZone("XST-14"); // 14 hours ahead: 10:00 on the next day
    QTRY_COMPARE_WITH_TIMEOUT(localStudyDay(moment), QDate(2026, 3, 11).toJulianDay(), 3000);
    QCOMPARE(localStudyDayStart(QDate(2026, 3, 11).toJulianDay()),
             QDateTime(QDate(2026, 3, 10), QTime(14, 0), Qt::UTC).toMSecsSinceEpoch());
    if (zoneBefore.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zoneBefore);
    ::tzset();
}

// Merged logs are not in time order: the history is what the reviews say in the order
// they were made, whatever the order of the lines (reviews at the same moment keep
// theirs).
void TestReviewSession::replayIsInTimeOrder() {
    std::vector<ReviewRecord> sorted;
    const Rating ratings[] = {Rating::Good, Rating::Again, Rating::Hard, Rating::Easy};
    for (int i = 0; i < 60; ++i) {
        const StudyCard& card = m_studyCards[size_t(i % 5)];
        sorted.push_back({card.id, int(ratings[(i * 7) % 4]), m_now - (60 - i) * Day / 3, 0});
    }
    // Two reviews of one card at one moment: their order is the one they were written in.
    sorted.push_back({m_studyCards[5].id, int(Rating::Again), m_now - Day, 0});
    sorted.push_back({m_studyCards[5].id, int(Rating::Easy), m_now - Day, 0});
    std::vector<ReviewRecord> shuffled = sorted;
    std::reverse(shuffled.begin(), shuffled.end());
    std::rotate(shuffled.begin(), shuffled.begin() + 17, shuffled.end());
    // Keep the pair at one moment in its order.
    const auto samePair = [this](const ReviewRecord& r) {
        return r.cardId == m_studyCards[5].id;
    };
    auto again = std::find_if(shuffled.begin(), shuffled.end(), samePair);
    auto easy = std::find_if(again + 1, shuffled.end(), samePair);
    if (again->rating != int(Rating::Again))
        std::iter_swap(again, easy);

    ReviewHistory inOrder;
    inOrder.replay(sorted);
    ReviewHistory outOfOrder;
    outOfOrder.replay(shuffled);
    // One by one, as a window takes in what others wrote, the oldest last.
    ReviewHistory added;
    for (const ReviewRecord& record : shuffled)
        added.add(record);
    for (const StudyCard& card : m_studyCards) {
        const CardMemory& expected = inOrder.memory(card.id);
        for (const ReviewHistory* history : {&outOfOrder, &added}) {
            const CardMemory& got = history->memory(card.id);
            QCOMPARE(got.reviews(), expected.reviews());
            QCOMPARE(got.state().stability, expected.state().stability);
            QCOMPARE(got.state().difficulty, expected.state().difficulty);
            QCOMPARE(got.stepMinutes(), expected.stepMinutes());
            QCOMPARE(got.stepDueMs(), expected.stepDueMs());
        }
    }
    // Easy last: the card left its steps.
    QCOMPARE(inOrder.memory(m_studyCards[5].id).stepMinutes(), 0);
}

QTEST_GUILESS_MAIN(TestReviewSession)
#include "test_reviewsession.moc"
