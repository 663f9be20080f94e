// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "numberedset.h"
#include "printing/printcards.h"
#include "printing/sheetlayout.h"
#include "printing/wraptext.h"
#include "tests/doubles/recordingprinter.h"

#include <QTest>

#include <cmath>

using Kind = RecordingPrinter::Step::Kind;

namespace {

// The wrap tests count on this text having 57 characters: divided into 2, 3, 4 or 5 lines it gives
// the whole-number lengths 28, 19, 14 and 11. Another wording moves the breaks in every test that
// uses it.
const QString QuickFox =
    QStringLiteral("the quick brown fox jumps over the lazy dog and runs away");

// Card places are numbered from 1, and the count is set by hand so that the set holds just this
// card. The back stays empty unless given, which the test of an empty face relies on.
CardSet oneCard(const QString& front, const QString& back = QString()) {
    CardSet set;
    newCardSet(set);
    set[1].setFront(front);
    set[1].setBack(back);
    set.setCount(1);
    return set;
}

// "text@sheet/slot" for every printed text, sheets counted from 1 by the page breaks.
QStringList placements(const RecordingPrinter& printer) {
    // The steps are read in the order they were recorded, so a text belongs to the sheet reached
    // by the page breaks before it. Text wrapped into several lines gives one entry per line.
    QStringList placed;
    int sheet = 1;
    for (const auto& step : printer.steps) {
        // A break that failed leaves no step behind, so the texts after it still count as being on
        // the same sheet. The test of failing steps expects exactly this for cards 7 and 8.
        if (step.kind == Kind::NewPage)
            ++sheet;
        if (step.kind != Kind::Text)
            continue;
        // The slot is worked out from the height of the text alone. With the first card at 0.75 in
        // and cards 3 in high, a single line centred in the second card starts at 5.1 in, and (5.1
        // - 0.75) / 3 = 1.45 gives slot 1.
        const int slot = static_cast<int>(std::floor((step.y - FirstCardTop) / CardHeight));
        placed << QStringLiteral("%1@%2/%3").arg(step.text).arg(sheet).arg(slot);
    }
    return placed;
}

// Keeps the order and the repeats, so comparing the result checks the sequence of calls as well as
// their number.
QList<Kind> kindsOf(const QList<RecordingPrinter::Step>& steps) {
    QList<Kind> kinds;
    for (const auto& step : steps)
        kinds << step.kind;
    return kinds;
}

// Fails one call of one kind of step, the nth (counted from 1), and records the rest.
class FailOnce : public RecordingPrinter {
public:
    // The count runs over the whole print job, not per card or sheet. With nth 0 no call fails, as
    // the counter is raised before it is compared.
    FailOnce(Kind kind, int nth)
        : m_kind(kind)
        , m_nth(nth) {}
    // A failing call returns false without reaching the recorder, so it leaves no step and the
    // lists of steps show only what was really drawn.
    bool drawRectangle(double l, double t, double r, double b) override {
        return fails(Kind::Rectangle) ? false : RecordingPrinter::drawRectangle(l, t, r, b);
    }
    bool printText(const QString& text) override {
        return fails(Kind::Text) ? false : RecordingPrinter::printText(text);
    }

private:
    // The order of the two conditions matters: the counter moves only for calls of the chosen
    // kind, so rectangles do not use up the count for texts. Once past nth it never matches again,
    // and later calls succeed.
    bool fails(Kind kind) { return kind == m_kind && ++m_calls == m_nth; }
    Kind m_kind;
    int m_nth;
    int m_calls = 0;
};

} // namespace

