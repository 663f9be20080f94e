// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "platform/qtplatform.h"
#include "printing/printcontrols.h"
#include "sevencardprogram.h"
#include "shell/helpcontrols.h"
#include "shell/twips.h"
#include "tests/support/controls.h"
#include "tests/support/filedrop.h"
#include "tests/support/testfiles.h"
#include "tests/support/testprogram.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using Kind = RecordingPrinter::Step::Kind;

namespace {

// Keeps the texts in the order they were printed, so comparing the list checks the sequence of the
// cards as well as their wording.
QStringList printedTexts(const RecordingPrinter& printer) {
    QStringList texts;
    for (const auto& step : printer.stepsOf(Kind::Text))
        texts << step.text;
    return texts;
}

} // namespace

// Drives the print window through its controls and checks what reaches the platform behind it.
// Nearly every test follows one path: build a fresh program, open the window, queue the answers to
// the coming dialogs, click, then read the recorded questions, events and print jobs. An answer
// has to be queued before the click that needs it, because the dialog is asked for during that
// click. The last test uses the real Qt platform instead and has to answer live dialogs from
// timers.
class TestPrintWindow : public QObject {
    Q_OBJECT
public:
    // Qt's own dialogs, which a test can drive, whatever the desktop.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void layout();
    void framesHoldTheirFirstOptionInside_data();
    void framesHoldTheirFirstOptionInside();
    void captions_data();
    void captions();
    void captionsFollowTheSetWhenShownAgain();
    void loadSetReplacesTheSetAndCaptions();
    void droppedFileLoadsAndCaptionsFollow();
    void cancelledLoadChangesNothing();
    void fontMenuShowsTheNewFont();
    void printAsksForTheCardRange();
    void printsTheChosenRangeFaceAndOutlines_data();
    void printsTheChosenRangeFaceAndOutlines();
    void twoSidedPrinterGetsBothFacesInOneJob_data();
    void twoSidedPrinterGetsBothFacesInOneJob();
    void cancelledPrinterDialogPrintsNothing();
    void cancelKeepsTheChoicesCloseStartsAfresh();
    void helpMenuShowsTheTopics();
    void printerThatCannotPrintSaysSo();
};

