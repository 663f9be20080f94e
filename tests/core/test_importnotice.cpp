#include "core/import/importnotice.h"

#include <QTest>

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

    QTest::newRow("everything fit") << ImportCounts{200, 0, 0, 0} << ImportUnit::Line << "";
    QTest::newRow("more than 200 cards")
        << ImportCounts{250, 0, 0, 0} << ImportUnit::Line
        << "Kept the first 200 of the 250 cards: a set holds at most 200.";
    QTest::newRow("one text cut") << ImportCounts{3, 1, 0, 0} << ImportUnit::Line
                                  << "1 card text was longer than 128 characters and was cut.";
    QTest::newRow("texts cut") << ImportCounts{3, 4, 0, 0} << ImportUnit::Line
                               << "4 card texts were longer than 128 characters and were cut.";
    QTest::newRow("one title cut") << ImportCounts{3, 0, 1, 0} << ImportUnit::Entry
                                   << "1 face title was longer than 24 characters and was cut.";
    QTest::newRow("both titles cut")
        << ImportCounts{3, 0, 2, 0} << ImportUnit::Entry
        << "2 face titles were longer than 24 characters and were cut.";
    QTest::newRow("one empty line") << ImportCounts{3, 0, 0, 1} << ImportUnit::Line
                                    << "1 line held no card text and was skipped.";
    QTest::newRow("empty lines") << ImportCounts{3, 0, 0, 7} << ImportUnit::Line
                                 << "7 lines held no card text and were skipped.";
    QTest::newRow("one empty entry") << ImportCounts{3, 0, 0, 1} << ImportUnit::Entry
                                     << "1 entry held no card text and was skipped.";
    QTest::newRow("empty entries") << ImportCounts{3, 0, 0, 2} << ImportUnit::Entry
                                   << "2 entries held no card text and were skipped.";
    QTest::newRow("everything at once, one sentence a line")
        << ImportCounts{1000, 12, 2, 3} << ImportUnit::Line
        << "Kept the first 200 of the 1000 cards: a set holds at most 200.\n"
           "12 card texts were longer than 128 characters and were cut.\n"
           "2 face titles were longer than 24 characters and were cut.\n"
           "3 lines held no card text and were skipped.";
}

void TestImportNotice::notice() {
    QFETCH(ImportCounts, counts);
    QFETCH(ImportUnit, unit);
    QFETCH(QString, notice);
    QCOMPARE(importNotice(counts, unit), notice);
}

QTEST_GUILESS_MAIN(TestImportNotice)
#include "test_importnotice.moc"
