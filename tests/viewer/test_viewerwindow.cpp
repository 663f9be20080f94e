// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/helpcontrols.h"
#include "tests/support/controls.h"
#include "tests/support/filedrop.h"
#include "tests/support/testfiles.h"
#include "tests/support/testprogram.h"
#include "viewer/carddisplay.h"
#include "viewer/viewercontrols.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionsdialog.h"

#include "core/files/cardsetfile.h"
#include "shell/twips.h"

#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The text as the label holds it, with the line feeds the viewer puts before short texts, so
// expected values are built as lineFeeds(n) + text. How the text is painted, broken or made
// smaller does not show here.
QString displayOf(QWidget* viewer) {
    return labelText(viewer, ViewerControls::Card);
}
// Zero gives an empty string, which is what a text of 91 characters or more has before it.
QString lineFeeds(int n) {
    return QString(n, QLatin1Char('\n'));
}

// Reads the Window role of the label's palette and not the painted pixels; the display fills
// itself with that role because its autoFillBackground is on, which layout() checks.
QColor displayBackground(QWidget* viewer) {
    return child<QLabel>(viewer, ViewerControls::Card)->palette().color(QPalette::Window);
}

// A button that is not found counts as not enabled, so the name passed must be one the viewer uses
// for !enabled(...) to say anything about the button's state.
bool enabled(QWidget* viewer, const char* name) {
    auto* button = child<QPushButton>(viewer, name);
    return button && button->isEnabled();
}

// The display's background when a viewer opens. With colour changes on, steps alternate between it
// and the palette's Base colour.
const QColor LightGrey(224, 224, 224);

// The viewer opened on a set of one card whose front reads text.
ViewerWindow* openOnFront(TestProgram& program, const QString& text) {
    // Cards are numbered from 1. The text goes in before the window opens, so the first card the
    // viewer puts on view already carries it.
    program.cards()[1].setFront(text);
    return program.openViewer();
}

// Writes a card-set file of count cards "verbum i" / "logos i" under Latin and Greek.
bool writeLatinSet(const QString& path, int count) {
    // The set is local to this function: the program under test gets to know these cards through
    // the file alone, so finding "verbum" or "Latin" in the viewer proves that the file was
    // loaded.
    CardSet set;
    set.header().setFront(QStringLiteral("Latin"));
    set.header().setBack(QStringLiteral("Greek"));
    // The count comes before the loop because it makes the cards 1 to count that the loop then
    // fills.
    set.setCount(count);
    for (int card = 1; card <= count; ++card) {
        set[card].setFront(QStringLiteral("verbum %1").arg(card));
        set[card].setBack(QStringLiteral("logos %1").arg(card));
    }
    // The write result is reduced to its ok flag, which callers must check: a test going on
    // without the file would see a failed load instead of the one it is about.
    return writeCardSetFile(path, set).ok;
}

// What a word-wrapping label with the display's font, colours, frame, alignment and
// text paints.
QImage likeALabel(const QLabel& display) {
    // An ordinary QLabel, never shown: grab() renders it all the same. The settings that shape the
    // picture are copied from the display, so what can still differ is the way the two paint their
    // text.
    QLabel label;
    // QLabel's default format guesses whether a text is markup, and would paint the "<b>x</b>" of
    // one of the rows as a bold x instead of as the characters typed.
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setFont(display.font());
    label.setPalette(display.palette());
    label.setAutoFillBackground(true);
    label.setFrameStyle(display.frameStyle());
    label.setLineWidth(display.lineWidth());
    label.setAlignment(display.alignment());
    // The width decides where lines wrap, and images of different sizes never compare equal, so
    // the size has to be the display's exactly.
    label.resize(display.size());
    label.setText(display.text());
    return label.grab().toImage();
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot named X_data fills the table
// whose rows X is then run with, one call a row. The class has no members: each test makes its own
// program or display, so none depends on what an earlier one left behind. Most follow one pattern:
// set up cards, settings and queued answers, open the viewer, click, then compare labels, focus
// and questions asked.
class TestViewerWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheFirstCard();
    void layout();
    void labelsFollowTheSettings_data();
    void labelsFollowTheSettings();
    void displayPutsLineFeedsBeforeShortTexts_data();
    void displayPutsLineFeedsBeforeShortTexts();
    void wordTooLongForALineIsBrokenNotCut();
    void displayPaintsWhatALabelWould_data();
    void displayPaintsWhatALabelWould();
    void displayReadsInTheTextsOwnDirection_data();
    void displayReadsInTheTextsOwnDirection();
    void textTooLongIsDrawnSmallerToFit_data();
    void textTooLongIsDrawnSmallerToFit();
    void textIsNeverDrawnBelowEightPoints();
    void steppingAndFocus();
    void flipAtTheLastCardFocusesStartOver();
    void returnPressesTheFocusedButton();
    void tabOrder();
    void backgroundAlternatesOnSteps();
    void cardFontReplacesTheFaceOnly();
    void loadSetReplacesTheSetAndStartsOver();
    void cancelledLoadStartsOverOnTheSameSet();
    void failedLoadIsToldAndKeepsTheSet();
    void droppedFileLoadsAndStartsOver();
    void droppedFileOfNoTextIsRefused();
    void helpBoxLeavesTheDrillWhereItWas();
    void quitShowsTheStartWindowAndReopeningStartsAfresh();
    void setWithoutCardsShowsAnEmptyDisplay();
};

