// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/cardid.h"
#include "study/reviewlog.h"
#include "tests/study/reviewlogentries.h"

#include <QTemporaryDir>
#include <QTest>

// Checks how the review history is turned from bytes into records and back: readReviewLog on
// contents held in memory, readReviewLogFile on entries on disk, reviewLogLine for writing, and
// cardId for the ids that tie reviews to cards. Most tests are table driven: a function ending in
// _data fills rows, and Qt Test runs the function of the same name once per row, which fetches the
// columns by name. ReviewRecord is itself a column type, so the meta-type system has to know it
// before a table uses it. The tests share only constants and do not depend on their order.
Q_DECLARE_METATYPE(ReviewRecord)

class TestReviewLog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a table with its test by name alone, so a slot and its _data partner have to
    // be renamed together.
    void readsLines_data();
    void readsLines();
    void lineEnds_data();
    void lineEnds();
    void unendedLastLine_data();
    void unendedLastLine();
    void entriesThatAreNoHistory_data();
    void entriesThatAreNoHistory();
    void lineRoundTrip_data();
    void lineRoundTrip();
    void cardIds();
};

namespace {

// ReviewLogHeader has no line end of its own; lineEnds() joins it with each kind instead of using
// this constant.
const QByteArray Header = QByteArray(ReviewLogHeader) + '\n';
// 2024-03-29T20:32:32.250Z
constexpr qint64 SampleTime = 1711744352250;

} // namespace

// The line is given without its line end, which the test adds. The record column counts only where
// read is true; refused rows pass an empty record to fill the column.
void TestReviewLog::readsLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("read");
    QTest::addColumn<ReviewRecord>("record");

    const ReviewRecord sample{1711684180217, 3, SampleTime, 7241};
    QTest::newRow("the open tools' form")
        << QByteArray("1711684180217,3,2024-03-29T20:32:32.250000+00:00,7241") << true << sample;
    QTest::newRow("Z, milliseconds")
        << QByteArray("1711684180217,3,2024-03-29T20:32:32.250Z,7241") << true << sample;
    // An offset is taken off to reach UTC: 22:02:32.250 less 1:30 is 20:32:32.250, the sample's
    // moment.
    QTest::newRow("another zone") << QByteArray(
                                         "1711684180217,3,2024-03-29T22:02:32.250+01:30,7241")
                                  << true << sample;
    // The offset may lack its colon, and the fraction is a decimal one: .25 is 250 ms, not 25.
    // 15:32:32.25 plus five hours is again the sample's moment.
    QTest::newRow("a zone west") << QByteArray("1711684180217,3,2024-03-29T15:32:32.25-0500,7241")
                                 << true << sample;
    QTest::newRow("milliseconds since the epoch")
        << QByteArray("1711684180217,3,1711744352250,7241") << true << sample;
    // With the LF the test adds, this line ends in CR LF while its neighbours end in LF alone.
    QTest::newRow("Windows line end")
        << QByteArray("1711684180217,3,2024-03-29T20:32:32.250Z,7241\r") << true << sample;
    // A space may stand for the T, a time without a zone is UTC, and an empty duration reads as 0.
    // Without a fraction the time is 250 ms before SampleTime.
    QTest::newRow("no duration") << QByteArray("5,1,2024-03-29 20:32:32,") << true
                                 << ReviewRecord{5, 1, SampleTime - 250, 0};
    QTest::newRow("leap day") << QByteArray("7,4,2024-02-29T00:00:00Z,1") << true
                              << ReviewRecord{7, 4, 1709164800000, 1};
    // This is 10000-01-01T00:00:00Z, the first millisecond that a four-digit year cannot express.
    QTest::newRow("milliseconds past 9999")
        << QByteArray("5,3,253402300800000,1") << false << ReviewRecord{};
    QTest::newRow("rating 0") << QByteArray("5,0,2024-03-29T20:32:32Z,1") << false
                              << ReviewRecord{};
    QTest::newRow("rating 5") << QByteArray("5,5,2024-03-29T20:32:32Z,1") << false
                              << ReviewRecord{};
    QTest::newRow("negative id") << QByteArray("-5,3,2024-03-29T20:32:32Z,1") << false
                                 << ReviewRecord{};
    // 2^63, one more than the largest id that lineRoundTrip() reads back.
    QTest::newRow("id past 63 bits")
        << QByteArray("9223372036854775808,3,2024-03-29T20:32:32Z,1") << false << ReviewRecord{};
    QTest::newRow("13th month") << QByteArray("5,3,2024-13-29T20:32:32Z,1") << false
                                << ReviewRecord{};
    // Dates that never were: no review happened on them.
    QTest::newRow("30 February") << QByteArray("5,3,2026-02-30T10:00:00Z,1") << false
                                 << ReviewRecord{};
    QTest::newRow("29 February of a common year")
        << QByteArray("5,3,2025-02-29T10:00:00Z,1") << false << ReviewRecord{};
    QTest::newRow("31 April") << QByteArray("5,3,2024-04-31T10:00:00Z,1") << false
                              << ReviewRecord{};
    QTest::newRow("year 0") << QByteArray("5,3,0000-01-01T00:00:00Z,1") << false << ReviewRecord{};
    QTest::newRow("text after the time")
        << QByteArray("5,3,2024-03-29T20:32:32Z junk,1") << false << ReviewRecord{};
    // The third comma is what counts: "no duration" above has it and is read, while this line
    // lacks it and is skipped.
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
    const ReviewLogContents contents = readReviewLog(Header + before + line + '\n' + after);
    QCOMPARE(contents.skippedLines, read ? 0 : 1);
    QCOMPARE(contents.cutShortLastLine, false);
    // QCOMPARE leaves the function on a mismatch, so this count guards front(), back() and the
    // index 1 below.
    QCOMPARE(int(contents.records.size()), read ? 3 : 2);
    QCOMPARE(contents.records.front().cardId, quint64(1));
    QCOMPARE(contents.records.back().cardId, quint64(2));
    if (read) {
        const ReviewRecord& got = contents.records[1];
        QCOMPARE(got.cardId, record.cardId);
        QCOMPARE(got.rating, record.rating);
        QCOMPARE(got.timeMs, record.timeMs);
        QCOMPARE(got.durationMs, record.durationMs);
    }
}

