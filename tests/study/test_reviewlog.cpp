// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/cardid.h"
#include "study/reviewlog.h"

#include <QTest>

// Checks the text form of the review log in both directions, and the ids that tie its lines to
// cards. readReviewLog turns bytes into records, counts the lines it had to skip and flags a last
// line without a line feed; reviewLogLine writes one record as a line that can be read back. The
// declaration lets a ReviewRecord be a column of test data.
Q_DECLARE_METATYPE(ReviewRecord)

class TestReviewLog : public QObject {
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void cutShortLastLine();
    void lineRoundTrip_data();
    void lineRoundTrip();
    void cardIds();
};

namespace {

// The line feed is added here because a header without one would count as a line cut short.
const QByteArray Header = QByteArray(ReviewLogHeader) + '\n';
// 2024-03-29T20:32:32.250Z
constexpr qint64 SampleTime = 1711744352250;

} // namespace

// Each row is one line without its line feed, whether it must be read, and the record it must
// give. Rows that are refused carry an empty record, which is not looked at.
void TestReviewLog::readsLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("read");
    QTest::addColumn<ReviewRecord>("record");

    // The fields are card id, rating, time and duration, both of the latter in milliseconds.
    const ReviewRecord sample{1711684180217, 3, SampleTime, 7241};
    // Six decimals of a second are accepted and kept as milliseconds, so .250000 becomes 250.
    QTest::newRow("the open tools' form")
        << QByteArray("1711684180217,3,2024-03-29T20:32:32.250000+00:00,7241") << true << sample;
    QTest::newRow("Z, milliseconds")
        << QByteArray("1711684180217,3,2024-03-29T20:32:32.250Z,7241") << true << sample;
    // The offset is taken off to reach UTC: 22:02:32.250 at +01:30 is 20:32:32.250.
    QTest::newRow("another zone") << QByteArray(
                                         "1711684180217,3,2024-03-29T22:02:32.250+01:30,7241")
                                  << true << sample;
    // A negative offset is added instead: 15:32:32.25 at -0500 is 20:32:32.25. The offset may lack
    // its colon, and two decimals mean 250 ms, not 25.
    QTest::newRow("a zone west") << QByteArray("1711684180217,3,2024-03-29T15:32:32.25-0500,7241")
                                 << true << sample;
    QTest::newRow("milliseconds since the epoch")
        << QByteArray("1711684180217,3,1711744352250,7241") << true << sample;
    QTest::newRow("Windows line end")
        << QByteArray("1711684180217,3,2024-03-29T20:32:32.250Z,7241\r") << true << sample;
    // A time without a zone is read as UTC, a space may stand for the T, and an empty duration
    // becomes 0. The sample's 250 ms are taken off because this line has no fraction.
    QTest::newRow("no duration") << QByteArray("5,1,2024-03-29 20:32:32,") << true
                                 << ReviewRecord{5, 1, SampleTime - 250, 0};
    QTest::newRow("leap day") << QByteArray("7,4,2024-02-29T00:00:00Z,1") << true
                              << ReviewRecord{7, 4, 1709164800000, 1};
    // The number is the first millisecond of the year 10000, so it is just past the limit.
    QTest::newRow("milliseconds past 9999")
        << QByteArray("5,3,253402300800000,1") << false << ReviewRecord{};
    QTest::newRow("rating 0") << QByteArray("5,0,2024-03-29T20:32:32Z,1") << false
                              << ReviewRecord{};
    QTest::newRow("rating 5") << QByteArray("5,5,2024-03-29T20:32:32Z,1") << false
                              << ReviewRecord{};
    QTest::newRow("negative id") << QByteArray("-5,3,2024-03-29T20:32:32Z,1") << false
                                 << ReviewRecord{};
    // This is 2 to the power 63, one more than the largest id accepted. It would fit the unsigned
    // field but is refused; the round-trip test uses the id just below it.
    QTest::newRow("id past 63 bits")
        << QByteArray("9223372036854775808,3,2024-03-29T20:32:32Z,1") << false << ReviewRecord{};
    QTest::newRow("13th month") << QByteArray("5,3,2024-13-29T20:32:32Z,1") << false
                                << ReviewRecord{};
    QTest::newRow("text after the time")
        << QByteArray("5,3,2024-03-29T20:32:32Z junk,1") << false << ReviewRecord{};
    // A line needs exactly four fields. The "no duration" row passes because its last comma still
    // makes a fourth, empty one.
    QTest::newRow("three fields") << QByteArray("5,3,2024-03-29T20:32:32Z") << false
                                  << ReviewRecord{};
    QTest::newRow("five fields") << QByteArray("5,3,2024-03-29T20:32:32Z,1,Review") << false
                                 << ReviewRecord{};
    QTest::newRow("another tool's header")
        << QByteArray("cid,rating,time,duration") << false << ReviewRecord{};
}

