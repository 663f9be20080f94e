// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "editor/editorcontrols.h"
#include "editor/editorwindow.h"
#include "pdfcontent.h"
#include "printing/papermenu.h"
#include "printing/papersettings.h"
#include "printing/printcontrols.h"
#include "printing/printwindow.h"
#include "sevencardprogram.h"
#include "tests/support/controls.h"
#include "tests/support/testprogram.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Kind = RecordingPrinter::Step::Kind;
using Step = RecordingPrinter::Step;

namespace {

// The pages a job drew, as the outlines on each.
QList<QList<Step>> outlinesByPage(const RecordingPrinter& job) {
    // The list starts with one empty page, and a page break both ends a page and opens the next.
    // Seven cards at three to a sheet give the counts 3, 3, 1 and an empty fourth entry, which is
    // dropped below.
    QList<QList<Step>> pages{{}};
    for (const Step& step : job.steps) {
        // Steps other than page breaks and rectangles are passed over, so a page without outlines
        // comes back as an empty list and still counts as a page.
        if (step.kind == Kind::NewPage)
            pages.append(QList<Step>());
        else if (step.kind == Kind::Rectangle)
            pages.last().append(step);
    }
    // This relies on the job ending each page with a break, the last one too. Without that final
    // break the last real page would be lost here.
    pages.removeLast(); // after the last page break
    return pages;
}

// The result is null while no such dialog is shown, and the tests wait for exactly that to learn
// that the dialog has closed.
QDialog* offsetDialog() {
    return qobject_cast<QDialog*>(shownWindow(PrintControls::OffsetDialog));
}

} // namespace

Q_DECLARE_METATYPE(CardStock)

class TestPaperMenu : public QObject {
    Q_OBJECT
public:
    // Qt Test calls this before it makes the application object, so the attribute holds from the
    // start. Dialogs are then Qt's own widgets, which a test can find and click, and not windows
    // of the desktop.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    // Qt Test runs this slot before every test and again before every row of a test with data. A
    // slot ending in _data supplies the rows for the slot of the same name.
    void init();
    void menuItems();
    void stockIsPrintedAndKept_data();
    void stockIsPrintedAndKept();
    void offsetIsKeptForEachPrinter();
    void cancelledOffsetKeepsNothing();
    void alignmentSheetGoesThroughThePrinterDialog_data();
    void alignmentSheetGoesThroughThePrinterDialog();
    void jobsAreNamedAfterTheSetAndSide();
    void namedAfterTheFileTheSetCameFrom_data();
    void namedAfterTheFileTheSetCameFrom();
    void printingThatCannotStartSaysSo();
    void exportPdfWritesWhatWouldBePrinted();
    void exportPdfThatCannotBeWrittenSaysSo();
    void cancelledExportWritesNothing();
    void choicesThatCannotBeKeptSaySo();
};

// Each test starts from a program that never kept a paper choice.
void TestPaperMenu::init() {
    // One of these two calls has nothing to do in any case, so their results are ignored: the
    // first removes a settings file, the second the empty folder that
    // choicesThatCannotBeKeptSaySo() puts in its place.
    QFile::remove(PaperSettings::fileName());
    QDir().rmdir(PaperSettings::fileName());
}