// The state of a viewer opened with the settings a run has when no settings file was found:
// forward order, front first, grey background. TestProgram's default titles English and German
// give the names of the faces.
void TestViewerWindow::opensOnTheFirstCard() {
    TestProgram program(12);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // Opening the viewer hides the start window, and Quit brings it back, which
    // quitShowsTheStartWindowAndReopeningStartsAfresh checks.
    QVERIFY(!program.startWindow().isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Mnemo Cards"));
    QCOMPARE(labelText(viewer, ViewerControls::CardCountLabel), QStringLiteral("Total Cards: 12"));
    QCOMPARE(labelText(viewer, ViewerControls::CardOrderLabel),
             QStringLiteral("Sequential Forward"));
    QCOMPARE(labelText(viewer, ViewerControls::FaceOrderLabel),
             QStringLiteral("English first, then German"));
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 1"));
    QCOMPARE(labelText(viewer, ViewerControls::FaceLabel), QStringLiteral("English face"));
    // "front 1" has 7 characters. Texts of up to 30 get three line feeds before them, so the same
    // lineFeeds(3) stands before the other short texts of these tests.
    QCOMPARE(displayOf(viewer), lineFeeds(3) + QStringLiteral("front 1"));
    QVERIFY(enabled(viewer, ViewerControls::NextCard));
    QVERIFY(!enabled(viewer, ViewerControls::PreviousCard));
    QCOMPARE(focusName(), QLatin1String(ViewerControls::FlipCard));
    QCOMPARE(displayBackground(viewer), LightGrey);
    // On the grey background the text is plain black. On the palette's Base colour it takes the
    // palette's Text colour, as backgroundAlternatesOnSteps checks.
    QCOMPARE(child<QLabel>(viewer, ViewerControls::Card)->palette().color(QPalette::WindowText),
             QColor(Qt::black));

    // The number shown is the card's place in the set.
    for (int i = 0; i < 6; ++i)
        QVERIFY(click(viewer, ViewerControls::NextCard));
    // Six steps forward from card 1 lead to card 7, one card a step, each with its front on view.
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 7"));
    QCOMPARE(labelText(viewer, ViewerControls::FaceLabel), QStringLiteral("English face"));
    // Neither opening the viewer nor stepping through cards puts a question or message to the
    // user.
    QVERIFY(program.platform.asked.isEmpty());
}

// Positions and sizes are given in twips and turned into pixels by Twips::rect. geometry() is
// relative to the parent widget, so moving a control into another container would change these
// values even if it stayed at the same place on the screen.
void TestViewerWindow::layout() {
    TestProgram program(3);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QCOMPARE(child(viewer, ViewerControls::Card)->geometry(), Twips::rect(600, 1200, 4584, 2412));
    QCOMPARE(child(viewer, ViewerControls::FlipCard)->geometry(),
             Twips::rect(2280, 3720, 972, 372));
    QCOMPARE(child(viewer, ViewerControls::FaceLabel)->geometry(),
             Twips::rect(3600, 840, 1572, 252));
    // alignment() combines a horizontal and a vertical flag, so one flag is tested with & here;
    // comparing for equality would tie the test to the vertical one too.
    QVERIFY(child<QLabel>(viewer, ViewerControls::FaceLabel)->alignment() & Qt::AlignRight);
    QVERIFY(child<QLabel>(viewer, ViewerControls::Card)->wordWrap());
    QVERIFY(child<QLabel>(viewer, ViewerControls::Card)->alignment() & Qt::AlignHCenter);
    QVERIFY(child<QLabel>(viewer, ViewerControls::Card)->autoFillBackground());
    QCOMPARE(child<QLabel>(viewer, ViewerControls::Card)->frameShape(), QFrame::Box);
    // A sizable border.
    QCOMPARE_NE(viewer->minimumSize(), viewer->maximumSize());

    const QFont font = child<QLabel>(viewer, ViewerControls::Card)->font();
    // family() returns the name that was asked for and not the font the system found for it, so
    // this holds on a machine without that font.
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.pointSizeF(), 13.8);
    QVERIFY(font.bold());

    // captions and names are paired by index. A new button needs an entry at the same place in
    // both lists and a higher bound in the loop below.
    const QStringList captions{"Prev.", "Next Card", "Flip Card", "Start Over", "Quit"};
    const char* names[] = {ViewerControls::PreviousCard, ViewerControls::NextCard,
                           ViewerControls::FlipCard, ViewerControls::StartOver,
                           ViewerControls::Quit};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(child<QPushButton>(viewer, names[i])->text(), captions[i]);

    // Load Set and Options sit on the menu bar itself; Help holds the four topics. The
    // Speech menu comes in before Help.
    QStringList bar;
    // Joining object name and text checks three things in one comparison: which menus there are,
    // their order, and their captions with the & that marks the access key.
    for (QAction* action : viewer->menuBar()->actions())
        bar << action->objectName() + QLatin1Char('=') + action->text();
    QCOMPARE(bar, (QStringList{"mnuLoad=&Load Set", "mnuOpt=&Options", "mnuSpeech=&Speech",
                               "mnuHelp=&Help"}));
    // An action with a menu would open that menu when clicked. Load Set has none, so triggering it
    // starts the loading itself.
    QVERIFY(!child<QAction>(viewer, ViewerControls::LoadSetItem)->menu());
    for (const char* topic :
         {HelpControls::EnteringCardsItem, HelpControls::InternationalCharactersItem,
          HelpControls::ViewingCardsItem, HelpControls::PrintingCardsItem})
        QVERIFY(child<QAction>(viewer, topic));
}