class TestPrintEngine : public QObject {
    Q_OBJECT
private slots:
    void sheetsAndSlots_data();
    void sheetsAndSlots();
    void backPassUsesTheFrontPassSlots();
    void jobSetsFontAndSizeFirst_data();
    void jobSetsFontAndSizeFirst();
    void outlines_data();
    void outlines();
    void oneLineTextIsCentred_data();
    void oneLineTextIsCentred();
    void wrapExample_data();
    void wrapExample();
    void wrappedBlockIsCentred();
    void ownLineBreaksAreCentredLineByLine_data();
    void ownLineBreaksAreCentredLineByLine();
    void textTooWideAtFiveLinesTakesFive();
    void wrapWithoutSpaces_data();
    void wrapWithoutSpaces();
    void emptyFacePrintsOnlyTheOutline();
    void failingStepIsSkipped_data();
    void failingStepIsSkipped();
    void failingCardLeavesItsSlotEmpty_data();
    void failingCardLeavesItsSlotEmpty();
    void cardNumbersOutsideTheSetPrintNothing();
};

// Slots are counted from the first card of the range, not from card 1. Printing 4 to 8, card 8 is
// the fifth card: 4 / 3 gives the second sheet and 4 % 3 slot 1, hence "F8@2/1".
void TestPrintEngine::sheetsAndSlots_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<CardFace>("face");
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<int>("sheets");

    QTest::newRow("4 to 8") << 4 << 8 << CardFace::Front
                            << QStringList{"F4@1/0", "F5@1/1", "F6@1/2", "F7@2/0", "F8@2/1"} << 2;
    QTest::newRow("4 to 8, backs")
        << 4 << 8 << CardFace::Back << QStringList{"B4@1/0", "B5@1/1", "B6@1/2", "B7@2/0", "B8@2/1"}
        << 2;
    QTest::newRow("5 to 5") << 5 << 5 << CardFace::Front << QStringList{"F5@1/0"} << 1;
    QTest::newRow("1 to 7") << 1 << 7 << CardFace::Front
                            << QStringList{"F1@1/0", "F2@1/1", "F3@1/2", "F4@2/0",
                                           "F5@2/1", "F6@2/2", "F7@3/0"}
                            << 3;
    QTest::newRow("2 to 3") << 2 << 3 << CardFace::Front << QStringList{"F2@1/0", "F3@1/1"} << 1;
    QTest::newRow("1 to 6 fills two sheets")
        << 1 << 6 << CardFace::Front
        << QStringList{"F1@1/0", "F2@1/1", "F3@1/2", "F4@2/0", "F5@2/1", "F6@2/2"} << 2;
    // An empty range prints no sheet, yet the test still expects the document to be ended once.
    QTest::newRow("first greater than last") << 6 << 5 << CardFace::Front << QStringList{} << 0;
}

// Each sheet, the last and partly filled one included, must be closed by exactly one page break,
// and each card must have one border. Cards 1 to 6 therefore give two breaks and no empty third
// sheet.
void TestPrintEngine::sheetsAndSlots() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(CardFace, face);
    QFETCH(QStringList, placed);
    QFETCH(int, sheets);

    const CardSet set = numberedSet();
    RecordingPrinter printer;
    printCardRange(printer, set, QString(), first, last, face, OutlineStyle::CompleteBorders);

    QCOMPARE(placements(printer), placed);
    QCOMPARE(printer.stepsOf(Kind::NewPage).size(), sheets);
    QCOMPARE(printer.stepsOf(Kind::Rectangle).size(), placed.size());
    // The document ends right after the last sheet's page break, with nothing between.
    QCOMPARE(printer.steps.constLast().kind, Kind::EndDocument);
    // With no sheets the step before the end is the font size, so the check for a page break holds
    // only when something was printed.
    if (sheets > 0)
        QCOMPARE(printer.steps.at(printer.steps.size() - 2).kind, Kind::NewPage);
    QCOMPARE(printer.stepsOf(Kind::EndDocument).size(), 1);
}

