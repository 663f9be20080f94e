// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/textitems.h"

#include <QTest>
#include <QTextBoundaryFinder>

#include <unistd.h>

// Puts the three questions of TextItems, at, before and after, to fixed texts in two ways. One
// crosses eight texts with six units and checks rules that hold at each offset, judging an item by
// its text together with its start and end. The other compares exact pieces at chosen offsets,
// because a wrong cut can still obey the rules. TextUnit is declared as a metatype so that it can
// travel in a test table.
Q_DECLARE_METATYPE(TextUnit)

namespace {

const QList<std::pair<const char*, TextUnit>> Units{
    {"character", TextUnit::Character}, {"word", TextUnit::Word},
    {"sentence", TextUnit::Sentence},   {"line", TextUnit::Line},
    {"paragraph", TextUnit::Paragraph}, {"whole", TextUnit::Whole},
};

bool isNothing(const TextItem& item) {
    return item.text.isEmpty() && item.start == -1 && item.end == -1;
}

// A piece that is what the text holds where it says it lies.
bool isPieceOf(const TextItem& item, const QString& text) {
    // The end is exclusive: "big" in "hello big world" is 6-9. The bounds are checked as well as
    // the text because mid() clamps, and an end beyond the text would otherwise pass.
    return item.start >= 0 && item.start < item.end && item.end <= text.size() &&
           item.text == text.mid(item.start, item.end - item.start);
}

QString describe(const TextItem& item) {
    return QStringLiteral("\"%1\" %2-%3").arg(item.text).arg(item.start).arg(item.end);
}

} // namespace

// The pieces a screen reader asks for by offset: every question returns, at every offset
// of a few texts, and the answers cut the text into items that follow on one another.
class TestTextItems : public QObject {
    Q_OBJECT
private slots:
    void everyOffsetIsAnswered_data();
    void everyOffsetIsAnswered();
    void answers_data();
    void answers();
};

void TestTextItems::everyOffsetIsAnswered_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextUnit>("unit");
    // No text is empty: at the end of the text the test expects a non-empty piece before it. The
    // thumb with its skin tone is four UTF-16 units but one character.
    const QList<std::pair<const char*, QString>> texts{
        {"plain", QStringLiteral("The quick fox. It ran away!")},
        {"one word", QStringLiteral("dog")},
        {"blanks only", QStringLiteral("   ")},
        {"trailing blanks", QStringLiteral("to go   ")},
        {"emoji", QString::fromUcs4(U"a \U0001F600 b \U0001F44D\U0001F3FD")},
        {"combining marks", QStringLiteral("e\u0301te\u0301 cafe\u0301")},
        {"line breaks", QStringLiteral("one\ntwo\r\n\nthree")},
        {"one character", QStringLiteral("x")},
    };
    for (const auto& [name, text] : texts) {
        for (const auto& [unitName, unit] : Units)
            QTest::addRow("%s, %s", name, unitName) << text << unit;
    }
}