// order and faceOrder are numbers that the test casts to the enums. Orders 1 to 4 are shown as
// forward, backward, random repeating and random non-repeating; face order 1 shows the front first
// and 2 the back. The set has four cards in each row.
void TestViewerWindow::labelsFollowTheSettings_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("faceOrder");
    QTest::addColumn<QString>("backTitle");
    QTest::addColumn<QString>("orderLabel");
    QTest::addColumn<QString>("faceOrderLabel");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("display");

    QTest::newRow("forward, front first") << 1 << 1 << "German"
                                          << "Sequential Forward"
                                          << "English first, then German"
                                          << "Card Number: 1"
                                          << "English face"
                                          << "front 1";
    // Backward order begins at the last of the four cards, and with the back first the title
    // German leads both the order label and the face label.
    QTest::newRow("backward, back first") << 2 << 2 << "German"
                                          << "Sequential Backward"
                                          << "German first, then English"
                                          << "Card Number: 4"
                                          << "German face"
                                          << "back 4";
    // Two start-overs when the window opens: the draws 0.0 (card 1) and 0.25 (card 2).
    QTest::newRow("random repeating") << 3 << 1 << "German"
                                      << "Random, Repeating"
                                      << "English first, then German"
                                      << "Card Number: 2"
                                      << "English face"
                                      << "front 2";
    // The same two draws as in the row above: the second start-over takes 0.25, and 0.25 × 4 + 1 =
    // 2 is the card on view.
    QTest::newRow("random non-repeating, back first") << 4 << 2 << "German"
                                                      << "Random, Non-repeating"
                                                      << "German first, then English"
                                                      << "Card Number: 2"
                                                      << "German face"
                                                      << "back 2";
    QTest::newRow("empty back title") << 1 << 1 << ""
                                      << "Sequential Forward"
                                      << "English first, then"
                                      << "Card Number: 1"
                                      << "English face"
                                      << "front 1";
    // An empty title keeps its place in the sentence. The space that follows it stays, so the
    // labels begin with a blank (" first, then English", " face"), while in the row above the
    // space after "then" at the end of the label is gone.
    QTest::newRow("empty back title, back first") << 1 << 2 << ""
                                                  << "Sequential Forward"
                                                  << " first, then English"
                                                  << "Card Number: 1"
                                                  << " face"
                                                  << "back 1";
}

void TestViewerWindow::labelsFollowTheSettings() {
    QFETCH(int, order);
    QFETCH(int, faceOrder);
    QFETCH(QString, backTitle);
    QFETCH(QString, orderLabel);
    QFETCH(QString, faceOrderLabel);
    QFETCH(QString, card);
    QFETCH(QString, face);
    QFETCH(QString, display);

    TestProgram program(4, QStringLiteral("English"), backTitle);
    // The settings are changed before the window opens, since the labels are compared right after
    // opening, with no further step that could bring them up to date.
    program.settings().cardOrder = static_cast<CardOrder>(order);
    program.settings().faceOrder = static_cast<FaceOrder>(faceOrder);
    // Both values are queued for each row, sequential ones included. This test does not look at
    // what is left of them; cancelledLoadStartsOverOnTheSameSet counts draws.
    program.platform.randomSource.queued = {0.0, 0.25};
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QCOMPARE(labelText(viewer, ViewerControls::CardOrderLabel), orderLabel);
    QCOMPARE(labelText(viewer, ViewerControls::FaceOrderLabel), faceOrderLabel);
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), card);
    QCOMPARE(labelText(viewer, ViewerControls::FaceLabel), face);
    // The longest of the expected texts, "front 1", has 7 characters, so three line feeds apply in
    // each row.
    QCOMPARE(displayOf(viewer), lineFeeds(3) + display);
}

// The rows stand on both sides of each limit: up to 30 characters get three line feeds, up to 60
// two, up to 90 one, and longer texts none. A limit that moved by one character would fail one of
// them.
void TestViewerWindow::displayPutsLineFeedsBeforeShortTexts_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lineFeeds");
    QTest::newRow("empty") << 0 << 3;
    QTest::newRow("30") << 30 << 3;
    QTest::newRow("31") << 31 << 2;
    QTest::newRow("60") << 60 << 2;
    QTest::newRow("61") << 61 << 1;
    QTest::newRow("90") << 90 << 1;
    QTest::newRow("91") << 91 << 0;
}

void TestViewerWindow::displayPutsLineFeedsBeforeShortTexts() {
    QFETCH(int, length);
    QFETCH(int, lineFeeds);

    TestProgram program(1);
    // Words, so that the display can wrap them; trailing spaces are not part of the text.
    QString text;
    // For length 31 the loop stops at seven words, 35 characters, and left() cuts them to "word
    // word word word word word w". For length 0 it does not run, and the text stays empty.
    while (text.size() < length)
        text += QStringLiteral("word ");
    text = text.left(length);
    // Lengths 30, 60 and 90 are multiples of the five characters of "word ", so the cut ends on a
    // space. That space would be dropped as a trailing one and leave the text a character short of
    // the limit, so an x takes its place.
    if (text.endsWith(QLatin1Char(' ')))
        text[text.size() - 1] = QLatin1Char('x');
    // The three spaces must count for nothing: if they did, 30 letters would become 33 characters
    // and get two line feeds instead of three.
    program.cards()[1].setFront(text + QStringLiteral("   "));
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    // The :: reaches the function, because the fetched column lineFeeds hides its name inside this
    // test.
    QCOMPARE(displayOf(viewer), ::lineFeeds(lineFeeds) + text);
}

// The ink of the card text as the display paints it.
int inkOf(QWidget* viewer) {
    // Counts the dark pixels of a rendering of the display. This supposes dark text on a light
    // background, which holds for black on the light grey.
    auto* display = child<QLabel>(viewer, ViewerControls::Card);
    const QImage image = display->grab().toImage();
    // contentsRect() leaves out the frame. The box drawn around the card is dark as well and would
    // add the same amount to both counts, blurring their comparison.
    const QRect inside = display->contentsRect();
    int ink = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

void TestViewerWindow::wordTooLongForALineIsBrokenNotCut() {
    // The same forty letters once as one word and once as four: the display must show
    // all of them either way, so both paint about the same ink.
    TestProgram program(2);
    program.cards()[1].setFront(QString(40, QLatin1Char('M')));
    // Four words of ten letters, and the three spaces between them paint nothing, so the letters
    // to be seen are the same forty as on card 1.
    program.cards()[2].setFront(QStringLiteral("MMMMMMMMMM MMMMMMMMMM MMMMMMMMMM MMMMMMMMMM"));
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    const int oneWord = inkOf(viewer);
    QVERIFY(click(viewer, ViewerControls::NextCard));
    const int fourWords = inkOf(viewer);
    // An empty picture would make the comparison below meaningless, so this states first that
    // something was painted.
    QCOMPARE_GT(fourWords, 0);
    // The two counts may differ by less than a tenth: with 2000 dark pixels for the four words,
    // one word may differ by 199 at most. If the display cut the long word at its edge, whole
    // letters would be missing and the difference would be far larger.
    QVERIFY2(qAbs(oneWord - fourWords) < fourWords / 10,
             qPrintable(QStringLiteral("one word %1, four words %2").arg(oneWord).arg(fourWords)));
    // The letters stay the card's text; only the painting breaks the word.
    QCOMPARE(displayOf(viewer), lineFeeds(2) + program.cards()[2].trimmedFront());
}

// The texts are chosen for what a painting routine of its own could get wrong: line breaks,
// leading spaces, characters with a meaning in labels or markup, and scripts read from right to
// left.
void TestViewerWindow::displayPaintsWhatALabelWould_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("the cat");
    QTest::newRow("two lines") << QStringLiteral("Load a set of mnemo cards or enter text.");
    // Leading spaces belong to the card's text and stay in the picture, whereas trailing ones are
    // dropped.
    QTest::newRow("leading spaces") << QStringLiteral("   dog");
    QTest::newRow("ampersand and markup") << QStringLiteral("salt & pepper <b>x</b>");
    // Right to left, with a Latin word inside: the words must keep their reading order.
    QTest::newRow("Hebrew with a Latin word")
        << QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD abc "
                          u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD "
                          u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
    QTest::newRow("Arabic") << QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 "
                                              u"\u0628\u0627\u0644\u0639\u0627\u0644\u0645");
}