void TestPaperMenu::menuItems() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    auto* paper = child<QMenu>(window, PrintControls::PaperMenu);
    QVERIFY(paper);
    QStringList items;
    // Separators are left out, so they can be moved without changing this test. The object names,
    // the texts with their shortcut letters and the order are all fixed by the comparison.
    for (QAction* action : paper->actions()) {
        if (!action->isSeparator())
            items << action->objectName() + "=" + action->text();
    }
    QCOMPARE(items, (QStringList{"mnuStock=Card &Stock", "mnuAlignment=Print &Alignment Sheet...",
                                 "mnuOffset=Back Side &Offset...", "mnuExportPdf=Export &PDF..."}));
    auto* stocks = child<QMenu>(window, PrintControls::CardStockMenu);
    QVERIFY(stocks);
    QStringList choices;
    // The mark is added to the text, so one comparison covers names, texts, order and which stock
    // is chosen when nothing was kept.
    for (QAction* action : stocks->actions()) {
        QVERIFY(action->isCheckable());
        choices << action->objectName() + "=" + action->text() +
                       (action->isChecked() ? " (checked)" : "");
    }
    QCOMPARE(choices,
             (QStringList{"mnuStockThree=Three Cards to a Sheet (checked)",
                          "mnuStockIndex5x3=Index Card 5 \u00d7 3 in",
                          "mnuStockIndex6x4=Index Card 6 \u00d7 4 in",
                          "mnuStockBusiness=Business Cards 3.5 \u00d7 2 in, 10 to a Letter sheet",
                          "mnuStockBusinessA4=Business Cards 85 \u00d7 55 mm, 10 to an A4 sheet"}));
    // One stock at a time.
    trigger(window, PrintControls::stockItem(CardStock::BusinessLetter));
    // Both items are looked at, because a group that lets two stocks be checked at once would pass
    // a test of the new one alone.
    QVERIFY(
        child<QAction>(window, PrintControls::stockItem(CardStock::BusinessLetter))->isChecked());
    QVERIFY(
        !child<QAction>(window, PrintControls::stockItem(CardStock::ThreeToASheet))->isChecked());
    QCOMPARE(window->paperMenu()->stock(), CardStock::BusinessLetter);
    // Nothing was asked of the desktop, and the described settings file was not touched.
    QVERIFY(program.platform.events.isEmpty());
    // Choosing a stock does write a file, as stockIsPrintedAndKept() shows, but
    // PaperSettings::fileName() must not lie in this folder.
    QVERIFY(QDir(program.platform.settingsFolderPath).isEmpty());
}