// Both passes must use the same places, or fronts and backs would not meet on the two sides of a
// sheet. The range starts at card 4 and covers two sheets, so a slot taken from the card number or
// lost at a page break would show.
void TestPrintEngine::backPassUsesTheFrontPassSlots() {
    const CardSet set = numberedSet();
    for (OutlineStyle style : {OutlineStyle::CompleteBorders, OutlineStyle::CornersOnly}) {
        RecordingPrinter fronts;
        RecordingPrinter backs;
        printCardRange(fronts, set, QString(), 4, 8, CardFace::Front, style);
        printCardRange(backs, set, QString(), 4, 8, CardFace::Back, style);

        // Compared before the loop, which indexes both lists with the same number and would
        // otherwise run past the shorter one.
        QCOMPARE(backs.steps.size(), fronts.steps.size());
        for (qsizetype i = 0; i < fronts.steps.size(); ++i) {
            const auto& front = fronts.steps.at(i);
            const auto& back = backs.steps.at(i);
            QCOMPARE(back.kind, front.kind);
            QCOMPARE(back.x, front.x);
            QCOMPARE(back.y, front.y);
            QCOMPARE(back.x2, front.x2);
            QCOMPARE(back.y2, front.y2);
            // Only the letter may differ. "F4" and "B4" have the same length, so the centred texts
            // start at the same x and the comparisons above can be exact for text steps too.
            if (front.kind == Kind::Text)
                QCOMPARE(back.text,
                         QString(front.text).replace(QLatin1Char('F'), QLatin1Char('B')));
        }
    }
}

// An empty font name means that no font step is made at all, rather than one with an empty name.
// The size is set in both cases.
void TestPrintEngine::jobSetsFontAndSizeFirst_data() {
    QTest::addColumn<QString>("cardFont");
    QTest::addColumn<QList<Kind>>("setup");

    QTest::newRow("no font chosen keeps the printer's font")
        << QString() << QList<Kind>{Kind::FontSize};
    QTest::newRow("chosen font") << QStringLiteral("Liberation Serif")
                                 << QList<Kind>{Kind::FontName, Kind::FontSize};
}

// The font has to be set before the first card, because measuring and centring depend on it. The
// counts show that it is set once for the job and not again for the second card.
void TestPrintEngine::jobSetsFontAndSizeFirst() {
    QFETCH(QString, cardFont);
    QFETCH(QList<Kind>, setup);

    RecordingPrinter printer;
    printCardRange(printer, numberedSet(), cardFont, 1, 2, CardFace::Front,
                   OutlineStyle::CompleteBorders);

    QCOMPARE(kindsOf(printer.steps.mid(0, setup.size())), setup);
    QCOMPARE_EQ(printer.stepsOf(Kind::FontName).size(), (cardFont.isEmpty() ? 0 : 1));
    if (!cardFont.isEmpty())
        QCOMPARE(printer.stepsOf(Kind::FontName).constFirst().text, cardFont);
    QCOMPARE(printer.stepsOf(Kind::FontSize).size(), 1);
    // The recorder keeps the size given to the printer, so a changed print size has to be changed
    // here as well.
    QCOMPARE(printer.stepsOf(Kind::FontSize).constFirst().value, 20.0);
}

// A pen of 0 marks the rows where no pen width is set, and the test then skips that check. The
// order in each list counts: the outline comes before the text, and the pen width before the
// outline it applies to.
void TestPrintEngine::outlines_data() {
    QTest::addColumn<OutlineStyle>("style");
    QTest::addColumn<QList<Kind>>("drawn"); // pen, outline and text steps of the card
    QTest::addColumn<int>("pen");

    QTest::newRow("no outlines") << OutlineStyle::NoOutlines
                                 << QList<Kind>{Kind::Position, Kind::Text} << 0;
    QTest::newRow("complete borders")
        << OutlineStyle::CompleteBorders
        << QList<Kind>{Kind::PenWidth, Kind::Rectangle, Kind::Position, Kind::Text} << 5;
    QTest::newRow("corners only") << OutlineStyle::CornersOnly
                                  << QList<Kind>{Kind::PenWidth, Kind::Dot, Kind::Dot,
                                                 Kind::Dot,      Kind::Dot, Kind::Position,
                                                 Kind::Text}
                                  << 15;
    // A style that is none of the known values must fall back to plain text and not draw something
    // half done.
    QTest::newRow("a value outside the three: no outlines")
        << static_cast<OutlineStyle>(7) << QList<Kind>{Kind::Position, Kind::Text} << 0;
}