void TestPrintWindow::layout() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);

    QCOMPARE(window->objectName(), QLatin1String(PrintControls::Window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Print Card Set"));
    // The expected sizes go through the same twips conversion, a twip being 1/1440 inch, so the
    // test holds at whatever pixel size that conversion yields.
    QCOMPARE(window->client()->size(), Twips::rect(0, 0, 5100, 3564).size());
    QCOMPARE(window->pos(), Twips::rect(828, 1860, 0, 0).topLeft());

    // One expected control. The place is relative to the parent named in the last field, as
    // geometry() is: FrontSide at 120, 240 inside SideFrame at 2640, 480 lies at 2760, 720 on the
    // client area.
    struct Control {
        const char* name;
        QString caption;
        QRect place;
        const char* parent;
    };
    // The side options are children of their frame, while the outline options are children of the
    // client area and merely lie over theirs. Their places are therefore counted from different
    // origins.
    const QList<Control> controls{
        {PrintControls::SideFrame, "Side", Twips::rect(2640, 480, 2292, 1332), "client"},
        {PrintControls::FrontSide, "English Side", Twips::rect(120, 240, 2052, 252),
         PrintControls::SideFrame},
        {PrintControls::BackSide, "English Side", Twips::rect(120, 600, 2052, 252),
         PrintControls::SideFrame},
        {PrintControls::Print, "Print", Twips::rect(3960, 2880, 972, 372), "client"},
        {PrintControls::Cancel, "Cancel", Twips::rect(2040, 3000, 972, 372), "client"},
        {PrintControls::LoadSet, "Load Set", Twips::rect(120, 2880, 972, 372), "client"},
        {PrintControls::OutlinesFrame, "Card Outlines", Twips::rect(120, 480, 2412, 1332),
         "client"},
        {PrintControls::CompleteBorders, "Print complete borders", Twips::rect(240, 720, 2172, 252),
         "client"},
        {PrintControls::CornersOnly, "Indicate corners only", Twips::rect(240, 1080, 2052, 252),
         "client"},
        {PrintControls::NoOutlines, "Do not print outlines", Twips::rect(240, 1440, 1932, 252),
         "client"},
    };
    for (const Control& control : controls) {
        auto* widget = child<QWidget>(window, control.name);
        QVERIFY(widget);
        // Only the three outline options are radio buttons directly on the client area. The two
        // side options have the frame as parent and must match their place exactly, like the rest.
        if (qobject_cast<QRadioButton*>(widget) && widget->parentWidget() == window->client()) {
            // An outline option may grow to the right to show its whole caption.
            QCOMPARE(widget->pos(), control.place.topLeft());
            QCOMPARE(widget->height(), control.place.height());
            QCOMPARE_GE(widget->width(), control.place.width());
            // Growth stops short of the frame's right edge, 120 + 2412 = 2532 twips, so a wide
            // caption never covers the frame's line.
            QCOMPARE_LT(widget->geometry().right(), Twips::rect(120, 480, 2412, 1332).right());
        } else {
            QCOMPARE(widget->geometry(), control.place);
        }
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(control.parent));
        // Push buttons and radio buttons both answer to this cast. What is left is taken for a
        // group box without a check, so a row for another kind of widget would need its own
        // branch.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), control.caption);
        else
            QCOMPARE(qobject_cast<QGroupBox*>(widget)->title(), control.caption);
    }
    QCOMPARE(child<QLabel>(window, PrintControls::FontLabel)->geometry(),
             Twips::rect(120, 120, 3852, 252));

    // Whatever the desktop's font, the outline captions are not cut off.
    for (const char* name :
         {PrintControls::CompleteBorders, PrintControls::CornersOnly, PrintControls::NoOutlines}) {
        auto* option = child<QRadioButton>(window, name);
        QVERIFY2(option->sizeHint().width() <= option->width(), name);
    }

    // Two groups of options, each with its first option chosen.
    QVERIFY(child<QRadioButton>(window, PrintControls::FrontSide)->isChecked());
    QVERIFY(child<QRadioButton>(window, PrintControls::CompleteBorders)->isChecked());
    QCOMPARE(window->outlineStyle(), OutlineStyle::CompleteBorders);
    // A click in one group must leave the other alone: CornersOnly keeps FrontSide chosen, and
    // BackSide then keeps CornersOnly chosen.
    click(window, PrintControls::CornersOnly);
    QVERIFY(child<QRadioButton>(window, PrintControls::FrontSide)->isChecked());
    QVERIFY(!child<QRadioButton>(window, PrintControls::CompleteBorders)->isChecked());
    QCOMPARE(window->outlineStyle(), OutlineStyle::CornersOnly);
    click(window, PrintControls::BackSide);
    QVERIFY(child<QRadioButton>(window, PrintControls::CornersOnly)->isChecked());
    click(window, PrintControls::NoOutlines);
    QCOMPARE(window->outlineStyle(), OutlineStyle::NoOutlines);
    click(window, PrintControls::CompleteBorders);
    QCOMPARE(window->outlineStyle(), OutlineStyle::CompleteBorders);

    // Name and text are joined so that one comparison covers the order of the menus, their object
    // names and their access keys.
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->objectName() + "=" + action->text();
    QCOMPARE(menus,
             (QStringList{"mnuFile=&File", "mnuFont=Font", "mnuPaper=&Paper", "mnuHelp=&Help"}));
    QCOMPARE(child<QAction>(window, PrintControls::OpenSetItem)->text(),
             QStringLiteral("&Load Set"));
    // Index 1 is the Font entry. It has no drop-down menu, so the entry itself is what the user
    // triggers.
    QCOMPARE_EQ(window->menuBar()->actions().at(1)->menu(), nullptr);

    // The background and the option buttons share the grey.
    QCOMPARE(child<QRadioButton>(window, PrintControls::CompleteBorders)
                 ->palette()
                 .color(QPalette::Window),
             QColor(192, 192, 192));
    QCOMPARE(
        child<QRadioButton>(window, PrintControls::BackSide)->palette().color(QPalette::Window),
        QColor(192, 192, 192));
}

void TestPrintWindow::framesHoldTheirFirstOptionInside_data() {
    // The control names travel as QString columns and are turned back with qPrintable where
    // child() looks them up.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("option");
    QTest::newRow("side") << PrintControls::SideFrame << PrintControls::FrontSide;
    QTest::newRow("card outlines")
        << PrintControls::OutlinesFrame << PrintControls::CompleteBorders;
}