void TestPaperMenu::stockIsPrintedAndKept_data() {
    // In each row the counts add up to the seven cards printed: 3 + 3 + 1 on ordinary sheets,
    // seven pages of one on index cards, and a single page on business cards, where ten would fit.
    QTest::addColumn<CardStock>("stock");
    QTest::addColumn<QSizeF>("paper"); // empty: the printer's own
    QTest::addColumn<QList<int>>("cardsPerPage");
    QTest::newRow("three to a sheet")
        << CardStock::ThreeToASheet << QSizeF() << QList<int>{3, 3, 1};
    QTest::newRow("index cards 5 x 3")
        << CardStock::IndexCard5x3 << QSizeF(5, 3) << QList<int>{1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("index cards 6 x 4")
        << CardStock::IndexCard6x4 << QSizeF(6, 4) << QList<int>{1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("business cards on Letter")
        << CardStock::BusinessLetter << QSizeF(8.5, 11) << QList<int>{7};
    // A4 is 210 by 297 mm and paper sizes are given in inches here, so the row divides by 25.4 and
    // gets about 8.27 by 11.69.
    QTest::newRow("business cards on A4")
        << CardStock::BusinessA4 << QSizeF(210 / 25.4, 297 / 25.4) << QList<int>{7};
}

void TestPaperMenu::stockIsPrintedAndKept() {
    QFETCH(CardStock, stock);
    QFETCH(QSizeF, paper);
    QFETCH(QList<int>, cardsPerPage);
    {
        // The block ends this program before the next one is made, so the second run starts as a
        // new program does, from what was kept.
        SevenCardProgram program;
        PrintWindow* window = program.openPrintWindow();
        QVERIFY(window);
        trigger(window, PrintControls::stockItem(stock));
        // The answer has to be queued before the click, because the printer dialog is asked for
        // while the click is being handled.
        program.platform.answerPrinter(chose(1, SevenCards));
        click(window, PrintControls::Print);
        QCOMPARE(program.platform.printJobs.size(), 1);
        const RecordingPrinter& job = *program.platform.printJobs.constFirst();
        // For three to a sheet the expected size is a default QSizeF, which is what the recording
        // holds when the job asked for no paper of its own.
        QCOMPARE(job.paperSizeSet, paper);
        QList<int> counts;
        // The outlines stand for the cards: one rectangle is drawn round each, so the rectangles
        // on a page count its cards.
        for (const auto& page : outlinesByPage(job))
            counts << static_cast<int>(page.size());
        QCOMPARE(counts, cardsPerPage);
        // The card's own text size: 20 points on the 5 in cards, more or less on others.
        QCOMPARE(job.stepsOf(Kind::FontSize).constFirst().value, stockLayout(stock).fontSize);
    }
    // Another run of the program starts with the stock chosen last.
    SevenCardProgram again;
    PrintWindow* window = again.openPrintWindow();
    QVERIFY(window);
    QVERIFY(child<QAction>(window, PrintControls::stockItem(stock))->isChecked());
    QCOMPARE(window->paperMenu()->stock(), stock);
    // The file is read directly, past PaperSettings, to fix its form: the stock is kept by the
    // name stockName() gives it, under Stock in the group Paper. Another name for a stock would
    // therefore change what is stored.
    QCOMPARE(QSettings(PaperSettings::fileName(), QSettings::IniFormat)
                 .value(QStringLiteral("Paper/Stock"))
                 .toString(),
             stockName(stock));
}

// The offset typed for a printer moves the backs on that printer only.
void TestPaperMenu::offsetIsKeptForEachPrinter() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    // QSettings takes a slash in a key as the start of a subgroup, so a printer name with a slash
    // shows whether such names are kept and found again.
    program.platform.chosenPrinterName = QStringLiteral("Office/Laser");
    program.platform.answerPrinter(chose(1, 3));
    // This job has two uses: it makes the printer the one the offset dialog opens with, and its
    // fronts are the places the backs are measured against further down.
    click(window, PrintControls::Print);

    trigger(window, PrintControls::BackSideOffsetItem);
    QDialog* dialog = offsetDialog();
    QVERIFY(dialog);
    // The dialog is modal, yet control is back in the test while it is open, so it can be filled
    // in and closed from here.
    QVERIFY(dialog->isModal());
    auto* printers = child<QComboBox>(dialog, PrintControls::OffsetFor);
    QCOMPARE(printers->currentText(), QStringLiteral("Office/Laser"));
    // A screen reader reads the box's value from the item selected in its list (the
    // label gives the box its name): the printer chosen, whichever it is.
    const auto spokenValue = [printers]() {
        // The first child of a combo box's accessible interface is its list. A missing list gives
        // a text of its own, so the comparison fails with a readable message where a null pointer
        // would end the run.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(printers)->child(0);
        if (!list || !list->tableInterface())
            return QStringLiteral("<no list>");
        QStringList selected;
        for (QAccessibleInterface* cell : list->tableInterface()->selectedCells())
            selected << cell->text(QAccessible::Name);
        // Two items selected at once would show up as two names with a bar between them and fail
        // the comparison.
        return selected.join(QLatin1Char('|'));
    };
    QCOMPARE(spokenValue(), QStringLiteral("Office/Laser"));
    // The entry for PDF files comes last, after the printers. In PaperSettings it is the offset
    // kept for std::nullopt.
    QCOMPARE(printers->itemText(printers->count() - 1), QStringLiteral("PDF files"));
    QVERIFY(
        child<QLabel>(dialog, PrintControls::OffsetHelp)->text().contains(QStringLiteral("light")));
    auto* x = child<QDoubleSpinBox>(dialog, PrintControls::OffsetRight);
    auto* y = child<QDoubleSpinBox>(dialog, PrintControls::OffsetDown);
    QCOMPARE(x->value(), 0.0);
    // The boxes work in millimetres with one decimal, and BackOffset in whole tenths, so one step
    // of the box is one unit of the offset.
    QCOMPARE(x->minimum(), -10.0);
    QCOMPARE(y->maximum(), 10.0);
    QCOMPARE(x->singleStep(), 0.1);
    x->setValue(2.5);
    y->setValue(-1.2);
    // The PDF files keep their own.
    printers->setCurrentIndex(printers->count() - 1);
    QCOMPARE(spokenValue(), QStringLiteral("PDF files"));
    // The 2.5 typed before belongs to the printer. Were it still shown here, OK would keep it for
    // the PDF files as well.
    QCOMPARE(x->value(), 0.0);
    y->setValue(0.7);
    QVERIFY(click(dialog, PrintControls::OffsetOk));
    // The dialog may go away only once events have been handled, so this waits for it and does not
    // look just once.
    QTRY_VERIFY(!offsetDialog());
    // One OK keeps the values of both entries, including the one no longer shown: 2.5 and -1.2 mm
    // become 25 and -12 tenths, and 0.7 mm becomes 7.
    QCOMPARE(PaperSettings::backOffset(QStringLiteral("Office/Laser")), (BackOffset{25, -12}));
    QCOMPARE(PaperSettings::backOffset(std::nullopt), (BackOffset{0, 7}));

    // The backs on this printer move 2.5 mm right and 1.2 mm up; the fronts stay.
    click(window, PrintControls::BackSide);
    // The second printer never had an offset typed for it, so its backs show where backs fall when
    // unmoved. Being printed on last, it is also the one the dialog opens with afterwards.
    for (const QString& printer : {QStringLiteral("Office/Laser"), QStringLiteral("Other")}) {
        program.platform.chosenPrinterName = printer;
        program.platform.answerPrinter(chose(1, 3));
        click(window, PrintControls::Print);
    }
    // The jobs are in the order of printing: fronts on the first printer, backs on the same one,
    // then backs on the other.
    const QList<Step> front = program.platform.printJobs.at(0)->stepsOf(Kind::Rectangle);
    const QList<Step> moved = program.platform.printJobs.at(1)->stepsOf(Kind::Rectangle);
    const QList<Step> other = program.platform.printJobs.at(2)->stepsOf(Kind::Rectangle);
    QCOMPARE(moved.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Recorded places are in inches, so 2.5 mm is expected as about 0.098.
        QVERIFY(qAbs(moved.at(i).x - front.at(i).x - 2.5 / 25.4) < 1e-9);
        // Down is positive on the page. The offset of -1.2 mm makes the backs' y smaller than the
        // fronts' by about 0.047 in, and adding that back must leave nothing.
        QVERIFY(qAbs(moved.at(i).y - front.at(i).y + 1.2 / 25.4) < 1e-9);
        QCOMPARE(other.at(i).x, front.at(i).x);
        QCOMPARE(other.at(i).y, front.at(i).y);
    }

    // Opened again, the dialog shows what was kept.
    trigger(window, PrintControls::BackSideOffsetItem);
    dialog = offsetDialog();
    QVERIFY(dialog);
    QCOMPARE(child<QComboBox>(dialog, PrintControls::OffsetFor)->currentText(),
             QStringLiteral("Other"));
    // setCurrentText() on a box that cannot be edited selects the entry with this text and does
    // nothing when there is none, so the values checked next also show that the printer is still
    // listed.
    child<QComboBox>(dialog, PrintControls::OffsetFor)
        ->setCurrentText(QStringLiteral("Office/Laser"));
    QCOMPARE(child<QDoubleSpinBox>(dialog, PrintControls::OffsetRight)->value(), 2.5);
    QCOMPARE(child<QDoubleSpinBox>(dialog, PrintControls::OffsetDown)->value(), -1.2);
    // Rejecting closes the dialog without keeping anything, so it does not stay open into the next
    // test.
    dialog->reject();
}

void TestPaperMenu::cancelledOffsetKeepsNothing() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    trigger(window, PrintControls::BackSideOffsetItem);
    QDialog* dialog = offsetDialog();
    QVERIFY(dialog);
    child<QDoubleSpinBox>(dialog, PrintControls::OffsetRight)->setValue(-4);
    QVERIFY(click(dialog, PrintControls::OffsetCancel));
    QTRY_VERIFY(!offsetDialog());
    QCOMPARE(PaperSettings::backOffset(std::nullopt), BackOffset{});
    // That no file exists at all settles it for every entry the dialog could have shown, and also
    // rules out a file written with zeros. init() made sure that none was there before.
    QVERIFY(!QFile::exists(PaperSettings::fileName()));
}