void TestPrintEngine::outlines() {
    QFETCH(OutlineStyle, style);
    QFETCH(QList<Kind>, drawn);
    QFETCH(int, pen);

    RecordingPrinter printer;
    printer.pageWidth = 7.99; // A4's printable width: the card is centred on 3.995 in
    printCardRange(printer, oneCard(QStringLiteral("cat")), QString(), 1, 1, CardFace::Front,
                   style);

    // Steps that belong to the job or the sheet are dropped, leaving those of the single card. No
    // font is chosen, so there is no font name step to drop.
    QList<Kind> kinds;
    for (const auto& step : printer.steps) {
        if (step.kind != Kind::FontSize && step.kind != Kind::NewPage &&
            step.kind != Kind::EndDocument)
            kinds << step.kind;
    }
    QCOMPARE(kinds, drawn);

    // The card is 5 in wide around the middle of the page, so here it runs from 1.495 to 6.495 in.
    // The odd page width shows that the position follows the printer's page and is not fixed.
    const double left = 3.995 - 2.5, right = 3.995 + 2.5, top = 0.75, bottom = 3.75;
    if (pen != 0)
        QCOMPARE(printer.stepsOf(Kind::PenWidth).constFirst().value, double(pen));
    for (const auto& rectangle : printer.stepsOf(Kind::Rectangle)) {
        QCOMPARE(rectangle.x, left);
        QCOMPARE(rectangle.y, top);
        QCOMPARE(rectangle.x2, right);
        QCOMPARE(rectangle.y2, bottom);
    }
    const auto dots = printer.stepsOf(Kind::Dot);
    if (!dots.isEmpty()) {
        // The dots are expected row by row: top left, top right, bottom left, bottom right. The
        // earlier comparison of the kinds stops the test if there are more than four, so the index
        // stays within this list.
        const QList<QPointF> corners{{left, top}, {right, top}, {left, bottom}, {right, bottom}};
        for (qsizetype i = 0; i < dots.size(); ++i)
            QCOMPARE(QPointF(dots.at(i).x, dots.at(i).y), corners.at(i));
    }
}

// Only spaces at the end are cut off; those in front are kept and count in the width. "  dog" is
// five characters or 0.625 in wide and starts at 4 - 0.3125 = 3.6875 in.
void TestPrintEngine::oneLineTextIsCentred_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printed");

    QTest::newRow("short word") << QStringLiteral("cat") << QStringLiteral("cat");
    QTest::newRow("trailing spaces are not part of the text")
        << QStringLiteral("  dog      ") << QStringLiteral("  dog");
    // 38 characters are 4.75 in, inside the card less its margin.
    QTest::newRow("widest that fits on one line")
        << QString(38, QLatin1Char('m')) << QString(38, QLatin1Char('m'));
}

void TestPrintEngine::oneLineTextIsCentred() {
    QFETCH(QString, stored);
    QFETCH(QString, printed);

    const CardSet set = numberedSet();
    CardSet withText = set;
    // The text goes on the middle one of three cards, so the vertical position is checked away
    // from the top of the page. Cards 1 and 3 keep their one-line texts, which makes the second
    // recorded text the one of card 2.
    withText[2].setFront(stored);
    RecordingPrinter printer;
    printCardRange(printer, withText, QString(), 1, 3, CardFace::Front,
                   OutlineStyle::CompleteBorders);

    const auto texts = printer.stepsOf(Kind::Text);
    QCOMPARE(texts.size(), 3);
    const auto& text = texts.at(1); // slot 1: the card spans 3.75 to 6.75 in
    QCOMPARE(text.text, printed);
    // Measured on the printed text, not the stored one: if the spaces at the end were counted, the
    // word would sit too far to the left.
    const double width = double(printed.size()) * printer.characterWidth;
    QCOMPARE(text.x, 4.0 - width / 2);
    QCOMPARE(text.y, 5.25 - printer.lineHeight / 2);
}