void TestTextItems::everyOffsetIsAnswered() {
    QFETCH(QString, text);
    QFETCH(TextUnit, unit);
    const int size = int(text.size());
    alarm(10); // an answer that loops ends the test instead of hanging the suite

    for (int offset = 0; offset <= size; ++offset) {
        const TextItem at = TextItems::at(text, offset, unit);
        const TextItem before = TextItems::before(text, offset, unit);
        const TextItem after = TextItems::after(text, offset, unit);
        // The three descriptions go into one arg() call, which fills its places in a single pass,
        // so a place marker within one of them is left alone.
        const QString where = QStringLiteral("offset %1: at %2, before %3, after %4")
                                  .arg(offset)
                                  .arg(describe(at), describe(before), describe(after));
        // Handled before the end of the text is, because the whole text is the answer even at
        // offset size, where the other units have none.
        if (unit == TextUnit::Whole) {
            QVERIFY2(at.text == text && at.start == 0 && at.end == size, qPrintable(where));
            QVERIFY2(isNothing(before) && isNothing(after), qPrintable(where));
            continue;
        }
        if (offset == size) {
            // No item begins at the end; the last one ends there.
            QVERIFY2(isNothing(at) && isNothing(after), qPrintable(where));
            QVERIFY2(isPieceOf(before, text) && before.end == size, qPrintable(where));
            continue;
        }
        // The item at the offset holds it; the ones before and after adjoin it.
        QVERIFY2(isPieceOf(at, text) && at.start <= offset && offset < at.end, qPrintable(where));
        // Together with the adjoining checks at each offset this leaves no gap or overlap: the
        // first item starts at 0 and the last ends at size.
        if (at.start == 0)
            QVERIFY2(isNothing(before), qPrintable(where));
        else
            QVERIFY2(isPieceOf(before, text) && before.end == at.start, qPrintable(where));
        if (at.end == size)
            QVERIFY2(isNothing(after), qPrintable(where));
        else
            QVERIFY2(isPieceOf(after, text) && after.start == at.end, qPrintable(where));
        // Every offset within an item names that same item.
        const TextItem again = TextItems::at(text, at.end - 1, unit);
        QVERIFY2(again.start == at.start && again.end == at.end, qPrintable(where));
        // A character is one as the user sees it: no emoji or accent is split.
        if (unit == TextUnit::Character) {
            // Qt's own grapheme finder is the yardstick. isAtBoundary() comes first because
            // toNextBoundary() moves the finder on from at.start.
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
            graphemes.setPosition(at.start);
            QVERIFY2(graphemes.isAtBoundary() && graphemes.toNextBoundary() == at.end,
                     qPrintable(where));
        }
    }
    // Out of the text there is nothing; -1 stands for the end.
    for (int offset : {-2, size + 1}) {
        // -2 and size + 1 are the nearest offsets without a meaning, as -1 and size both stand for
        // the end.
        QVERIFY(isNothing(TextItems::at(text, offset, unit)));
        QVERIFY(isNothing(TextItems::before(text, offset, unit)));
        QVERIFY(isNothing(TextItems::after(text, offset, unit)));
    }
    const TextItem end = TextItems::before(text, -1, unit);
    const TextItem atEnd = TextItems::before(text, size, unit);
    QCOMPARE(describe(end), describe(atEnd));
    // Cancels the alarm, which would otherwise end the process during a later test.
    alarm(0);
}

void TestTextItems::answers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextUnit>("unit");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("after");
    // hello is at 0-5, big at 6-9 and world at 10-15, each end exclusive; the blanks at 5 and 9
    // are items of their own.
    const QString words = QStringLiteral("hello big world");
    QTest::newRow("word inside a word") << words << TextUnit::Word << 7 << " "
                                        << "big"
                                        << " ";
    QTest::newRow("word at its first letter") << words << TextUnit::Word << 6 << " "
                                              << "big"
                                              << " ";
    QTest::newRow("word on the blank") << words << TextUnit::Word << 5 << "hello"
                                       << " "
                                       << "big";
    QTest::newRow("word at the start") << words << TextUnit::Word << 0 << ""
                                       << "hello"
                                       << " ";
    QTest::newRow("word at the end") << words << TextUnit::Word << 15 << "world"
                                     << ""
                                     << "";
    QTest::newRow("blanks are one item") << QStringLiteral("a   b") << TextUnit::Word << 2 << "a"
                                         << "   "
                                         << "b";
    // Offset 2 is the second half of the surrogate pair at 1-3, and still the whole emoji is the
    // answer.
    QTest::newRow("emoji is one character")
        << QString::fromUcs4(U"a\U0001F600b") << TextUnit::Character << 2 << "a"
        << QString::fromUcs4(U"\U0001F600") << "b";
    // Offset 4 is the accent itself, which belongs to the e at 3.
    QTest::newRow("accent stays with its letter")
        << QStringLiteral("cafe\u0301!") << TextUnit::Character << 4 << "f"
        << "e\u0301"
        << "!";
    // The blank after a full stop goes to the sentence it follows, just as a line break in the
    // next row goes to the line it ends.
    QTest::newRow("sentences") << QStringLiteral("One. Two. Three.") << TextUnit::Sentence << 6
                               << "One. "
                               << "Two. "
                               << "Three.";
    QTest::newRow("lines") << QStringLiteral("one\ntwo\nthree") << TextUnit::Line << 5 << "one\n"
                           << "two\n"
                           << "three";
    QTest::newRow("a box of one line") << words << TextUnit::Line << 15 << words << ""
                                       << "";
}

// Just the texts are compared; an empty column stands for no item, whose offsets the other test
// checks.
void TestTextItems::answers() {
    QFETCH(QString, text);
    QFETCH(TextUnit, unit);
    QFETCH(int, offset);
    QFETCH(QString, before);
    QFETCH(QString, at);
    QFETCH(QString, after);
    QCOMPARE(TextItems::before(text, offset, unit).text, before);
    QCOMPARE(TextItems::at(text, offset, unit).text, at);
    QCOMPARE(TextItems::after(text, offset, unit).text, after);
}

QTEST_GUILESS_MAIN(TestTextItems)
#include "test_textitems.moc"