void TestPaperMenu::alignmentSheetGoesThroughThePrinterDialog_data() {
    QTest::addColumn<QString>("face");
    // An empty value is a printer that prints one side in each pass; a value says that it prints
    // both sides and over which edge it turns the sheet.
    QTest::addColumn<std::optional<SheetFlip>>("twoSided");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("name");
    QTest::newRow("front pass") << PrintControls::FrontSide << std::optional<SheetFlip>() << 1
                                << QStringLiteral("Alignment sheet \u2013 front");
    QTest::newRow("back pass") << PrintControls::BackSide << std::optional<SheetFlip>() << 1
                               << QStringLiteral("Alignment sheet \u2013 back");
    // The front is selected here too, but a two-sided job prints both faces whichever side is
    // selected.
    QTest::newRow("two-sided") << PrintControls::FrontSide << std::optional(SheetFlip::ShortSide)
                               << 2 << QStringLiteral("Alignment sheet \u2013 both sides");
}

void TestPaperMenu::alignmentSheetGoesThroughThePrinterDialog() {
    QFETCH(QString, face);
    QFETCH(std::optional<SheetFlip>, twoSided);
    QFETCH(int, pages);
    QFETCH(QString, name);
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    click(window, qPrintable(face));
    // With one card to a sheet, the line counts below are those of a single pair of scales.
    trigger(window, PrintControls::stockItem(CardStock::IndexCard5x3));
    program.platform.answerPrinter(chose(1, 1, twoSided));
    trigger(window, PrintControls::AlignmentSheetItem);

    // One sheet, whatever the set holds.
    const PrinterDialogRequest request = program.platform.asked.constLast().printer;
    // The dialog must offer a single page, and not the number of cards or of sheets in the set.
    QCOMPARE(request.largestPage, 1);
    QCOMPARE(program.platform.printJobs.size(), 1);
    const RecordingPrinter& job = *program.platform.printJobs.constFirst();
    QCOMPARE(job.documentName, name);
    QCOMPARE(job.paperSizeSet, QSizeF(5, 3));
    // Every page ends with a page break, the last one included, so the breaks count the pages.
    QCOMPARE(job.stepsOf(Kind::NewPage).size(), pages);
    // A front has two scales of 41 marks and two axes, 2 * 41 + 2 = 84 lines; a back has two of 21
    // marks and two axes, 2 * 21 + 2 = 44. The two-sided job draws both, 128 in all.
    QCOMPARE(job.stepsOf(Kind::Line).size(),
             (face == PrintControls::BackSide ? 0 : 84) +
                 (face == PrintControls::BackSide || pages == 2 ? 44 : 0));
    // The button must be usable again once the job is done.
    QVERIFY(child<QPushButton>(window, PrintControls::Print)->isEnabled());
}

