// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "core/cards/codepoints.h"
#include "editor/typinglimit.h"
#include "printing/wraptext.h"
#include "tests/doubles/recordingprinter.h"
#include "viewer/viewertexts.h"

#include <QTest>

// Every place that counts a card text's characters counts the same ones: what a card
// holds, what the editor's boxes take, where the printed lines break and how far the
// viewer moves a short text down.
class TestCharacterCounts : public QObject {
    Q_OBJECT
private slots:
    void everyRoutineCountsTheSame_data();
    void everyRoutineCountsTheSame();
};

namespace {

constexpr int TitleLimit = 24; // what a face-title box takes

const QString Smile = QString::fromUcs4(U"\U0001F600");
const QString BoldA = QString::fromUcs4(U"\U0001D400"); // mathematical bold capital A
const QString AccentedE = QStringLiteral(u"e\u0301");
const QString GermanFlag = QString::fromUcs4(U"\U0001F1E9\U0001F1EA");

QString letters(int n, char16_t letter = u'a') {
    return QString(n, QChar(letter));
}

} // namespace

void TestCharacterCounts::everyRoutineCountsTheSame_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("kept");    // by a card, and by a card-text box
    QTest::addColumn<QString>("title");   // by a face-title box
    QTest::addColumn<int>("lineFeeds");   // the viewer puts before what the card holds
    QTest::addColumn<QString>("wrapped"); // what the card holds, printed on two lines

    QTest::newRow("a card of emoji")
        << Smile.repeated(128) << 128 << Smile.repeated(128) << Smile.repeated(24) << 0
        << Smile.repeated(64) + "\n" + Smile.repeated(64);
    QTest::newRow("more emoji than a card holds")
        << Smile.repeated(200) << 200 << Smile.repeated(128) << Smile.repeated(24) << 0
        << Smile.repeated(64) + "\n" + Smile.repeated(64);
    QTest::newRow("an emoji as character 128")
        << letters(127) + Smile + "b" << 129 << letters(127) + Smile << letters(24) << 0
        << letters(64) + "\n" + letters(63) + Smile;
    QTest::newRow("30 letters beyond the basic plane")
        << BoldA.repeated(30) << 30 << BoldA.repeated(30) << BoldA.repeated(24) << 3
        << BoldA.repeated(15) + "\n" + BoldA.repeated(15);
    QTest::newRow("31 letters beyond the basic plane")
        << BoldA.repeated(31) << 31 << BoldA.repeated(31) << BoldA.repeated(24) << 2
        << BoldA.repeated(15) + "\n" + BoldA.repeated(16);
    // 18 characters: the break goes at the first space from character 9 on.
    QTest::newRow("words after emoji")
        << Smile.repeated(6) + " a b c d e f" << 18 << Smile.repeated(6) + " a b c d e f"
        << Smile.repeated(6) + " a b c d e f" << 3 << Smile.repeated(6) + " a\nb c d e f";
    // A combining accent is a character of its own, and never parted from its letter.
    QTest::newRow("accented letters")
        << AccentedE.repeated(64) << 128 << AccentedE.repeated(64) << AccentedE.repeated(12) << 0
        << AccentedE.repeated(32) + "\n" + AccentedE.repeated(32);
    QTest::newRow("a letter that would lose its accent")
        << letters(127) + AccentedE << 129 << letters(127) << letters(24) << 0
        << letters(63) + "\n" + letters(64);
    QTest::newRow("a flag across the title's limit")
        << letters(23) + GermanFlag << 25 << letters(23) + GermanFlag << letters(23) << 3
        << letters(12) + "\n" + letters(11) + GermanFlag;
}

void TestCharacterCounts::everyRoutineCountsTheSame() {
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(QString, kept);
    QFETCH(QString, title);
    QFETCH(int, lineFeeds);
    QFETCH(QString, wrapped);

    QCOMPARE(CodePoints::count(text), points);
    QCOMPARE(withoutTrailingSpaces(storedText(text)), kept);
    QCOMPARE(fittedInput(text, typingRoom(QString(), CardTextLength)), kept);
    QCOMPARE(fittedInput(text, typingRoom(QString(), TitleLimit)), title);
    QCOMPARE(cardDisplayText(kept), QString(lineFeeds, QLatin1Char('\n')) + kept);

    RecordingPrinter printer;
    printer.characterWidth = 0.01; // two lines are narrow enough for any card text
    QString printed = kept;
    wrapText(printer, printed);
    QCOMPARE(printed, wrapped);
    QCOMPARE(static_cast<int>(printed.count(QLatin1Char('\n'))) + 1, 2);
}

QTEST_GUILESS_MAIN(TestCharacterCounts)
#include "test_charactercounts.moc"