// L is the length divided by the number of lines, rounded down. Each break replaces the first
// space at or after a multiple of L: for two lines, character 28 lies in "over", so the space at
// 31 is taken. For five lines, 44 is itself a space and is used.
void TestPrintEngine::wrapExample_data() {
    QTest::addColumn<double>("characterWidth");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("wrapped");

    // The widest line of each attempt decides how many lines are taken; the character
    // width picks the attempt.
    QTest::newRow("2 lines, L 28") << 0.125 << 2
                                   << QStringLiteral("the quick brown fox jumps over\n"
                                                     "the lazy dog and runs away");
    QTest::newRow("3 lines, L 19") << 0.2 << 3
                                   << QStringLiteral("the quick brown fox\n"
                                                     "jumps over the lazy\n"
                                                     "dog and runs away");
    QTest::newRow("4 lines, L 14") << 0.3 << 4
                                   << QStringLiteral("the quick brown\n"
                                                     "fox jumps over\n"
                                                     "the lazy dog\n"
                                                     "and runs away");
    QTest::newRow("5 lines, L 11") << 0.33 << 5
                                   << QStringLiteral("the quick brown\n"
                                                     "fox jumps\n"
                                                     "over the\n"
                                                     "lazy dog\n"
                                                     "and runs away");
}

// At 0.2 in a character, two lines would be 30 characters or 6 in wide, so three are tried, whose
// widest line is 3.8 in. At 0.33 in the widest line is 4.95 in with four lines and with five, and
// five is the last attempt.
void TestPrintEngine::wrapExample() {
    QFETCH(double, characterWidth);
    QFETCH(int, lines);
    QFETCH(QString, wrapped);

    RecordingPrinter printer;
    printer.characterWidth = characterWidth;
    QString text = QuickFox;
    QCOMPARE(text.size(), 57);
    // The text is changed in place: breaks are written into the string that was passed in, so the
    // test works on a copy of the shared example.
    wrapText(printer, text);
    QCOMPARE(text, wrapped);
    QCOMPARE(static_cast<int>(text.count(LineBreak)) + 1, lines);
    QVERIFY(printer.steps.isEmpty()); // measuring only
}

// Each line is centred by its own width while the block is centred as a whole. The first line, 19
// characters or 3.8 in, starts at 2.1 in, the last, 17 characters, at 2.3 in, and the block begins
// at 1.8 in.
void TestPrintEngine::wrappedBlockIsCentred() {
    RecordingPrinter printer;
    printer.characterWidth = 0.2; // three lines
    printCardRange(printer, oneCard(QuickFox), QString(), 1, 1, CardFace::Front,
                   OutlineStyle::NoOutlines);

    const auto texts = printer.stepsOf(Kind::Text);
    const QStringList lines{"the quick brown fox", "jumps over the lazy", "dog and runs away"};
    QCOMPARE(texts.size(), lines.size());
    // The block of three 0.3 in lines is centred on the middle of the card, 2.25 in down.
    const double blockTop = 2.25 - 3 * 0.3 / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(texts.at(i).text, lines.at(i));
        QCOMPARE(texts.at(i).x, 4.0 - double(lines.at(i).size()) * 0.2 / 2);
        QCOMPARE(texts.at(i).y, blockTop + double(i) * 0.3);
    }
}