void TestViewerWindow::displayPaintsWhatALabelWould() {
    // Where no word is too long for a line, the card display looks exactly like a
    // word-wrapping label with its font, colours, frame and alignment.
    QFETCH(QString, text);
    // One card is enough: openOnFront puts the row's text on it and the viewer opens with it on
    // view.
    TestProgram program(1);
    ViewerWindow* viewer = openOnFront(program, text);
    QVERIFY(viewer);
    auto* display = child<QLabel>(viewer, ViewerControls::Card);
    // The pictures must agree in each pixel. The reference uses font(), the font at full size, so
    // a row's text must also be short enough that the display does not draw it smaller.
    QCOMPARE(display->grab().toImage(), likeALabel(*display));
}

// The desktop column is given to the viewer as its layout direction. Three of the four rows set it
// against the direction of the text, so a display that followed the desktop would fail them.
void TestViewerWindow::displayReadsInTheTextsOwnDirection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("desktop");
    // Punctuation and Latin words at either end show the paragraph's direction: read
    // right to left, the "!" ends up at the left.
    const QString hebrew = QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD, abc!");
    const QString arabic =
        QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 123!");
    // It holds a Hebrew word and still counts as left to right, because the first letter with a
    // direction of its own is the Latin H.
    const QString english = QStringLiteral(u"Hello, \u05E9\u05DC\u05D5\u05DD!");
    QTest::newRow("Hebrew on a left-to-right desktop") << hebrew << Qt::LeftToRight;
    QTest::newRow("Hebrew on a right-to-left desktop") << hebrew << Qt::RightToLeft;
    QTest::newRow("Arabic on a left-to-right desktop") << arabic << Qt::LeftToRight;
    QTest::newRow("English on a right-to-left desktop") << english << Qt::RightToLeft;
}

// A card is shown in the direction of its own text, whatever the desktop's: as its text
// drawn into the display's text area in that direction.
void TestViewerWindow::displayReadsInTheTextsOwnDirection() {
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, desktop);
    TestProgram program(1);
    ViewerWindow* viewer = openOnFront(program, text);
    QVERIFY(viewer);
    // Child widgets without a direction of their own inherit this one, so it reaches the card
    // display. It is set after the text is on view, which means the text's direction must also
    // withstand a later change of the desktop's.
    viewer->setLayoutDirection(desktop);
    auto* display = child<CardDisplay>(viewer, "Label1");
    QVERIFY(display);
    // The picture and the text are taken first, because the text is cleared next to get the
    // background.
    const QImage shown = display->grab().toImage();
    const QString shownText = display->text();
    // With no text the display paints its frame and background alone. Using that picture as the
    // canvas limits the comparison to the text itself.
    display->setText(QString());
    const QImage blank = display->grab().toImage();
    // Each call paints on its own copy of blank, so the drawing for one direction does not show
    // through in the other.
    auto drawnIn = [&](Qt::LayoutDirection direction) {
        QImage image = blank;
        QPainter painter(&image);
        // This is the full-size font, so the rows need texts that fit the display without being
        // made smaller.
        painter.setFont(display->font());
        painter.setPen(display->palette().color(display->foregroundRole()));
        QTextOption option(display->alignment());
        // The wrap mode has to be the display's own: at word boundaries, and inside a word where
        // it is too long for a line.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(direction);
        // shownText includes the line feeds put before the card's text, and they place the drawn
        // lines at the right height.
        painter.drawText(display->textArea(), shownText, option);
        return image;
    };
    // The expected direction comes from the card's own text and not from the desktop column.
    const bool rightToLeft = text.isRightToLeft();
    QCOMPARE(shown, drawnIn(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight));
    // The direction shows: the other one draws something else.
    QVERIFY(shown != drawnIn(rightToLeft ? Qt::LeftToRight : Qt::RightToLeft));
}