// Run at 96 dpi and, with QT_SCALE_FACTOR, at 1.5 and 2 times that.
void TestPrintWindow::framesHoldTheirFirstOptionInside() {
    QFETCH(QString, frame);
    QFETCH(QString, option);
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    // Makes sure the scale factor really took effect. Otherwise a run meant for 1.5 or 2 would
    // only repeat the plain one and still pass.
    if (!scale.isEmpty())
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale.toDouble());
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    auto* box = child<QGroupBox>(window, qPrintable(frame));
    auto* button = child<QRadioButton>(window, qPrintable(option));
    QVERIFY(box && button);

    // The top line, found where the caption does not reach: the first row, from the
    // top, whose colour is not the window's.
    const QImage picture = box->grab().toImage();
    const QColor background = window->client()->palette().color(QPalette::Window);
    // Counted in the picture's own pixels, as is the row below, since a grabbed picture is as
    // dense as the screen.
    const int column = picture.width() - 6;
    int row = 0;
    // The height is tested before the pixel is read, so a frame without any visible line ends the
    // search at the bottom edge and fails in the next check instead of reading outside the
    // picture.
    while (row < picture.height() && picture.pixelColor(column, row) == background)
        ++row;
    QCOMPARE_LT(row, picture.height());
    // Brings the row back to the widget's units, in which the caption and the circle are measured.
    // Row 13 at a ratio of 1.5 gives 8.67 and is cut to 8.
    const int line = static_cast<int>(row / picture.devicePixelRatio());

    QStyleOptionButton look;
    // Copies the button's rectangle, font and state into the option, so that the style places the
    // circle as it does when it paints this button.
    look.initFrom(button);
    // This rectangle is in the button's own coordinates. Button and frame are then both mapped to
    // the window, because only there do they share an origin whether or not the one is the other's
    // child.
    const QRect indicator =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, button);
    // Some options lie on the window over their frame, not in it.
    const int indicatorTop =
        button->mapTo(window, indicator.topLeft()).y() - box->mapTo(window, QPoint()).y();
    const int captionHeight = box->fontMetrics().height();
    const QString where = QStringLiteral("line at %1, caption 0 to %2, option's circle from %3")
                              .arg(line)
                              .arg(captionHeight)
                              .arg(indicatorTop);
    // The line has to run beside the caption, below the frame's very top and above the caption's
    // lower end.
    QVERIFY2(line > 0 && line < captionHeight, qPrintable(where));
    // It also has to pass above the option's circle rather than through it. On failure the text
    // gives all three heights.
    QVERIFY2(line < indicatorTop, qPrintable(where));
    // The places stay as laid out.
    QCOMPARE(button->geometry().topLeft(), frame == QLatin1String(PrintControls::SideFrame)
                                               ? Twips::rect(120, 240, 0, 0).topLeft()
                                               : Twips::rect(240, 720, 0, 0).topLeft());
}

void TestPrintWindow::captions_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("frontCaption");
    QTest::addColumn<QString>("backCaption");
    QTest::addColumn<QString>("fontCaption");

    // An empty font name is shown as "Undefined", and two blanks follow the colon in every font
    // caption.
    QTest::newRow("both titles English, no font yet") << "English"
                                                      << "English"
                                                      << ""
                                                      << "English Side"
                                                      << "English Side"
                                                      << "Font:  Undefined";
    // Blanks at the end of a title are dropped before " Side" is added, so the three after
    // "Français" do not widen the gap.
    QTest::newRow("two languages and a font") << "Deutsch"
                                              << "Français   "
                                              << "Liberation Serif"
                                              << "Deutsch Side"
                                              << "Français Side"
                                              << "Font:  Liberation Serif";
    // An empty title leaves the suffix alone, with its leading blank.
    QTest::newRow("untitled faces") << ""
                                    << ""
                                    << "Arial"
                                    << " Side"
                                    << " Side"
                                    << "Font:  Arial";
    // An "&" of the set's own is shown, not taken for an access key.
    QTest::newRow("ampersands") << "Q&A"
                                << "R&&D"
                                << ""
                                << "Q&A Side"
                                << "R&&D Side"
                                << "Font:  Undefined";
}