// When a text with its own breaks is wrapped, L is taken from the whole text, breaks included. The
// last row has 46 characters, so two lines give 23, which is the space after "fox"; the user's
// break after "Hi" stays, and three lines result.
void TestPrintEngine::ownLineBreaksAreCentredLineByLine_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line wide enough") << QStringLiteral("der Hund\nthe dog, a friend")
                                          << QStringList{"der Hund", "the dog, a friend"};
    QTest::newRow("empty line between")
        << QStringLiteral("top\n\nbottom line") << QStringList{"top", "", "bottom line"};
    // A line of 43 characters is too wide for the card: it is wrapped as well.
    QTest::newRow("wrapped") << QStringLiteral("Hi\nthe quick brown fox jumps over the lazy dog")
                             << QStringList{"Hi", "the quick brown fox", "jumps over the lazy dog"};
}

void TestPrintEngine::ownLineBreaksAreCentredLineByLine() {
    QFETCH(QString, stored);
    QFETCH(QStringList, lines);
    RecordingPrinter printer;
    printCardRange(printer, oneCard(stored), QString(), 1, 1, CardFace::Front,
                   OutlineStyle::NoOutlines);

    QStringList printed;
    for (const auto& step : printer.stepsOf(Kind::Text))
        printed << step.text;
    // The full list is still needed below, since the empty line counts in the height of the block
    // and in the row numbers of the lines after it.
    QStringList shown = lines;
    shown.removeAll(QString()); // an empty line keeps its place but prints nothing
    QCOMPARE(printed, shown);
    // The block is centred on the middle of the card, 2.25 in down; each line across the
    // card's middle, 4 in from the left.
    const double blockTop = 2.25 - double(lines.size()) * 0.3 / 2;
    const auto texts = printer.stepsOf(Kind::Text);
    for (const auto& text : texts) {
        // The row is found by the text, so the lines of one data row must differ from each other.
        // In "top", "", "bottom line" the last has row 2 and starts at 1.8 + 0.6 = 2.4 in.
        const qsizetype row = lines.indexOf(text.text);
        QCOMPARE(text.x, 4.0 - double(text.text.size()) * printer.characterWidth / 2);
        QCOMPARE(text.y, blockTop + double(row) * 0.3);
    }
}

// Wrapping stops at five lines even when none of the attempts fits, and the text is printed rather
// than dropped or shortened. The first line then starts at 0.25 in, while the card itself begins
// at 1.5 in.
void TestPrintEngine::textTooWideAtFiveLinesTakesFive() {
    RecordingPrinter printer;
    printer.characterWidth = 0.5; // the widest of five lines is 7.5 in
    printCardRange(printer, oneCard(QuickFox), QString(), 1, 1, CardFace::Front,
                   OutlineStyle::CompleteBorders);

    const auto texts = printer.stepsOf(Kind::Text);
    QCOMPARE(texts.size(), 5);
    QCOMPARE(texts.at(0).text, QStringLiteral("the quick brown"));
    QCOMPARE(texts.at(4).text, QStringLiteral("and runs away"));
    QCOMPARE(texts.at(0).y, 2.25 - 5 * 0.3 / 2);
    // It runs over the border on both sides, still centred.
    QCOMPARE(texts.at(0).x, 4.0 - 15 * 0.5 / 2);
}