void TestPaperMenu::jobsAreNamedAfterTheSetAndSide() {
    QTemporaryDir dir;
    CardSet stored;
    newCardSet(stored);
    stored.setCount(2);
    const QString path = dir.filePath(QStringLiteral("words.crd"));
    QVERIFY(writeCardSetFile(path, stored).ok);

    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    // A set that came from no file is named after the program.
    program.platform.answerPrinter(chose(1, 1));
    // This print has to come before the file is loaded, as the set takes the file's name from then
    // on.
    click(window, PrintControls::Print);
    program.platform.answerFile(path);
    click(window, "cmdLoad");
    program.platform.answerPrinter(chose(1, 2));
    click(window, PrintControls::Print);
    click(window, PrintControls::BackSide);
    program.platform.answerPrinter(chose(1, 2));
    click(window, PrintControls::Print);
    // The back is still selected at this point, but the two-sided answer decides the name: fronts
    // and backs.
    program.platform.answerPrinter(chose(1, 2, SheetFlip::LongSide));
    click(window, PrintControls::Print);
    QStringList names;
    for (const auto& job : program.platform.printJobs)
        names << job->documentName;
    QCOMPARE(names, (QStringList{"Mnemo Cards \u2013 fronts", "words.crd \u2013 fronts",
                                 "words.crd \u2013 backs", "words.crd \u2013 fronts and backs"}));
}