void TestPrintWindow::captions() {
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QString, font);
    QFETCH(QString, frontCaption);
    QFETCH(QString, backCaption);
    QFETCH(QString, fontCaption);

    SevenCardProgram program;
    // The header's front and back hold the titles of the two faces. Titles and font are set before
    // the window opens, so its first showing already has to use them.
    program.cards().header().setFront(front);
    program.cards().header().setBack(back);
    program.settings().cardFont = font;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);

    // The caption is compared as the user sees it, not as text() returns it. Qt button text needs
    // "&&" for each "&" that is to be shown, so "R&&D" has to be stored as "R&&&&D".
    QCOMPARE(shownCaption(window, PrintControls::FrontSide), frontCaption);
    QCOMPARE(shownCaption(window, PrintControls::BackSide), backCaption);
    QCOMPARE(child<QLabel>(window, PrintControls::FontLabel)->text(), fontCaption);
}

// Cancel only hides the window. The captions therefore have to be read again at each showing, or
// they would still name the titles and font of the first one.
void TestPrintWindow::captionsFollowTheSetWhenShownAgain() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    click(window, PrintControls::Cancel);
    QVERIFY(!window->isVisible());
    QVERIFY(program.startWindow().isVisible());

    // Meanwhile another window loads a set and a font is chosen.
    program.cards().header().setFront(QStringLiteral("Italiano"));
    program.settings().cardFont = QStringLiteral("DejaVu Serif");
    // The same pointer comes back, which proves that the new captions do not come from a newly
    // built window.
    QCOMPARE(program.openPrintWindow(), window);
    QCOMPARE(child<QRadioButton>(window, PrintControls::FrontSide)->text(),
             QStringLiteral("Italiano Side"));
    QCOMPARE(child<QLabel>(window, PrintControls::FontLabel)->text(),
             QStringLiteral("Font:  DejaVu Serif"));
}

void TestPrintWindow::loadSetReplacesTheSetAndCaptions() {
    QTemporaryDir dir;
    CardSet stored;
    newCardSet(stored);
    stored.header().setFront(QStringLiteral("Español"));
    stored.header().setBack(QStringLiteral("English"));
    stored[1].setFront(QStringLiteral("gato"));
    stored[2].setFront(QStringLiteral("perro"));
    // Two cards, against the seven the program starts with, so that a load which did nothing is
    // noticed.
    stored.setCount(2);
    const QString path = dir.filePath(QStringLiteral("animals.crd"));
    QVERIFY(writeCardSetFile(path, stored).ok);

    // The button and the menu item have to behave alike. Each gets a program of its own, because
    // the first load replaces the cards.
    for (const char* command : {PrintControls::LoadSet, PrintControls::OpenSetItem}) {
        SevenCardProgram program;
        PrintWindow* window = program.openPrintWindow();
        QVERIFY(window);
        bool loadDisabled = false;
        // The function runs while the file dialog is being asked, the only moment at which the
        // disabled button can be seen. It captures local variables by reference, so the click has
        // to happen within this pass of the loop.
        program.platform.answerFile(path, [&](const ScriptedPlatform::Question&) {
            loadDisabled = !child<QPushButton>(window, PrintControls::LoadSet)->isEnabled();
        });
        // The two commands are different kinds of object: a button is clicked, an action is
        // triggered. qstrcmp compares the names' characters, not their addresses.
        if (qstrcmp(command, PrintControls::LoadSet) == 0)
            click(window, command);
        else
            trigger(window, command);

        // Exactly one question was asked, which also makes constFirst() below valid.
        QCOMPARE(program.platform.asked.size(), 1);
        const FileDialogRequest request = program.platform.asked.constFirst().file;
        QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
        // The filter is a flat list of pairs parted by "|", a description and then its patterns.
        // Several patterns for one entry are parted by ";".
        QCOMPARE(
            request.filter,
            QStringLiteral("Card Sets (*.crd)|*.crd|Tab-Separated Text (*.txt *.tsv)|*.txt;*.tsv|"
                           "Comma-Separated Values (*.csv)|*.csv|"
                           "KDE Vocabulary Files (*.kvtml)|*.kvtml|All Files (*.*)|*.*"));
        QCOMPARE(request.defaultExtension, QStringLiteral("crd"));
        QVERIFY(request.fileMustExist);
        QCOMPARE(request.title, QString());
        QVERIFY(loadDisabled);
        // The button is usable again once the load has finished.
        QVERIFY(child<QPushButton>(window, PrintControls::LoadSet)->isEnabled());

        QCOMPARE(program.cards().count(), 2);
        QCOMPARE(program.cards()[2].trimmedFront(), QStringLiteral("perro"));
        QCOMPARE(child<QRadioButton>(window, PrintControls::FrontSide)->text(),
                 QStringLiteral("Español Side"));
        QCOMPARE(child<QRadioButton>(window, PrintControls::BackSide)->text(),
                 QStringLiteral("English Side"));

        // The printer dialog then offers the loaded set's cards.
        program.platform.answerPrinter({});
        click(window, PrintControls::Print);
        QCOMPARE(program.platform.asked.constLast().printer.largestPage, 2);
    }
}