namespace {

// Whether the display's text, laid out by a painter in font, fits in its text area.
bool fitsTheDisplay(const CardDisplay& display, const QFont& font) {
    // The canvas gives the painter a device to measure for; nothing is painted on it.
    QPixmap canvas(display.size());
    QPainter painter(&canvas);
    painter.setFont(font);
    QTextOption option(display.alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QRectF area = display.textArea();
    // Comparing heights is enough, since the wrap mode may break inside a word and so keeps lines
    // within the width. The line feeds before the text are measured too, as display.text() holds
    // them.
    return painter.boundingRect(area, display.text(), option).height() <= area.height();
}

} // namespace

// The smaller column tells whether the text is too much for the display at full size; the test
// first checks that claim with fitsTheDisplay before relying on it.
void TestViewerWindow::textTooLongIsDrawnSmallerToFit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("128 W") << QString(128, QLatin1Char('W')) << true;
    // Sixteen times eight characters make 128, but the last is a space and is dropped, which
    // leaves 127. The words give the lines natural breaks, unlike the solid row above.
    QTest::newRow("128 W in words") << QStringLiteral("WWWWWWW ").repeated(16) << true;
    QTest::newRow("128 m") << QString(128, QLatin1Char('m')) << true;
    // Three line feeds and a short line must still fit, or the viewer's own line feeds would make
    // short texts shrink.
    QTest::newRow("short, after line feeds") << QStringLiteral("the cat") << false;
    // Ninety characters less the trailing space leave 89, so one line feed goes before them: a
    // long text that must keep its full size.
    QTest::newRow("90 letters") << QStringLiteral("abcdefghi ").repeated(9) << false;
}

void TestViewerWindow::textTooLongIsDrawnSmallerToFit() {
    QFETCH(QString, text);
    QFETCH(bool, smaller);
    TestProgram program(1);
    ViewerWindow* viewer = openOnFront(program, text);
    QVERIFY(viewer);
    auto* display = child<CardDisplay>(viewer, ViewerControls::Card);
    QVERIFY(display);
    // font() is the size the card asks for, while textFont() is the one the text is painted in;
    // they differ in size when the text does not fit.
    const QFont cardFont = display->font();
    const QFont drawn = display->textFont();
    // Making the text smaller must leave the typeface and its weight alone.
    QCOMPARE(drawn.family(), cardFont.family());
    QCOMPARE(drawn.bold(), cardFont.bold());
    // Checks the row's own premise. If the font found on a machine were much narrower or wider,
    // this line would fail and not the ones about the drawn size.
    QCOMPARE(fitsTheDisplay(*display, cardFont), !smaller);
    QVERIFY(fitsTheDisplay(*display, drawn));
    // A text that fits keeps its exact size. The checks below are about a reduced one and would
    // not hold for it.
    if (!smaller) {
        QCOMPARE(drawn.pointSizeF(), cardFont.pointSizeF());
        return;
    }
    QCOMPARE_LT(drawn.pointSizeF(), cardFont.pointSizeF());
    QCOMPARE_GE(drawn.pointSizeF(), CardDisplay::SmallestPoints);
    // As large as it fits: half a point more and it would not.
    QFont larger = drawn;
    // If the text is drawn at 10 points, it must overflow at 10.5. Without this check a display
    // that went straight to its smallest size would pass.
    larger.setPointSizeF(drawn.pointSizeF() + 0.5);
    QVERIFY(!fitsTheDisplay(*display, larger));
}

void TestViewerWindow::textIsNeverDrawnBelowEightPoints() {
    // A display on its own, without program or viewer, since the viewer's layout gives its card
    // far more room than this test needs.
    CardDisplay display;
    QFont font = display.font();
    font.setPointSizeF(13.8);
    display.setFont(font);
    display.setFrameStyle(QFrame::Box | QFrame::Plain);
    // So small that 128 W cannot fit even at the lowest size. The search for a fitting size must
    // then end at SmallestPoints and accept that the text overflows.
    display.resize(80, 30);
    display.setText(QString(128, QLatin1Char('W')));
    QCOMPARE(display.textFont().pointSizeF(), CardDisplay::SmallestPoints);
}

// Follows the rule for the focus through a whole drill: a card coming on view puts it on Flip
// Card, flipping moves it to Next Card, and Start Over returns it to Flip Card. The step buttons
// are enabled exactly where there is a card to go to.
void TestViewerWindow::steppingAndFocus() {
    TestProgram program(3);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);

    QVERIFY(click(viewer, ViewerControls::NextCard));
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 2"));
    QVERIFY(enabled(viewer, ViewerControls::PreviousCard));
    QCOMPARE(focusName(), QLatin1String(ViewerControls::FlipCard));

    QVERIFY(click(viewer, ViewerControls::FlipCard));
    QCOMPARE(displayOf(viewer), lineFeeds(3) + QStringLiteral("back 2"));
    // The face label goes with the side on view and so takes the back's title after the flip.
    QCOMPARE(labelText(viewer, ViewerControls::FaceLabel), QStringLiteral("German face"));
    QVERIFY(enabled(viewer, ViewerControls::FlipCard));
    QCOMPARE(focusName(), QLatin1String(ViewerControls::NextCard));

    // A card that comes on view shows its front again.
    QVERIFY(click(viewer, ViewerControls::PreviousCard));
    QCOMPARE(displayOf(viewer), lineFeeds(3) + QStringLiteral("front 1"));
    // Back on card 1 there is no earlier card. The button just clicked is now disabled, so the
    // focus could not have stayed on it.
    QVERIFY(!enabled(viewer, ViewerControls::PreviousCard));
    QCOMPARE(focusName(), QLatin1String(ViewerControls::FlipCard));

    QVERIFY(click(viewer, ViewerControls::NextCard));
    QVERIFY(click(viewer, ViewerControls::NextCard));
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 3"));
    // Card 3 is the last of the set, so there is nothing to step to in forward order.
    QVERIFY(!enabled(viewer, ViewerControls::NextCard));

    // Starting over from the last card must undo both button states: Next Card comes back and
    // Prev. goes off.
    QVERIFY(click(viewer, ViewerControls::StartOver));
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 1"));
    QVERIFY(enabled(viewer, ViewerControls::NextCard));
    QVERIFY(!enabled(viewer, ViewerControls::PreviousCard));
    QCOMPARE(focusName(), QLatin1String(ViewerControls::FlipCard));
}