// Wherever the set was opened, and whatever kind of file it came from, its print jobs take
// that file's name and Export PDF proposes the set's own name with .pdf beside it.
void TestPaperMenu::namedAfterTheFileTheSetCameFrom_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("openedInTheEditor");
    // The card set has one text to a line and starts with two lines that are no card, so the first
    // card is made of lines three and four. The word list has one card to a line, with a tab
    // between its sides.
    const QByteArray cardSet = "English\r\nGerman\r\nthe dog\r\nder Hund\r\n";
    const QByteArray wordList = "the dog\tder Hund\nthe cat\tdie Katze\n";
    QTest::newRow("card set, opened in the editor") << "words.crd" << cardSet << true;
    QTest::newRow("card set, loaded here") << "words.crd" << cardSet << false;
    QTest::newRow("word list, opened in the editor") << "words.txt" << wordList << true;
    QTest::newRow("word list, loaded here") << "words.txt" << wordList << false;
}

void TestPaperMenu::namedAfterTheFileTheSetCameFrom() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, openedInTheEditor);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QFile written(path);
    // The file is opened without the text flag, so the line ends reach the disk as written above
    // on every platform.
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(content) == content.size());
    // Closing writes out what is still buffered; the program opens the file by its path and has to
    // find all of it.
    written.close();

    SevenCardProgram program;
    if (openedInTheEditor) {
        EditorWindow* editor = program.openEditor();
        QVERIFY(editor);
        program.platform.answerFile(path);
        QVERIFY(trigger(editor, EditorControls::OpenSetItem));
        // The editor is closed before the print window opens. The set and the name of its file
        // have to outlast the window they were opened in.
        QVERIFY(click(editor, EditorControls::Quit));
    }
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    if (!openedInTheEditor) {
        program.platform.answerFile(path);
        click(window, "cmdLoad");
    }
    // This makes sure that the file was really read, by either way and in either format, before
    // anything is concluded from the names.
    QCOMPARE(program.cards()[1].storedFront().trimmed(), QStringLiteral("the dog"));

    program.platform.answerPrinter(chose(1, 1));
    click(window, PrintControls::Print);
    QCOMPARE(program.platform.printJobs.size(), 1);
    QCOMPARE(program.platform.printJobs.constFirst()->documentName,
             file + QStringLiteral(" \u2013 fronts"));

    // An empty file name is a cancelled dialog. Nothing is exported, but the request is recorded,
    // and the proposed name is all that is wanted here.
    program.platform.answerFile(QString());
    trigger(window, PrintControls::ExportPdfItem);
    // The job above kept the file's full name, words.txt for the word list. The proposal replaces
    // the ending and keeps the folder.
    QCOMPARE(program.platform.asked.constLast().file.fileName,
             dir.filePath(QStringLiteral("words.pdf")));
}