// A word list dropped onto the print window loads as Load Set loads a chosen one.
void TestPrintWindow::droppedFileLoadsAndCaptionsFollow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("animals.csv"));
    // The bytes C3 B1 are "ñ" in UTF-8, and the escape ends there because "o" is no hex digit. The
    // "#columns:" line gives the two titles and is not counted as a card, so the file holds two
    // cards. Its fields are parted by semicolons although its name ends in .csv.
    QVERIFY(writeBytes(path, "#columns:Espa\xC3\xB1ol;English\ngato;cat\nperro;dog\n"));
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    QCOMPARE(dropFile(window, path), Qt::CopyAction);
    // A drop already names its file, so no dialog may appear.
    QCOMPARE(program.platform.asked.size(), 0);
    QCOMPARE(program.cards().count(), 2);
    QCOMPARE(child<QRadioButton>(window, PrintControls::FrontSide)->text(),
             QStringLiteral("Español Side"));
    QCOMPARE(child<QRadioButton>(window, PrintControls::BackSide)->text(),
             QStringLiteral("English Side"));

    // The dropped file is remembered like a chosen one: the next Load Set dialog comes up with its
    // path. The dialog is cancelled, since only its request matters here.
    program.platform.answerFile(QString());
    click(window, PrintControls::LoadSet);
    QCOMPARE(program.platform.asked.constLast().file.fileName, path);
}

void TestPrintWindow::cancelledLoadChangesNothing() {
    QTemporaryDir dir;
    CardSet stored;
    newCardSet(stored);
    stored.header().setFront(QStringLiteral("Nederlands"));
    const QString path = dir.filePath(QStringLiteral("first.crd"));
    QVERIFY(writeCardSetFile(path, stored).ok);

    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    // A load and a print job come first, so that the cancelled load has a loaded title and a job
    // count it could wrongly change.
    program.platform.answerFile(path);
    click(window, PrintControls::LoadSet);
    program.platform.answerPrinter(chose(1, 1));
    click(window, PrintControls::Print);
    QCOMPARE(program.platform.printJobs.size(), 1);

    // An empty path is how a cancelled file dialog answers.
    program.platform.answerFile(QString());
    click(window, PrintControls::LoadSet);
    QCOMPARE(program.cards().header().trimmedFront(), QStringLiteral("Nederlands"));
    QCOMPARE(child<QRadioButton>(window, PrintControls::FrontSide)->text(),
             QStringLiteral("Nederlands Side"));
    QVERIFY(child<QPushButton>(window, PrintControls::LoadSet)->isEnabled());
    // Still the one job from before: cancelling the load started no other.
    QCOMPARE(program.platform.printJobs.size(), 1);
}

void TestPrintWindow::fontMenuShowsTheNewFont() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    QCOMPARE(child<QLabel>(window, PrintControls::FontLabel)->text(),
             QStringLiteral("Font:  Undefined"));

    // The chosen name has to arrive in three places: the settings, the label in the window and the
    // first font step of the next print job.
    program.platform.answerFont(QStringLiteral("Arial"));
    trigger(window, PrintControls::SetFontItem);
    QCOMPARE(program.settings().cardFont, QStringLiteral("Arial"));
    QCOMPARE(child<QLabel>(window, PrintControls::FontLabel)->text(),
             QStringLiteral("Font:  Arial"));

    // The job prints in it.
    program.platform.answerPrinter(chose(1, 1));
    click(window, PrintControls::Print);
    QCOMPARE(program.platform.printJobs.size(), 1);
    QCOMPARE(program.platform.printJobs.constFirst()->stepsOf(Kind::FontName).constFirst().text,
             QStringLiteral("Arial"));
}

