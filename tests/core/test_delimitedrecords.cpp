// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/delimitedrecords.h"

#include <QTest>

namespace {

// Every record, its fields joined by '|'.
QStringList recordsOf(const QString& text, QChar separator, qsizetype kept = 100) {
    DelimitedRecords records(text, separator);
    QStringList result;
    // next() consumes one record, so asking atEnd() first keeps an empty text from yielding a
    // record.
    while (!records.atEnd())
        result << records.next(kept).join(u'|');
    return result;
}

} // namespace

// Expected records are written with '|' between fields. An empty string in the list is thus a
// record with one empty field, while an empty list means no record at all.
class TestDelimitedRecords : public QObject {
    Q_OBJECT
private slots:
    void records_data();
    void records();
    void onlyTheFieldsAskedForAreKept();
    void textPastTheKeptFieldsIsTold_data();
    void textPastTheKeptFieldsIsTold();
    void quoteNeverClosedLeavesEveryLaterLine();
};

void TestDelimitedRecords::records_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("tabs") << "dog\tHund\ncat\tKatze\n"
                          << "\t" << QStringList{"dog|Hund", "cat|Katze"};
    QTest::newRow("no line end at the end") << "a\tb"
                                            << "\t" << QStringList{"a|b"};
    // CR LF is one line end; taken as two, it would put an empty record between "a|b" and "c|d".
    QTest::newRow("CR LF, LF and CR") << "a,b\r\nc,d\ne,f\rg,h"
                                      << "," << QStringList{"a|b", "c|d", "e|f", "g|h"};
    QTest::newRow("empty line is one empty field") << "a;b\n\nc;d"
                                                   << ";" << QStringList{"a|b", "", "c|d"};
    // Three separators make four fields, and the empty ones at both ends count.
    QTest::newRow("empty fields") << ",a,,\n"
                                  << "," << QStringList{"|a||"};
    QTest::newRow("one field") << "lonely\n"
                               << "," << QStringList{"lonely"};
    QTest::newRow("quoted separator") << "\"to go, went\",gehen\n"
                                      << "," << QStringList{"to go, went|gehen"};
    // Inside quotes the tab and the line breaks are kept as they stand, so the first record spans
    // three lines.
    QTest::newRow("quoted tab and line breaks")
        << "\"a\tb\"\t\"one\r\ntwo\nthree\"\nnext\tline"
        << "\t" << QStringList{"a\tb|one\r\ntwo\nthree", "next|line"};
    // In the second field the outer quotes enclose and the doubled pair between them gives one
    // quote.
    QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\",\"\"\"\"\n"
                                    << "," << QStringList{"say \"hi\"|\""};
    QTest::newRow("empty quotes") << "\"\",x"
                                  << "," << QStringList{"|x"};
    // A quote opens a quoted field only as the field's first character.
    QTest::newRow("quote inside a plain field is a quote") << "5\" nail,Nagel"
                                                           << "," << QStringList{"5\" nail|Nagel"};
    QTest::newRow("text after the closing quote belongs to the field")
        << "\"Hi\" he said,x"
        << "," << QStringList{"Hi he said|x"};
    QTest::newRow("spaces are part of fields") << " a , b "
                                               << "," << QStringList{" a | b "};
    QTest::newRow("a quote never closed is an ordinary character")
        << "\"never closed\tx\ny\tz"
        << "\t" << QStringList{"\"never closed|x", "y|z"};
    // Both later quotes are doubled, so nothing closes the first one. The first line is then read
    // as plain text with its quotes unchanged, while on the second line the doubled quotes open
    // and close an empty quoted part before the e.
    QTest::newRow("quote never closed, with doubled quotes after it")
        << "\"a\"\"b\tc\nd\t\"\"e\n"
        << "\t" << QStringList{"\"a\"\"b|c", "d|e"};
    // The quote that begins the second line closes the first, and the c after it joins the same
    // field.
    QTest::newRow("a later quote closes an earlier one") << "\"a\tb\n\"c\td\n"
                                                         << "\t" << QStringList{"a\tb\nc|d"};
    QTest::newRow("line end right after the separator") << "a\t\nb"
                                                        << "\t" << QStringList{"a|", "b"};
    QTest::newRow("nothing") << ""
                             << "\t" << QStringList{};
    // Unlike the empty text above, a line end alone closes a record, which has one empty field.
    QTest::newRow("a single line end") << "\n"
                                       << "\t" << QStringList{""};
}

void TestDelimitedRecords::records() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, records);
    QCOMPARE(recordsOf(text, separator.at(0)), records);
}

// Fields past the limit are dropped but still read, since the record ends after them. A record
// with fewer fields is not filled up, so "1" stays a single field.
void TestDelimitedRecords::onlyTheFieldsAskedForAreKept() {
    QCOMPARE(recordsOf("a\tb\tc\td\n1\n\"x\ty\"\t\"2\n3\"\t4\nlast", u'\t', 2),
             (QStringList{"a|b", "1", "x\ty|2\n3", "last"}));
}

void TestDelimitedRecords::textPastTheKeptFieldsIsTold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<bool>>("told"); // for each record, two fields kept

    QTest::newRow("a third field") << "a,b,c" << QList<bool>{true};
    QTest::newRow("no third field") << "a,b\na" << QList<bool>{false, false};
    // The line break lies inside quotes, so this is one record, and its fields past the second
    // hold nothing but blanks.
    QTest::newRow("blanks, line ends and quotes only")
        << "a,b,, ,\"\",\" \r\n \"" << QList<bool>{false};
    QTest::newRow("a quoted text") << "a,b,,\"x\"" << QList<bool>{true};
    // The middle record must not inherit the answer of the first.
    QTest::newRow("told for its own record only")
        << "a,b,c\nd,e\nf,g,,h" << QList<bool>{true, false, true};
}

void TestDelimitedRecords::textPastTheKeptFieldsIsTold() {
    QFETCH(QString, text);
    QFETCH(QList<bool>, told);
    DelimitedRecords records(text, u',');
    QList<bool> found;
    while (!records.atEnd()) {
        records.next(2);
        // The answer concerns the record just read, so it is fetched before the next call.
        found << records.leftOutText();
    }
    QCOMPARE(found, told);
}

// An open quote must not swallow what follows: the first line and the 1000 after it give 1001
// records, with the last one still split at its tab.
void TestDelimitedRecords::quoteNeverClosedLeavesEveryLaterLine() {
    QString text = QStringLiteral("\"start\tx\n");
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("a\tb\n");
    const QStringList records = recordsOf(text, u'\t');
    QCOMPARE(records.size(), 1001);
    QCOMPARE(records.first(), QStringLiteral("\"start|x"));
    QCOMPARE(records.last(), QStringLiteral("a|b"));
}

QTEST_GUILESS_MAIN(TestDelimitedRecords)
#include "test_delimitedrecords.moc"