// Where no space follows the wanted position, the text is cut right after that character, without
// a hyphen and without losing a letter. The character width again decides which attempt is kept:
// 60 letters at 0.3 in are too wide in three lines of 20, but fit in four of 15.
void TestPrintEngine::wrapWithoutSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("characterWidth");
    QTest::addColumn<QString>("wrapped");
    QTest::addColumn<int>("lines");

    const QString x30(30, QLatin1Char('x'));
    QTest::newRow("one long word is cut in the middle")
        << x30 + x30 << 0.125 << x30 + "\n" + x30 << 2;
    QTest::newRow("three cuts at the character counts")
        << x30 + x30 << 0.3
        << QString(15, 'x') + "\n" + QString(15, 'x') + "\n" + QString(15, 'x') + "\n" +
               QString(15, 'x')
        << 4;
    // The first break finds its space; the second finds none after character 40.
    QTest::newRow("space only in the first part")
        << QString(22, 'a') + " " + QString(37, 'b') << 0.2
        << QString(22, 'a') + "\n" + QString(17, 'b') + "\n" + QString(20, 'b') << 3;
    // Position 40 falls inside an earlier line: that line is cut, nothing is lost.
    QTest::newRow("cut before an earlier break")
        << QString(44, 'a') + " " + QString(15, 'b') << 0.115
        << QString(40, 'a') + "\n" + QString(4, 'a') + "\n" + QString(15, 'b') << 3;
    // Three cuts would make a line empty: the one right after the break at the space
    // is left out, and the text takes three lines.
    QTest::newRow("no cut next to an existing break")
        << QString(44, 'a') + " " + QString(15, 'b') << 0.15
        << QString(30, 'a') + "\n" + QString(14, 'a') + "\n" + QString(15, 'b') << 3;
    // Lengths count characters: an emoji is one, and a cut never falls inside one.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // The text has 41 characters, so three lines give L 13 and cuts after characters 13 and 26:
    // the "a" with 12 emoji, 13 emoji, and the 15 left over. Each emoji takes two units in a
    // QString, so counting those would put the cuts elsewhere.
    QTest::newRow("characters beyond the basic plane count once")
        << "a" + smile.repeated(40) << 0.25
        << "a" + smile.repeated(12) + "\n" + smile.repeated(13) + "\n" + smile.repeated(15) << 3;
    // A letter and a combining accent, two code points shown as one. The text has 60 of them, so
    // the cut after 30 would fall between the two; it moves behind the accent, which gives lines
    // of 31 and 29.
    const QString accented = QStringLiteral(u"e\u0301");
    QTest::newRow("an accent stays with its letter")
        << QString(29, 'x') + accented + QString(29, 'x') << 0.125
        << QString(29, 'x') + accented + "\n" + QString(29, 'x') << 2;
    QTest::newRow("a single character cannot be cut")
        << QStringLiteral("W") << 6.0 << QStringLiteral("W") << 1;
}

void TestPrintEngine::wrapWithoutSpaces() {
    QFETCH(QString, text);
    QFETCH(double, characterWidth);
    QFETCH(QString, wrapped);
    QFETCH(int, lines);

    RecordingPrinter printer;
    printer.characterWidth = characterWidth;
    wrapText(printer, text);
    QCOMPARE(text, wrapped);
    // The number of lines can be lower than the attempt that produced it, as in the row where a
    // cut is left out: four lines were tried and three came out.
    QCOMPARE(static_cast<int>(text.count(LineBreak)) + 1, lines);
}

// An empty face still takes its slot and its sheet. If it were skipped, the cards after it would
// move up and no longer match their other sides.
void TestPrintEngine::emptyFacePrintsOnlyTheOutline() {
    RecordingPrinter printer;
    printCardRange(printer, oneCard(QStringLiteral("has a front")), QString(), 1, 1, CardFace::Back,
                   OutlineStyle::CompleteBorders);

    QCOMPARE(printer.stepsOf(Kind::Rectangle).size(), 1);
    QVERIFY(printer.stepsOf(Kind::Text).isEmpty());
    QCOMPARE(printer.stepsOf(Kind::NewPage).size(), 1);
}