void TestPrintWindow::printAsksForTheCardRange() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    bool printDisabled = false;
    // The dialog's pages stand for cards here, not sheets: with seven cards it offers 1 to 7,
    // although they fill only three sheets. The function notes the state of the Print button while
    // the dialog is being asked.
    program.platform.answerPrinter(chose(1, 7), [&](const ScriptedPlatform::Question&) {
        printDisabled = !child<QPushButton>(window, PrintControls::Print)->isEnabled();
    });
    click(window, PrintControls::Print);

    QCOMPARE(program.platform.asked.size(), 1);
    const PrinterDialogRequest request = program.platform.asked.constFirst().printer;
    QCOMPARE(request.smallestPage, 1);
    QCOMPARE(request.largestPage, 7);
    QCOMPARE(request.fromPage, 1);
    QCOMPARE(request.toPage, 7);
    QVERIFY(request.printToFileDisabled);
    QVERIFY(request.selectionDisabled);
    QVERIFY(request.copiesByDriver);
    // The three choices are also kept as flags in the shared dialog memory. The comparison is for
    // equality, so a further flag left set would fail it.
    QCOMPARE(program.context().sharedDialog.flags, DialogMemory::PrinterDisablePrintToFile |
                                                       DialogMemory::PrinterNoSelection |
                                                       DialogMemory::PrinterUseDriverCopies);
    QVERIFY(printDisabled);
    QVERIFY(child<QPushButton>(window, PrintControls::Print)->isEnabled());
    // The order counts: the print job starts only after the printer dialog has been answered.
    QCOMPARE(program.platform.events, (QStringList{"printer", "print job"}));

    // Enter on the focused button prints, and the focus stays there for the next one.
    auto* print = child<QPushButton>(window, PrintControls::Print);
    print->setFocus();
    // The first answer prints card 2 and the second cancels. Focus has to survive both, although
    // Print is disabled during the dialog and Qt takes the focus from a widget that is disabled.
    for (const PrinterDialogResult& answer : {chose(2, 2), PrinterDialogResult{}}) {
        program.platform.answerPrinter(answer);
        // The key goes to whatever has the focus, not to the button by name, so a focus lost in
        // the first round would show in the second.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), print);
    }
    // One job for cards 1 to 7 and one for card 2. The cancelled round added none.
    QCOMPARE(program.platform.printJobs.size(), 2);
    QCOMPARE(printedTexts(*program.platform.printJobs.at(1)), QStringList{"front 2"});

    // Every showing starts from the whole set again, whatever was chosen last.
    program.platform.answerPrinter(chose(3, 4));
    click(window, PrintControls::Print);
    program.platform.answerPrinter({});
    click(window, PrintControls::Print);
    QCOMPARE(program.platform.asked.constLast().printer.fromPage, 1);
    QCOMPARE(program.platform.asked.constLast().printer.toPage, 7);
}

void TestPrintWindow::printsTheChosenRangeFaceAndOutlines_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("rectangles");
    QTest::addColumn<int>("dots");

    // Seven cards at three to a sheet need 3 sheets, with one rectangle for each card.
    QTest::newRow("all fronts, borders")
        << PrintControls::FrontSide << PrintControls::CompleteBorders << 1 << 7
        << QStringList{"front 1", "front 2", "front 3", "front 4", "front 5", "front 6", "front 7"}
        << 3 << 7 << 0;
    // Five cards fill 2 sheets and have four corners each, 20 dots in all.
    QTest::newRow("3 to 7, backs, corners")
        << PrintControls::BackSide << PrintControls::CornersOnly << 3 << 7
        << QStringList{"back 3", "back 4", "back 5", "back 6", "back 7"} << 2 << 0 << 20;
    // Cards 2 and 3 share one sheet, because sheets are filled from the first chosen card and not
    // from card 1.
    QTest::newRow("2 to 3, fronts, no outlines")
        << PrintControls::FrontSide << PrintControls::NoOutlines << 2 << 3
        << QStringList{"front 2", "front 3"} << 1 << 0 << 0;
}

void TestPrintWindow::printsTheChosenRangeFaceAndOutlines() {
    QFETCH(QString, face);
    QFETCH(QString, outline);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, texts);
    QFETCH(int, sheets);
    QFETCH(int, rectangles);
    QFETCH(int, dots);

    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    click(window, qPrintable(face));
    click(window, qPrintable(outline));
    program.platform.answerPrinter(chose(from, to));
    click(window, PrintControls::Print);

    QCOMPARE(program.platform.printJobs.size(), 1);
    const RecordingPrinter& job = *program.platform.printJobs.constFirst();
    QCOMPARE(printedTexts(job), texts);
    // The first sheet has a NewPage step too, so the steps equal the sheets with nothing to add.
    QCOMPARE(job.stepsOf(Kind::NewPage).size(), sheets);
    QCOMPARE(job.stepsOf(Kind::EndDocument).size(), 1);
    QCOMPARE(job.stepsOf(Kind::Rectangle).size(), rectangles);
    QCOMPARE(job.stepsOf(Kind::Dot).size(), dots);
    // The first card of the range sits in the top slot.
    QCOMPARE_LT(job.stepsOf(Kind::Text).constFirst().y, FirstCardTop + CardHeight);
}