void TestReviewLog::lineEnds_data() {
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

// Whatever ends the lines, every review is read, and so is a last line without its end.
void TestReviewLog::lineEnds() {
    QFETCH(QByteArray, lineEnd);
    QByteArray bytes = QByteArray(ReviewLogHeader) + lineEnd;
    for (int i = 1; i <= 400; ++i)
        bytes += QByteArray::number(i) + ",3,2024-01-01T10:00:00Z,100" + lineEnd;
    // The second file lacks only its last line end, one byte or two for CR LF, and has to give the
    // same 400 reviews.
    for (const QByteArray& file : {bytes, bytes.chopped(lineEnd.size())}) {
        const ReviewLogContents contents = readReviewLog(file);
        QCOMPARE(int(contents.records.size()), 400);
        QCOMPARE(contents.skippedLines, 0);
        QVERIFY(!contents.cutShortLastLine);
        QCOMPARE(contents.records.back().cardId, quint64(400));
    }
    // Mixed in one file, as when lines were added by tools of different systems.
    const ReviewLogContents mixed =
        readReviewLog(Header + "1,3,2024-01-01T10:00:00Z,1\r2,3,2024-01-01T10:00:00Z,1\r\n"
                               "3,3,2024-01-01T10:00:00Z,1\n\r4,3,2024-01-01T10:00:00Z,1\n");
    // In the "\n\r" after the third review, LF ends that line and CR ends an empty one. The empty
    // line is neither a review nor counted as skipped.
    QCOMPARE(int(mixed.records.size()), 4);
    QCOMPARE(mixed.skippedLines, 0);
}

void TestReviewLog::unendedLastLine_data() {
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("review");
    // A complete review whose line end is missing is a review: nothing may take it away.
    QTest::newRow("a whole review") << QByteArray("2,3,2024-01-02T10:00:00Z,1200") << true;
    QTest::newRow("a review without its duration")
        << QByteArray("2,3,2024-01-02T10:00:00Z,") << true;
    // Anything else was being written when the power went: never counted, and not
    // reported as damaged either.
    QTest::newRow("cut in the time") << QByteArray("2,3,2024-01-02T1") << false;
    QTest::newRow("cut after the id") << QByteArray("2,") << false;
    QTest::newRow("part of a header") << QByteArray("card_id,rev") << false;
}

void TestReviewLog::unendedLastLine() {
    QFETCH(QByteArray, tail);
    QFETCH(bool, review);
    const QByteArray complete = Header + "1,3,2024-01-01T10:00:00Z,100\n";
    const ReviewLogContents contents = readReviewLog(complete + tail);
    QCOMPARE(int(contents.records.size()), review ? 2 : 1);
    QCOMPARE(contents.skippedLines, 0);
    // An unended tail is either a review or cut short, never a skipped line, so skippedLines stays
    // 0 in every row.
    QCOMPARE(contents.cutShortLastLine, !review);
    // Here not even the header is complete, so the file holds no finished line at all.
    const ReviewLogContents cutHeader = readReviewLog(QByteArray("card_id,rev"));
    QVERIFY(cutHeader.records.empty());
    QVERIFY(cutHeader.cutShortLastLine);
}

void TestReviewLog::entriesThatAreNoHistory_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder") << "folder"
                            << "It is a folder, not a file.";
    // Opening a FIFO for reading normally waits until something opens it for writing, so a reader
    // that did not look first would hang here.
    QTest::newRow("FIFO") << "fifo"
                          << "It is a named pipe (FIFO), not a file.";
    QTest::newRow("socket") << "socket"
                            << "It is a socket, not a file.";
    QTest::newRow("larger than 1 GiB")
        << "huge"
        << "It is larger than 1 GiB, far larger than decades of reviews.";
}

