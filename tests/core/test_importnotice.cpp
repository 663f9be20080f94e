// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/importnotice.h"

#include <QTest>

// Checks the sentences importNotice makes from a set of import counts and the unit the file is
// read in. Each row gives the counts by position, the unit and the full notice expected, and one
// slot compares them. The two declarations let both types be columns of the test table, so they
// must come before the slots that add and fetch them. The limits 200, 128 and 24 are written out
// in the expected texts, so a change to one of them in the notice needs these rows changed too.
Q_DECLARE_METATYPE(ImportCounts)
Q_DECLARE_METATYPE(ImportUnit)

class TestImportNotice : public QObject {
    Q_OBJECT
private slots:
    void notice_data();
    void notice();
};

void TestImportNotice::notice_data() {
    QTest::addColumn<ImportCounts>("counts");
    QTest::addColumn<ImportUnit>("unit");
    QTest::addColumn<QString>("notice");

    // Exactly 200 cards is still within the limit, and with nothing to report the notice is empty.
    QTest::newRow("everything fit") << ImportCounts{200, 0, 0, 0} << ImportUnit::Line << "";
    QTest::newRow("more than 200 cards")
        << ImportCounts{250, 0, 0, 0} << ImportUnit::Line
        << "Kept the first 200 of the 250 cards: a set holds at most 200.";
    // One and several are separate rows throughout, as noun and verb both change: text was, texts
    // were.
    QTest::newRow("one text cut") << ImportCounts{3, 1, 0, 0} << ImportUnit::Line
                                  << "1 card text was longer than 128 characters and was cut.";
    QTest::newRow("texts cut") << ImportCounts{3, 4, 0, 0} << ImportUnit::Line
                               << "4 card texts were longer than 128 characters and were cut.";
    QTest::newRow("one title cut") << ImportCounts{3, 0, 1, 0} << ImportUnit::Entry
                                   << "1 face title was longer than 24 characters and was cut.";
    QTest::newRow("both titles cut")
        << ImportCounts{3, 0, 2, 0} << ImportUnit::Entry
        << "2 face titles were longer than 24 characters and were cut.";
    // The fourth count takes its noun from the unit, line here and entry further down, where the
    // plural is entries.
    QTest::newRow("one empty line") << ImportCounts{3, 0, 0, 1} << ImportUnit::Line
                                    << "1 line held no card text and was skipped.";
    QTest::newRow("empty lines") << ImportCounts{3, 0, 0, 7} << ImportUnit::Line
                                 << "7 lines held no card text and were skipped.";
    QTest::newRow("one empty entry") << ImportCounts{3, 0, 0, 1} << ImportUnit::Entry
                                     << "1 entry held no card text and was skipped.";
    QTest::newRow("empty entries") << ImportCounts{3, 0, 0, 2} << ImportUnit::Entry
                                   << "2 entries held no card text and were skipped.";
    // The fifth count. The rows above stop after four values, and what they leave out adds no
    // sentence.
    QTest::newRow("a line with further texts")
        << ImportCounts{3, 0, 0, 0, 1} << ImportUnit::Line
        << "1 line held more texts than a front and a back; the others were left out.";
    QTest::newRow("lines with further texts")
        << ImportCounts{3, 0, 0, 0, 2} << ImportUnit::Line
        << "2 lines held more texts than a front and a back; the others were left out.";
    // Sentences are joined by a line feed, with none after the last; sounds come before pictures.
    QTest::newRow("a sound and a picture") << ImportCounts{3, 0, 0, 0, 0, 1, 1} << ImportUnit::Line
                                           << "1 sound was left out: a card holds only text.\n"
                                              "1 picture was left out: a card holds only text.";
    QTest::newRow("sounds and pictures") << ImportCounts{3, 0, 0, 0, 0, 5, 2} << ImportUnit::Line
                                         << "5 sounds were left out: a card holds only text.\n"
                                            "2 pictures were left out: a card holds only text.";
    // The eighth count. Here the possessive and the second verb follow the number as well: its
    // entry holds, their entries hold.
    QTest::newRow("a card without a back")
        << ImportCounts{3, 0, 0, 0, 0, 0, 0, 1} << ImportUnit::Entry
        << "The file holds words of one language: 1 card has no back, as its entry holds no "
           "other text.";
    QTest::newRow("cards without a back")
        << ImportCounts{3, 0, 0, 0, 0, 0, 0, 3} << ImportUnit::Entry
        << "The file holds words of one language: 3 cards have no back, as their entries hold "
           "no other text.";
    // All eight counts differ, so two swapped fields would show. The sentences keep the order of
    // the counts, and the last one speaks of entries even though the unit is Line.
    QTest::newRow("everything at once, one sentence a line")
        << ImportCounts{1000, 12, 2, 3, 4, 5, 6, 7} << ImportUnit::Line
        << "Kept the first 200 of the 1000 cards: a set holds at most 200.\n"
           "12 card texts were longer than 128 characters and were cut.\n"
           "2 face titles were longer than 24 characters and were cut.\n"
           "3 lines held no card text and were skipped.\n"
           "4 lines held more texts than a front and a back; the others were left out.\n"
           "5 sounds were left out: a card holds only text.\n"
           "6 pictures were left out: a card holds only text.\n"
           "The file holds words of one language: 7 cards have no back, as their entries hold "
           "no other text.";
}

void TestImportNotice::notice() {
    QFETCH(ImportCounts, counts);
    QFETCH(ImportUnit, unit);
    QFETCH(QString, notice);
    // The whole text is compared, so an added sentence, a changed order or a stray line feed at
    // the end fails the row.
    QCOMPARE(importNotice(counts, unit), notice);
}

QTEST_GUILESS_MAIN(TestImportNotice)
#include "test_importnotice.moc"