// Every line is read as a review or skipped and counted; the lines around it are read
// whatever it holds.
void TestReviewLog::readsLines() {
    QFETCH(QByteArray, line);
    QFETCH(bool, read);
    QFETCH(ReviewRecord, record);

    const QByteArray before("1,3,2024-01-01T10:00:00Z,100\n");
    const QByteArray after("2,1,2024-01-02T10:00:00Z,200\n");
    // The tested line stands between two good ones and gets its line feed here. Finding card 1 in
    // front and card 2 at the back shows that a bad line does not take its neighbours with it.
    const ReviewLogContents contents = readReviewLog(Header + before + line + '\n' + after);
    QCOMPARE(contents.skippedLines, read ? 0 : 1);
    QCOMPARE(contents.cutShortLastLine, false);
    QCOMPARE(int(contents.records.size()), read ? 3 : 2);
    QCOMPARE(contents.records.front().cardId, quint64(1));
    QCOMPARE(contents.records.back().cardId, quint64(2));
    // Only a line that was read has a record of its own in the middle; otherwise index 1 is
    // already the line after it.
    if (read) {
        const ReviewRecord& got = contents.records[1];
        QCOMPARE(got.cardId, record.cardId);
        QCOMPARE(got.rating, record.rating);
        QCOMPARE(got.timeMs, record.timeMs);
        QCOMPARE(got.durationMs, record.durationMs);
    }
}

// A line without its line feed was being written when the power went: it was never
// counted, whatever it looks like, and is neither read nor reported as damaged.
void TestReviewLog::cutShortLastLine() {
    const QByteArray complete = Header + "1,3,2024-01-01T10:00:00Z,100\n";
    // The tails are a line that would pass as a review, one broken off after the id, and a piece
    // of a header.
    for (const QByteArray& tail :
         {QByteArray("2,3,2024-01-02T10:00:00Z,12"), QByteArray("2,"), QByteArray("card_id,rev")}) {
        const ReviewLogContents contents = readReviewLog(complete + tail);
        QCOMPARE(int(contents.records.size()), 1);
        QCOMPARE(contents.skippedLines, 0);
        QVERIFY(contents.cutShortLastLine);
    }
    // The same holds when not even the header was finished: no records, and the flag is set.
    const ReviewLogContents cutHeader = readReviewLog(QByteArray("card_id,rev"));
    QVERIFY(cutHeader.records.empty());
    QVERIFY(cutHeader.cutShortLastLine);
}

// Times are written in UTC with three decimals and +00:00, even where the fraction is zero. The
// rows cover the largest id with time 0, and the last millisecond of a leap day.
void TestReviewLog::lineRoundTrip_data() {
    QTest::addColumn<ReviewRecord>("record");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("sample") << ReviewRecord{1711684180217, 3, SampleTime, 7241}
                            << QByteArray("1711684180217,3,2024-03-29T20:32:32.250+00:00,7241\n");
    QTest::newRow("epoch") << ReviewRecord{quint64(INT64_MAX), 1, 0, 0}
                           << QByteArray("9223372036854775807,1,1970-01-01T00:00:00.000+00:00,0\n");
    QTest::newRow("leap day, last millisecond")
        << ReviewRecord{42, 4, 1709251199999, 65000}
        << QByteArray("42,4,2024-02-29T23:59:59.999+00:00,65000\n");
}

void TestReviewLog::lineRoundTrip() {
    QFETCH(ReviewRecord, record);
    QFETCH(QByteArray, line);
    // The line comes with its own line feed; without it, reading it back below would find a line
    // cut short and no record.
    QCOMPARE(reviewLogLine(record), line);
    const ReviewLogContents contents = readReviewLog(Header + line);
    QCOMPARE(int(contents.records.size()), 1);
    QCOMPARE(contents.records[0].timeMs, record.timeMs);
    QCOMPARE(contents.records[0].cardId, record.cardId);
}

// The ids as any SHA-256 tool gives them, so that other tools can find the cards.
void TestReviewLog::cardIds() {
    QCOMPARE(cardId(QStringLiteral("der Hund"), QStringLiteral("the dog")),
             quint64(3880209800811263752));
    // Spaces and tabs around a text do not change the id, so tidying the edges of a card keeps its
    // reviews attached.
    QCOMPARE(cardId(QStringLiteral("  der Hund "), QStringLiteral("the dog\t")),
             quint64(3880209800811263752));
    // A side without text still gives a definite id.
    QCOMPARE(cardId(QString(), QStringLiteral("x")), quint64(723045983458565856));
    // The separator keeps the texts apart.
    QVERIFY(cardId(QStringLiteral("ab"), QStringLiteral("c")) !=
            cardId(QStringLiteral("a"), QStringLiteral("bc")));
    // The order of the sides counts, so a card and its reverse have separate ids.
    QVERIFY(cardId(QStringLiteral("der Hund"), QStringLiteral("the dog")) !=
            cardId(QStringLiteral("the dog"), QStringLiteral("der Hund")));
}

// Everything here works on bytes in memory, so no application object is needed.
QTEST_APPLESS_MAIN(TestReviewLog)
#include "test_reviewlog.moc"
