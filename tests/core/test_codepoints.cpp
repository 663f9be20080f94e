// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/codepoints.h"

#include <QTest>

namespace {

// Checks that CodePoints counts Unicode code points in UTF-16 text, turns a count into an offset
// and does not leave part of a combined character behind when it cuts. The two data methods fill
// rows which the test of the same base name fetches by column name, so the column names and types
// must agree on both sides. The constants here are characters made of several UTF-16 units or code
// points, and the rows build their texts from them.
const QString Clef = QString::fromUcs4(U"\U0001D11E");
// A man, a woman and a girl joined into one family picture.
const QString Family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
// Two regional indicators of two units each; the first two units alone are a valid code point but
// half a flag.
const QString GermanFlag = QString::fromUcs4(U"\U0001F1E9\U0001F1EA");
const QString ThumbsUpTanned = QString::fromUcs4(U"\U0001F44D\U0001F3FD");
const QString AccentedE = QStringLiteral(u"e\u0301");

} // namespace

class TestCodePoints : public QObject {
    Q_OBJECT
private slots:
    void countsAndCuts_data();
    void countsAndCuts();
    void characterEnds_data();
    void characterEnds();
};

void TestCodePoints::countsAndCuts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QString>("kept");  // the first `keep` code points
    QTest::addColumn<QString>("whole"); // what a cut to `keep` code points leaves
    // The two halves of Clef, D834 and DD1E, each without its partner.
    const QString lowAlone(QChar(0xDD1E));
    const QString highAlone(QChar(0xD834));
    QTest::newRow("empty") << QString() << 0 << 3 << QString() << QString();
    QTest::newRow("plain letters") << "abcd" << 4 << 2 << "ab"
                                   << "ab";
    QTest::newRow("nothing kept") << "abcd" << 4 << 0 << ""
                                  << "";
    QTest::newRow("pair counts once") << "a" + Clef + "b" << 3 << 2 << "a" + Clef << "a" + Clef;
    QTest::newRow("cut before a pair") << "a" + Clef << 2 << 1 << "a"
                                       << "a";
    // Asking for 9 of 2 code points stops at the text's end, unit 4.
    QTest::newRow("more than held") << Clef + Clef << 2 << 9 << Clef + Clef << Clef + Clef;
    QTest::newRow("lone high surrogate counts as one")
        << highAlone + "x" << 2 << 1 << highAlone << highAlone;
    QTest::newRow("lone low surrogate counts as one")
        << lowAlone + "x" << 2 << 1 << lowAlone << lowAlone;
    // One code point ends between the letter and its accent, so the whole-character cut falls back
    // to 0.
    QTest::newRow("combining accent is its own point") << AccentedE << 2 << 1 << "e"
                                                       << "";
    QTest::newRow("accent and letter kept together")
        << "a" + AccentedE + "b" << 4 << 3 << "a" + AccentedE << "a" + AccentedE;
    QTest::newRow("letter left out with its accent") << "ab" + AccentedE << 4 << 3 << "abe"
                                                     << "ab";
    QTest::newRow("two accents on one letter")
        << QStringLiteral(u"xo\u0308\u0301") << 4 << 3 << QStringLiteral(u"xo\u0308") << "x";
    // Family is 5 code points in 8 units. Four code points of the text end at unit 6, inside the
    // picture, so the cut goes back to unit 1.
    QTest::newRow("emoji sequence stays whole")
        << "a" + Family << 6 << 4 << "a" + Family.left(5) << "a";
    QTest::newRow("flag stays whole")
        << "ab" + GermanFlag << 4 << 3 << "ab" + GermanFlag.left(2) << "ab";
    QTest::newRow("skin tone stays with its emoji")
        << ThumbsUpTanned + ThumbsUpTanned << 4 << 3 << ThumbsUpTanned + ThumbsUpTanned.left(2)
        << ThumbsUpTanned;
    QTest::newRow("whole character that fits exactly")
        << "a" + Family + "b" << 7 << 6 << "a" + Family << "a" + Family;
}

void TestCodePoints::countsAndCuts() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, keep);
    QFETCH(QString, kept);
    QFETCH(QString, whole);
    QCOMPARE(CodePoints::count(text), count);
    QCOMPARE(text.left(CodePoints::offsetOf(text, keep)), kept);
    // left() returns the whole text for an offset past its end, so the offset is compared as well.
    QCOMPARE(CodePoints::offsetOf(text, keep), kept.size());
    QCOMPARE(CodePoints::cut(text, keep), whole);
    QCOMPARE(CodePoints::cutOffset(text, keep), whole.size());
}

void TestCodePoints::characterEnds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("end");
    QTest::newRow("between letters") << "abc" << 1 << 1;
    QTest::newRow("start") << "abc" << 0 << 0;
    QTest::newRow("past the end") << "abc" << 7 << 3;
    QTest::newRow("inside a pair") << "a" + Clef + "b" << 2 << 3;
    QTest::newRow("before an accent") << "x" + AccentedE + "y" << 2 << 3;
    // Unit 3 follows the man and the first joiner; the picture ends at unit 8.
    QTest::newRow("inside an emoji sequence") << Family + "z" << 3 << 8;
    QTest::newRow("accent at the very end") << "x" + AccentedE << 2 << 3;
}

// Where a cut moves back to the start of a character, characterEnd moves forward to its end, and
// an offset already on a boundary stays.
void TestCodePoints::characterEnds() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, end);
    QCOMPARE(CodePoints::characterEnd(text, offset), end);
}

QTEST_GUILESS_MAIN(TestCodePoints)
#include "test_codepoints.moc"