// Makes SheetFlip known to Qt's metatype system, through which test data columns store their
// values. The macro has to stand outside the class and before the first column of that type.
Q_DECLARE_METATYPE(SheetFlip)

void TestPrintWindow::twoSidedPrinterGetsBothFacesInOneJob_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<SheetFlip>("flip");

    // Both rows expect the same texts: with two-sided printing the chosen face no longer matters,
    // and fronts come first even when backs were chosen.
    QTest::newRow("long side, fronts chosen") << PrintControls::FrontSide << SheetFlip::LongSide;
    QTest::newRow("short side, backs chosen") << PrintControls::BackSide << SheetFlip::ShortSide;
}

void TestPrintWindow::twoSidedPrinterGetsBothFacesInOneJob() {
    QFETCH(QString, face);
    QFETCH(SheetFlip, flip);

    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    click(window, qPrintable(face));
    click(window, PrintControls::CornersOnly);
    // The third argument is what makes the answer two-sided. The same call without it prints one
    // face only.
    program.platform.answerPrinter(chose(3, 7, flip));
    click(window, PrintControls::Print);

    QCOMPARE(program.platform.printJobs.size(), 1);
    const RecordingPrinter& job = *program.platform.printJobs.constFirst();
    // The faces alternate sheet by sheet, not card by card or as two whole runs: fronts 3 to 5,
    // their backs, then fronts 6 and 7 and theirs.
    QCOMPARE(printedTexts(job), (QStringList{"front 3", "front 4", "front 5", "back 3", "back 4",
                                             "back 5", "front 6", "front 7", "back 6", "back 7"}));
    // Two sheets with two faces each make 4 pages, and five cards with four corners on both faces
    // make 40 dots.
    QCOMPARE(job.stepsOf(Kind::NewPage).size(), 4);
    QCOMPARE(job.stepsOf(Kind::Dot).size(), 40);
    // The short side puts the first card's back at the bottom of its page.
    const double firstBack = job.stepsOf(Kind::Text).at(3).y;
    // Text 3, counted from 0, is "back 3", after the three fronts of the first sheet. Comparing
    // two truth values covers both rows: the back must be in the top slot for the long side and
    // must not be there for the short side.
    QCOMPARE(firstBack < FirstCardTop + CardHeight, flip == SheetFlip::LongSide);
    QVERIFY(child<QPushButton>(window, PrintControls::Print)->isEnabled());
}

void TestPrintWindow::cancelledPrinterDialogPrintsNothing() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    program.platform.answerPrinter({});
    click(window, PrintControls::Print);
    QVERIFY(program.platform.printJobs.isEmpty());
    // The dialog was asked for and no "print job" followed it.
    QCOMPARE(program.platform.events, QStringList{"printer"});
    QVERIFY(child<QPushButton>(window, PrintControls::Print)->isEnabled());
    QVERIFY(window->isVisible());
}

void TestPrintWindow::cancelKeepsTheChoicesCloseStartsAfresh() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    // Neither choice is the one a new window starts with, so keeping them and starting afresh can
    // be told apart below.
    click(window, PrintControls::NoOutlines);
    click(window, PrintControls::BackSide);
    click(window, PrintControls::Cancel);
    QVERIFY(!window->isVisible());
    QVERIFY(program.startWindow().isVisible());

    QCOMPARE(program.openPrintWindow(), window);
    QVERIFY(child<QRadioButton>(window, PrintControls::NoOutlines)->isChecked());
    QVERIFY(child<QRadioButton>(window, PrintControls::BackSide)->isChecked());
    program.platform.answerPrinter(chose(1, 2));
    click(window, PrintControls::Print);
    QCOMPARE(printedTexts(*program.platform.printJobs.at(0)), (QStringList{"back 1", "back 2"}));
    QVERIFY(program.platform.printJobs.at(0)->stepsOf(Kind::Rectangle).isEmpty());

    // The close box: the start window comes back and the window goes.
    QPointer<PrintWindow> closed = window;
    QVERIFY(window->close());
    QVERIFY(program.startWindow().isVisible());
    // The launcher must let go of the window at once, so that the next opening builds a new one.
    QVERIFY(!program.printLauncher().window());
    // Waits with the event loop running, because the window may be deleted only some time after
    // close() has returned.
    QTRY_VERIFY(closed.isNull());

    PrintWindow* fresh = program.openPrintWindow();
    QVERIFY(fresh);
    QVERIFY(child<QRadioButton>(fresh, PrintControls::CompleteBorders)->isChecked());
    QVERIFY(child<QRadioButton>(fresh, PrintControls::FrontSide)->isChecked());
    QCOMPARE(fresh->outlineStyle(), OutlineStyle::CompleteBorders);
    program.platform.answerPrinter(chose(1, 2));
    click(fresh, PrintControls::Print);
    // Job 0 came from the first window, so job 1 is the new window's. It has fronts and borders
    // again, one rectangle for each of its two cards.
    QCOMPARE(printedTexts(*program.platform.printJobs.at(1)), (QStringList{"front 1", "front 2"}));
    QCOMPARE(program.platform.printJobs.at(1)->stepsOf(Kind::Rectangle).size(), 2);
}