// A printer that refuses the job: the user is told, and pointed at the PDF export.
void TestPaperMenu::printingThatCannotStartSaysSo() {
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    // Several kinds are listed so that the test does not depend on what a job draws first or on
    // the choice of outlines. Setting the font is not among them.
    program.platform.failingJobSteps = {Kind::Text, Kind::Rectangle, Kind::Dot,
                                        Kind::Line, Kind::NewPage,   Kind::EndDocument};
    program.platform.answerPrinter(chose(1, SevenCards));
    program.platform.answerMessage(MessageAnswer::Ok, [&](const ScriptedPlatform::Question&) {
        // This runs while the message is on the screen, when the job must still count as under
        // way. A failing QVERIFY leaves only this function, not the test, but the failure is
        // recorded all the same.
        QVERIFY(!child<QPushButton>(window, PrintControls::Print)->isEnabled());
    });
    click(window, PrintControls::Print);
    const ScriptedPlatform::Question& message = program.platform.asked.constLast();
    QCOMPARE(message.kind, ScriptedPlatform::Question::Kind::Message);
    QCOMPARE(message.parent, window);
    QVERIFY2(message.text.contains(QStringLiteral("Export PDF")), qPrintable(message.text));
    // A failed job must give the button back as a finished one does, or the user could not try
    // again.
    QVERIFY(child<QPushButton>(window, PrintControls::Print)->isEnabled());

    // The alignment sheet too.
    program.platform.answerPrinter(chose(1, 1));
    program.platform.answerMessage(MessageAnswer::Ok);
    trigger(window, PrintControls::AlignmentSheetItem);
    QCOMPARE(program.platform.asked.constLast().kind, ScriptedPlatform::Question::Kind::Message);
}