// The kinds listed here concern the job or the sheet and not a single card, so no card may be lost
// when one of them fails.
void TestPrintEngine::failingStepIsSkipped_data() {
    QTest::addColumn<Kind>("failing");
    QTest::addColumn<QStringList>("placed");

    const QStringList all{"F4@1/0", "F5@1/1", "F6@1/2", "F7@2/0", "F8@2/1"};
    QTest::newRow("font name") << Kind::FontName << all;
    QTest::newRow("font size") << Kind::FontSize << all;
    QTest::newRow("end of document") << Kind::EndDocument << all;
    // Without page breaks every sheet lands on the same page, still slot by slot.
    QTest::newRow("new page") << Kind::NewPage
                              << QStringList{"F4@1/0", "F5@1/1", "F6@1/2", "F7@1/0", "F8@1/1"};
}

void TestPrintEngine::failingStepIsSkipped() {
    QFETCH(Kind, failing);
    QFETCH(QStringList, placed);

    RecordingPrinter printer;
    // Unlike FailOnce, this makes every call of the kind fail, which is why the counts below
    // expect none of them at all.
    printer.failing = {failing};
    // A font must be named here, or there would be no font name step to fail in the first row.
    printCardRange(printer, numberedSet(), QStringLiteral("Liberation Sans"), 4, 8, CardFace::Front,
                   OutlineStyle::CompleteBorders);

    QCOMPARE(placements(printer), placed);
    // Every other step still ran: two page breaks and the end of the document.
    QCOMPARE(printer.stepsOf(Kind::NewPage).size(), failing == Kind::NewPage ? 0 : 2);
    QCOMPARE(printer.stepsOf(Kind::EndDocument).size(), failing == Kind::EndDocument ? 0 : 1);
    QCOMPARE(printer.stepsOf(Kind::FontSize).size(), failing == Kind::FontSize ? 0 : 1);
}

// The failing call is counted from the start of the range at card 4: the second rectangle belongs
// to card 5 and the third text to card 6. This holds because each of these cards has one border
// and one line of text.
void TestPrintEngine::failingCardLeavesItsSlotEmpty_data() {
    QTest::addColumn<Kind>("failing");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QStringList>("placed");

    QTest::newRow("outline of card 5")
        << Kind::Rectangle << 2 << QStringList{"F4@1/0", "F6@1/2", "F7@2/0", "F8@2/1"};
    QTest::newRow("text of card 6")
        << Kind::Text << 3 << QStringList{"F4@1/0", "F5@1/1", "F7@2/0", "F8@2/1"};
}

// A card whose outline fails loses its text as well, but the next card does not move into its
// place: without card 5, card 6 is still in slot 2. The page breaks and the end of the document
// are not affected.
void TestPrintEngine::failingCardLeavesItsSlotEmpty() {
    QFETCH(Kind, failing);
    QFETCH(int, nth);
    QFETCH(QStringList, placed);

    FailOnce printer(failing, nth);
    printCardRange(printer, numberedSet(), QString(), 4, 8, CardFace::Front,
                   OutlineStyle::CompleteBorders);

    QCOMPARE(placements(printer), placed);
    QCOMPARE(printer.stepsOf(Kind::NewPage).size(), 2);
    QCOMPARE(printer.steps.constLast().kind, Kind::EndDocument);
}

// The range begins at the highest card number and goes two beyond it. Those two must be passed
// over before anything is drawn, so there is one border and one sheet and not three borders.
void TestPrintEngine::cardNumbersOutsideTheSetPrintNothing() {
    CardSet set = numberedSet();
    set[MaxCards].setFront(QStringLiteral("last place"));
    RecordingPrinter printer;
    printCardRange(printer, set, QString(), MaxCards, MaxCards + 2, CardFace::Front,
                   OutlineStyle::CompleteBorders);

    QCOMPARE(placements(printer), QStringList{"last place@1/0"});
    QCOMPARE(printer.stepsOf(Kind::Rectangle).size(), 1);
    QCOMPARE(printer.stepsOf(Kind::NewPage).size(), 1);
}

// No GUI application is started, so these tests need no display or fonts; the widths come from the
// recorder and not from font metrics.
QTEST_GUILESS_MAIN(TestPrintEngine)
#include "test_printengine.moc"