void TestPrintWindow::helpMenuShowsTheTopics() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    const QStringList items{HelpControls::EnteringCardsItem,
                            HelpControls::InternationalCharactersItem,
                            HelpControls::ViewingCardsItem, HelpControls::PrintingCardsItem};
    // Each topic shows one message, so an OK is queued for each of them before the first is
    // triggered.
    for (int i = 0; i < items.size(); ++i)
        program.platform.answerMessage(MessageAnswer::Ok);
    for (const QString& item : items)
        trigger(window, qPrintable(item));
    QCOMPARE(program.platform.events,
             (QStringList{"message:Entering Cards", "message:International Characters",
                          "message:Viewing Cards", "message:Printing Cards"}));
    // The message belongs to the print window, from whose menu it was called, and not to the start
    // window.
    QCOMPARE(program.platform.asked.constLast().parent, window);
}

// On the desktop's own print dialog with no printer installed: the dialog still says
// OK, the printer then cannot start a page, and a message says so and where to turn.
void TestPrintWindow::printerThatCannotPrintSaysSo() {
    // Every test program points CUPS at nothing; a printer seen here would get the page.
    QVERIFY2(QPrinterInfo::availablePrinters().isEmpty(), "a printer is reachable from the tests");

    QtPlatform desktop;
    TestProgram program(desktop);
    fillCards(program.cards(), SevenCards, QStringLiteral("English"), QStringLiteral("English"));
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);

    bool dialogSeen = false;
    QString message;
    // The print dialog, then the message behind it.
    std::function<void()> answerModal = [&]() {
        // Null as long as no modal window is up, and then the function tries again after 10 ms. It
        // is held in a std::function so that it can hand itself to the timer.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, answerModal);
            return;
        }
        // A message box is a QDialog too, so it has to be recognised first. Otherwise the message
        // would be accepted as if it were the print dialog and its text lost. Having answered it,
        // the function sets no further timer.
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            message = box->text();
            box->accept();
            return;
        }
        dialogSeen = true;
        dialog->accept();
        // The message appears only after the print dialog has closed, so the function queues
        // itself once more to answer it.
        QTimer::singleShot(0, answerModal);
    };
    // Has to be queued before the click, which does not return until both dialogs have been
    // answered.
    QTimer::singleShot(0, answerModal);
    // Also an expectation: QTest fails the test if this warning does not come. It has to be
    // announced before the click that causes it.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    click(window, PrintControls::Print);
    QVERIFY(dialogSeen);
    // The message has to point to the PDF export as the way out. If it does not, the failure shows
    // its text.
    QVERIFY2(message.contains(QStringLiteral("Export PDF")), qPrintable(message));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(child<QPushButton>(window, PrintControls::Print)->isEnabled());
    QVERIFY(window->isVisible());

    // Cancel in the same dialog is told apart and prints nothing.
    QTimer::singleShot(0, [&]() {
        // Runs inside the print dialog's own event loop, when that dialog is the active modal
        // window.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    // Only the print dialog is answered this time. A message after Cancel would stay open and keep
    // this click from returning.
    click(window, PrintControls::Print);
    QVERIFY(child<QPushButton>(window, PrintControls::Print)->isEnabled());
}

QTEST_MAIN(TestPrintWindow)

#include "test_printwindow.moc"