void TestPaperMenu::exportPdfWritesWhatWouldBePrinted() {
    QTemporaryDir dir;
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    trigger(window, PrintControls::stockItem(CardStock::BusinessLetter));
    click(window, "Option3");
    click(window, PrintControls::BackSide);
    PaperSettings::setBackOffset(std::nullopt, BackOffset{10, 0});
    // The range of the last print.
    program.platform.answerPrinter(chose(2, 5));
    // This job is there for its range: the export asks for none and takes cards 2 to 5 from here.
    click(window, PrintControls::Print);

    // The alignment sheet printed since does not change that range.
    program.platform.answerPrinter(chose(1, 1));
    // The sheet's own dialog was answered with 1 to 1. If that were remembered as the last range,
    // the export would hold card 1 only.
    trigger(window, PrintControls::AlignmentSheetItem);

    const QString path = dir.filePath(QStringLiteral("cards.pdf"));
    program.platform.answerFile(path);
    trigger(window, PrintControls::ExportPdfItem);
    const FileDialogRequest request = program.platform.asked.constLast().file;
    QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
    QCOMPARE(request.title, QStringLiteral("Export PDF"));
    QCOMPARE(request.filter, QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    QCOMPARE(request.defaultExtension, QStringLiteral("pdf"));
    // This is the name proposed, not the path answered: a set that came from no file gets a plain
    // name without a folder.
    QCOMPARE(request.fileName, QStringLiteral("cards.pdf"));

    const PdfContent pdf(path);
    QVERIFY(pdf.exists());
    // Cards 2 to 5 come out on one page, because the business card sheet has room for ten.
    QCOMPARE(pdf.pageTexts(), (QList<QStringList>{{"back 2", "back 3", "back 4", "back 5"}}));
    // PDF sizes are in points, 72 to the inch: 8.5 * 72 = 612 and 11 * 72 = 792.
    QCOMPARE(pdf.pageSizes(), QList<QSizeF>{QSizeF(612, 792)});
    QVERIFY(pdf.strokes().isEmpty()); // no outlines
    // The document's title is made as the name of a print job is, from the program's name for a
    // set without a file and the side printed.
    QCOMPARE(pdf.title(), QStringLiteral("Mnemo Cards \u2013 backs"));
}

void TestPaperMenu::exportPdfThatCannotBeWrittenSaysSo() {
    QTemporaryDir dir;
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    // The folder in this path is never made, so the file cannot be created.
    const QString path = dir.filePath(QStringLiteral("gone/cards.pdf"));
    program.platform.answerFile(path);
    program.platform.answerMessage(MessageAnswer::Ok);
    trigger(window, PrintControls::ExportPdfItem);
    const ScriptedPlatform::Question& message = program.platform.asked.constLast();
    QCOMPARE(message.title, QStringLiteral("Export PDF"));
    // Only the start is compared, as the rest of the message depends on the temporary folder.
    QVERIFY2(message.text.startsWith(QStringLiteral("The PDF file could not be written to ")),
             qPrintable(message.text));
    QVERIFY(!QFile::exists(path));
}

void TestPaperMenu::cancelledExportWritesNothing() {
    QTemporaryDir dir;
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    program.platform.answerFile(QString());
    trigger(window, PrintControls::ExportPdfItem);
    // The file dialog is the only thing that happened: no printer dialog before it, and no message
    // after the user cancelled.
    QCOMPARE(program.platform.events, QStringList{"file:Export PDF"});
    QVERIFY(program.platform.printJobs.isEmpty());
}

// A folder where the settings file should be: the choice holds for the run, and the user
// is told that it was not kept.
void TestPaperMenu::choicesThatCannotBeKeptSaySo() {
    // A folder of this name makes writing the file fail on every platform, without changing
    // permissions. It is left behind empty, and init() clears it away before the next test.
    QVERIFY(QDir().mkpath(PaperSettings::fileName()));
    SevenCardProgram program;
    PrintWindow* window = program.openPrintWindow();
    QVERIFY(window);
    program.platform.answerMessage(MessageAnswer::Ok);
    trigger(window, PrintControls::stockItem(CardStock::IndexCard6x4));
    // The one question is the message itself, so a single failed write is reported once.
    QCOMPARE(program.platform.asked.size(), 1);
    QVERIFY2(program.platform.asked.constFirst().text.startsWith(
                 QStringLiteral("The paper settings could not be kept in ")),
             qPrintable(program.platform.asked.constFirst().text));
    QCOMPARE(window->paperMenu()->stock(), CardStock::IndexCard6x4);

    program.platform.chosenPrinterName = QStringLiteral("Desk");
    program.platform.answerPrinter(chose(1, 1));
    // Printing gives the offset dialog a printer to open with and records the fronts for the
    // comparison at the end. Its printer dialog is the second question asked.
    click(window, PrintControls::Print);
    trigger(window, PrintControls::BackSideOffsetItem);
    QDialog* dialog = offsetDialog();
    QVERIFY(dialog);
    QCOMPARE(child<QComboBox>(dialog, PrintControls::OffsetFor)->currentText(),
             QStringLiteral("Desk"));
    child<QDoubleSpinBox>(dialog, PrintControls::OffsetDown)->setValue(3);
    program.platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(click(dialog, PrintControls::OffsetOk));
    // The three are the message about the stock, the printer dialog and the message about the
    // offset. A fourth would mean that printing complained as well.
    QCOMPARE(program.platform.asked.size(), 3);
    QCOMPARE(program.platform.asked.constLast().kind, ScriptedPlatform::Question::Kind::Message);
    // The offset the file could not keep still moves the backs in this run.
    click(window, PrintControls::BackSide);
    program.platform.answerPrinter(chose(1, 1));
    click(window, PrintControls::Print);
    const Step front = program.platform.printJobs.at(0)->stepsOf(Kind::Rectangle).constFirst();
    const Step back = program.platform.printJobs.at(1)->stepsOf(Kind::Rectangle).constFirst();
    // The 3 mm typed are about 0.118 in further down. The file holds no offset, so this value can
    // come only from what the program remembers.
    QVERIFY(qAbs(back.y - front.y - 3 / 25.4) < 1e-9);
    QCOMPARE(back.x, front.x);
}

// The test class is declared in this source file, so the code moc makes for it has to be included
// here, after the class.
QTEST_MAIN(TestPaperMenu)
#include "test_papermenu.moc"