// What stands at the history's name and is no history is refused by what it is, without
// being opened or read into memory.
void TestReviewLog::entriesThatAreNoHistory() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("reviews.csv"));
    QVERIFY(makeEntry(kind, path));
    ReviewLogContents contents;
    QString error;
    QVERIFY(!readReviewLogFile(path, contents, error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY2(error.contains(path), qPrintable(error));
}

void TestReviewLog::lineRoundTrip_data() {
    QTest::addColumn<ReviewRecord>("record");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("sample") << ReviewRecord{1711684180217, 3, SampleTime, 7241}
                            << QByteArray("1711684180217,3,2024-03-29T20:32:32.250+00:00,7241\n");
    // Time 0 and duration 0 are real values and are written out, not left empty.
    QTest::newRow("epoch") << ReviewRecord{quint64(INT64_MAX), 1, 0, 0}
                           << QByteArray("9223372036854775807,1,1970-01-01T00:00:00.000+00:00,0\n");
    // Midnight of that day is 1709164800000; adding 86399999 ms gives its last millisecond, which
    // must not round into March.
    QTest::newRow("leap day, last millisecond")
        << ReviewRecord{42, 4, 1709251199999, 65000}
        << QByteArray("42,4,2024-02-29T23:59:59.999+00:00,65000\n");
}

void TestReviewLog::lineRoundTrip() {
    QFETCH(ReviewRecord, record);
    QFETCH(QByteArray, line);
    // The text is compared byte for byte, with three fraction digits, +00:00 and the LF included,
    // so a change of the written form shows here even if the reader would accept it.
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
    // White space around either text does not change the id, so tidying a card's ends keeps its
    // reviews.
    QCOMPARE(cardId(QStringLiteral("  der Hund "), QStringLiteral("the dog\t")),
             quint64(3880209800811263752));
    // An empty text still gives a fixed id.
    QCOMPARE(cardId(QString(), QStringLiteral("x")), quint64(723045983458565856));
    // The separator keeps the texts apart.
    QVERIFY(cardId(QStringLiteral("ab"), QStringLiteral("c")) !=
            cardId(QStringLiteral("a"), QStringLiteral("bc")));
    // The order of the two texts counts, so a card and its reverse have separate histories.
    QVERIFY(cardId(QStringLiteral("der Hund"), QStringLiteral("the dog")) !=
            cardId(QStringLiteral("the dog"), QStringLiteral("der Hund")));
}

// Runs without an application object, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestReviewLog)
#include "test_reviewlog.moc"