// On the last card Next Card is disabled and cannot take the focus after a flip, so Start Over
// gets it instead.
void TestViewerWindow::flipAtTheLastCardFocusesStartOver() {
    TestProgram program(2);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QVERIFY(click(viewer, ViewerControls::NextCard));
    QVERIFY(!enabled(viewer, ViewerControls::NextCard));
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    QCOMPARE(focusName(), QLatin1String(ViewerControls::StartOver));
    // The second flip turns the card back to its front. The focus goes to Start Over again, so it
    // depends on the card being the last and not on the side shown.
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    QCOMPARE(displayOf(viewer), lineFeeds(3) + QStringLiteral("front 2"));
    QCOMPARE(focusName(), QLatin1String(ViewerControls::StartOver));
}

void TestViewerWindow::returnPressesTheFocusedButton() {
    // The drill runs from the keyboard: Flip, Next, Flip, Next...
    TestProgram program(3);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        // The key goes to whichever widget has the focus, so each press depends on where the one
        // before it left the focus. No button is named here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // "Card Number: " is 13 characters long, so mid(13) leaves the number, and section() takes
        // the first word of "German face". The first entry thus reads 1/German/cmdNext: card 1,
        // its back on view, Next Card in focus.
        seen << labelText(viewer, ViewerControls::CardNumberLabel).mid(13) + QLatin1Char('/') +
                    labelText(viewer, ViewerControls::FaceLabel).section(QLatin1Char(' '), 0, 0) +
                    QLatin1Char('/') + focusName();
    }
    // Five presses are flip, next, flip, next, flip. The last flip is on card 3, where the focus
    // goes to Start Over, which ends the run.
    QCOMPARE(seen, (QStringList{"1/German/cmdNext", "2/English/cmdFlip", "2/German/cmdNext",
                                "3/English/cmdFlip", "3/German/cmdStart"}));
}

// Tab passes over disabled buttons, so the full order can be seen only on a card with neighbours
// on both sides, here card 2 of 3.
void TestViewerWindow::tabOrder() {
    TestProgram program(3);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QVERIFY(click(viewer, ViewerControls::NextCard)); // every button enabled
    // The list begins with the button in focus before any Tab. Five presses then go through the
    // five buttons and end where they began, which makes six entries.
    QStringList seen{focusName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusName();
    }
    QCOMPARE(seen, (QStringList{ViewerControls::FlipCard, ViewerControls::NextCard,
                                ViewerControls::StartOver, ViewerControls::Quit,
                                ViewerControls::PreviousCard, ViewerControls::FlipCard}));
}

// The background changes with each step to another card and not with the card's number: Flip Card
// and Start Over leave it as it is. After Start Over, card 1 is on view in the Base colour,
// although it was grey when the window opened.
void TestViewerWindow::backgroundAlternatesOnSteps() {
    TestProgram program(3);
    program.settings().colourChanges = 1;
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    const QColor window = QApplication::palette().color(QPalette::Base);
    // If the palette's Base colour were this same grey, the changes below could not be told apart,
    // so the test requires that they differ.
    QCOMPARE_NE(window, LightGrey);
    QCOMPARE(displayBackground(viewer), LightGrey);
    QVERIFY(click(viewer, ViewerControls::NextCard));
    QCOMPARE(displayBackground(viewer), window);
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    QCOMPARE(displayBackground(viewer), window);
    QVERIFY(click(viewer, ViewerControls::StartOver));
    QCOMPARE(displayBackground(viewer), window);
    // The second step, counted across the Start Over, brings the grey back.
    QVERIFY(click(viewer, ViewerControls::NextCard));
    QCOMPARE(displayBackground(viewer), LightGrey);
    // A step backward changes the colour just as a step forward does.
    QVERIFY(click(viewer, ViewerControls::PreviousCard));
    QCOMPARE(displayBackground(viewer), window);
    QCOMPARE(child<QLabel>(viewer, ViewerControls::Card)->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::Text));
}

void TestViewerWindow::cardFontReplacesTheFaceOnly() {
    TestProgram program(3);
    // The setting names a family and nothing else. The size of 13.8 points and the bold weight
    // must stay those of the display. family() repeats the name asked for, so the font need not be
    // installed.
    program.settings().cardFont = QStringLiteral("DejaVu Serif");
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    const QFont font = child<QLabel>(viewer, ViewerControls::Card)->font();
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.pointSizeF(), 13.8);
    QVERIFY(font.bold());
}

void TestViewerWindow::loadSetReplacesTheSetAndStartsOver() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("five.crd"));
    QVERIFY(writeLatinSet(path, 5));

    TestProgram program(3);
    // With backward order the new pass begins at the new set's last card. Card 5 on view therefore
    // proves that the order was worked out with the new count and not with the old one of 3.
    program.settings().cardOrder = CardOrder::SequentialBackward;
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    // Moves off the first card of the pass, so that starting over makes a difference.
    QVERIFY(click(viewer, ViewerControls::NextCard));

    // Filled in by the callback below while the dialog is being asked. The callback holds a
    // reference, so request has to be declared outside it and live until the loading is done.
    FileDialogRequest request;
    program.platform.answerFile(
        path, [&request](const ScriptedPlatform::Question& question) { request = question.file; });
    QVERIFY(trigger(viewer, ViewerControls::LoadSetItem));
    // One question in all: the file dialog. A load that succeeds is not followed by a message.
    QCOMPARE(program.platform.asked.size(), 1);
    QCOMPARE(program.platform.asked.first().parent, viewer);
    QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
    QCOMPARE(request.title, QString());
    // Captions and patterns alternate between the | signs, and a ; separates patterns that belong
    // to one caption, as for *.txt and *.tsv.
    QCOMPARE(request.filter,
             QStringLiteral("Card Sets (*.crd)|*.crd|Tab-Separated Text (*.txt *.tsv)|*.txt;*.tsv|"
                            "Comma-Separated Values (*.csv)|*.csv|"
                            "KDE Vocabulary Files (*.kvtml)|*.kvtml|All Files (*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QStringLiteral("crd"));
    QVERIFY(request.fileMustExist);

    // The load changes the program's own set, the one its other windows use as well, and not a
    // copy kept by the viewer.
    QCOMPARE(program.cards().count(), 5);
    QCOMPARE(labelText(viewer, ViewerControls::CardCountLabel), QStringLiteral("Total Cards: 5"));
    QCOMPARE(labelText(viewer, ViewerControls::FaceOrderLabel),
             QStringLiteral("Latin first, then Greek"));
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 5"));
    // The titles come from the file's header along with the cards, so English and German are gone
    // from the labels.
    QCOMPARE(labelText(viewer, ViewerControls::FaceLabel), QStringLiteral("Latin face"));
    QCOMPARE(displayOf(viewer), lineFeeds(3) + QStringLiteral("verbum 5"));
    QCOMPARE(focusName(), QLatin1String(ViewerControls::FlipCard));

    // The dialog offers the file chosen last the next time.
    program.platform.answerFile(QString());
    QVERIFY(trigger(viewer, ViewerControls::LoadSetItem));
    QCOMPARE(program.platform.asked.last().file.fileName, path);
}

void TestViewerWindow::cancelledLoadStartsOverOnTheSameSet() {
    TestProgram program(3);
    program.settings().cardOrder = CardOrder::RandomRepeating;
    // Opening draws twice; Cancel then starts exactly one more pass, which needs two
    // values here; the last value is left for a pass that must not come.
    program.platform.randomSource.queued = {0.0, 0.5, 0.9, 0.8, 0.0};
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    // Opening starts two passes. The second takes 0.5, and 0.5 × 3 + 1 = 2.5 shows as card 2.
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 2"));
    // Turns the card over, so that the front and the focus on Flip Card seen at the end can come
    // only from a new pass.
    QVERIFY(click(viewer, ViewerControls::FlipCard));

    program.platform.answerFile(QString());
    QVERIFY(trigger(viewer, ViewerControls::LoadSetItem));
    // The cancelled dialog counts as a question answered, so this shows that the dialog did come
    // up.
    QCOMPARE(program.platform.unansweredCount(), 0);
    QCOMPARE(program.cards().count(), 3);
    QCOMPARE(program.cards()[1].trimmedFront(), QStringLiteral("front 1"));
    // 0.9 gives 3.7, beyond the set, and is drawn again: 0.8 gives card 3.
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 3"));
    QCOMPARE(displayOf(viewer), lineFeeds(3) + QStringLiteral("front 3"));
    // The value left over shows that there was one new pass and no more: 0.9 and 0.8 were drawn,
    // and a second pass would have taken the 0.0.
    QCOMPARE(program.platform.randomSource.queued, QList<double>{0.0});
    QCOMPARE(focusName(), QLatin1String(ViewerControls::FlipCard));
}

void TestViewerWindow::failedLoadIsToldAndKeepsTheSet() {
    QTemporaryDir dir;
    // Nothing is written at this path, so opening it fails.
    const QString path = dir.filePath(QStringLiteral("missing.crd"));
    TestProgram program(3);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    // Goes to card 2, so that the check for card 1 below shows that a failed load starts the drill
    // over.
    QVERIFY(click(viewer, ViewerControls::NextCard));
    // Both answers are queued before the load is triggered, in the order they are needed: the
    // dialog that chooses the file, then the message that tells of the failure.
    program.platform.answerFile(path);
    program.platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(viewer, ViewerControls::LoadSetItem));
    QCOMPARE(program.platform.unansweredCount(), 0);
    // The last question is the message, which must belong to the viewer so that it appears over
    // that window.
    QCOMPARE(program.platform.asked.last().parent, viewer);
    QCOMPARE(program.cards().count(), 3);
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 1"));
    QCOMPARE(labelText(viewer, ViewerControls::CardCountLabel), QStringLiteral("Total Cards: 3"));
}

// A file dropped onto the viewer, here onto its card, loads as Load Set loads a chosen
// one; a file that cannot be read is told and the drill goes on with the set it had.
void TestViewerWindow::droppedFileLoadsAndStartsOver() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("two.crd"));
    // Two cards, against the program's three, so that the count tells the sets apart.
    QVERIFY(writeLatinSet(path, 2));

    TestProgram program(3);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QVERIFY(click(viewer, ViewerControls::NextCard));
    auto* display = viewer->findChild<CardDisplay*>();
    QVERIFY(display);
    // The file is dropped on the card, a child of the viewer, and must still be taken by the
    // window. CopyAction is the sign that the drop was accepted.
    QCOMPARE(dropFile(display, path), Qt::CopyAction);
    // A dropped file needs no dialog, and a successful load no message.
    QCOMPARE(program.platform.asked.size(), 0);
    QCOMPARE(labelText(viewer, ViewerControls::CardCountLabel), QStringLiteral("Total Cards: 2"));
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 1"));
    QCOMPARE(displayOf(viewer), lineFeeds(3) + QStringLiteral("verbum 1"));
    QCOMPARE(focusName(), QLatin1String(ViewerControls::FlipCard));

    program.platform.answerMessage(MessageAnswer::Ok);
    // The drop is accepted even though the file does not exist; that is found out on reading, and
    // the queued message tells of it. This time the drop is on the window itself.
    QCOMPARE(dropFile(viewer, dir.filePath(QStringLiteral("gone.crd"))), Qt::CopyAction);
    QCOMPARE(program.platform.unansweredCount(), 0);
    QCOMPARE(program.platform.asked.constLast().parent, viewer);
    // The two cards of the first drop are still there: a failed load does not empty the set or
    // bring back an earlier one.
    QCOMPARE(program.cards().count(), 2);

    program.platform.answerFile(QString());
    QVERIFY(trigger(viewer, ViewerControls::LoadSetItem));
    // The dialog proposes the file tried last, even one that was dropped and could not be loaded,
    // and not two.crd, the last that was.
    QCOMPARE(program.platform.asked.constLast().file.fileName,
             dir.filePath(QStringLiteral("gone.crd")));
}

// A PDF dropped onto the viewer holds no card set: it is told so, and the drill goes on
// with the set it had, and not with the PDF's "cards".
void TestViewerWindow::droppedFileOfNoTextIsRefused() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cards.pdf"));
    QVERIFY(writeBytes(path, "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\n"));

    TestProgram program(3);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    // Queued before the drop, because the refusal is told while the drop is being handled.
    program.platform.answerMessage(MessageAnswer::Ok);
    QCOMPARE(dropFile(viewer, path), Qt::CopyAction);
    QCOMPARE(program.platform.unansweredCount(), 0);
    QCOMPARE(program.platform.asked.constLast().parent, viewer);
    // The message names the file as the desktop writes paths, so the expected text converts the
    // separators too.
    QCOMPARE(program.platform.asked.constLast().text,
             QStringLiteral("The card set could not be loaded from %1\n\nIt is not a card set: "
                            "it is a PDF document.")
                 .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(program.cards().count(), 3);
    QCOMPARE(labelText(viewer, ViewerControls::CardCountLabel), QStringLiteral("Total Cards: 3"));
    QCOMPARE(displayOf(viewer), lineFeeds(3) + QStringLiteral("front 1"));
}

void TestViewerWindow::helpBoxLeavesTheDrillWhereItWas() {
    TestProgram program(3);
    // Random order and changing colours make an unwanted new pass visible: it would draw numbers
    // and could change the card.
    program.settings().cardOrder = CardOrder::RandomRepeating;
    program.settings().colourChanges = 1;
    program.platform.randomSource.queued = {0.0, 0.0};
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QVERIFY(click(viewer, ViewerControls::NextCard)); // seeded draw; the background changes
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    // The step above drew a number that was not queued, so the card cannot be written into the
    // test. What is on view now is kept and compared at the end.
    const QString card = labelText(viewer, ViewerControls::CardNumberLabel);
    const QString display = displayOf(viewer);
    const QColor background = displayBackground(viewer);
    // Any new pass would draw these and show card 2.
    program.platform.randomSource.queued = {0.5, 0.5, 0.5};

    QString title;
    // The title is copied out while the message is being asked, and the answer closes it at once.
    program.platform.answerMessage(
        MessageAnswer::Ok,
        [&title](const ScriptedPlatform::Question& question) { title = question.title; });
    QVERIFY(trigger(viewer, HelpControls::ViewingCardsItem));
    QCOMPARE(title, QStringLiteral("Viewing Cards"));
    QCOMPARE(program.platform.asked.last().parent, viewer);

    // The user looks at another window, then comes back to the drill.
    QWidget dictionary;
    dictionary.show();
    dictionary.activateWindow();
    // The drill must really lose and regain the focus, and window activation arrives as an event.
    // Without these waits the test could pass before anything had happened.
    QVERIFY(QTest::qWaitForWindowActive(&dictionary));
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    // Lets events still pending be handled, so that a late reaction to the activation is in place
    // before the comparison.
    QApplication::processEvents();

    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), card);
    QCOMPARE(displayOf(viewer), display);
    QCOMPARE(displayBackground(viewer), background);
    // The drawn card could be card 2 by chance, and a new pass would then look the same. Three
    // untouched numbers settle that none took place.
    QCOMPARE(program.platform.randomSource.queued.size(), 3);
}

void TestViewerWindow::quitShowsTheStartWindowAndReopeningStartsAfresh() {
    TestProgram program(3);
    program.settings().colourChanges = 1;
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QVERIFY(click(viewer, ViewerControls::NextCard));
    // The window is left in the other colour, so that the grey seen after reopening cannot be left
    // over from before.
    QCOMPARE_NE(displayBackground(viewer), LightGrey);

    // A QPointer becomes null when its object is deleted, so it can be asked about a window that
    // may no longer exist; the plain pointer cannot.
    QPointer<ViewerWindow> first(viewer);
    QVERIFY(click(viewer, ViewerControls::Quit));
    QVERIFY(program.startWindow().isVisible());
    // Waits and tries again, since the window may be deleted some time after the click, once
    // control is back in the event loop.
    QTRY_VERIFY(first.isNull());
    // The launcher must let go of the deleted window, as the next opening needs a new one.
    QVERIFY(!program.viewerLauncher().window());
    QVERIFY(program.platform.asked.isEmpty());

    viewer = program.openViewer();
    QVERIFY(viewer);
    // The alternation of colours belongs to the window and not to the program: a new viewer begins
    // with grey again.
    QCOMPARE(displayBackground(viewer), LightGrey);
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 1"));

    // The close box leaves the same way.
    first = viewer;
    QVERIFY(viewer->close());
    QVERIFY(program.startWindow().isVisible());
    QTRY_VERIFY(first.isNull());
}

// With no cards there is no card number and nothing to step to, yet the window opens and its
// buttons can be used. Random non-repeating order is set to show that picking a first card copes
// with an empty set.
void TestViewerWindow::setWithoutCardsShowsAnEmptyDisplay() {
    TestProgram program(0);
    program.settings().cardOrder = CardOrder::RandomNonRepeating;
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    // Quite empty, without line feeds. This differs from a card whose text is empty, which shows
    // three.
    QCOMPARE(displayOf(viewer), QString());
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QString());
    QCOMPARE(labelText(viewer, ViewerControls::CardCountLabel), QStringLiteral("Total Cards: 0"));
    QVERIFY(!enabled(viewer, ViewerControls::NextCard));
    QVERIFY(!enabled(viewer, ViewerControls::PreviousCard));
    // Flip Card stays enabled without cards. Clicking it must change nothing on the display, and
    // the focus goes to Start Over as on a last card, because Next Card is disabled.
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    QCOMPARE(displayOf(viewer), QString());
    QCOMPARE(focusName(), QLatin1String(ViewerControls::StartOver));
    // Starting over makes a new pass through no cards, which must leave Next Card disabled.
    QVERIFY(click(viewer, ViewerControls::StartOver));
    QVERIFY(!enabled(viewer, ViewerControls::NextCard));
}

// QTEST_MAIN creates a QApplication before the tests run, which widgets, palettes and focus need.
// The moc file has to be included below because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TestViewerWindow)
#include "test_viewerwindow.moc"
