// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editorcontrols.h"
#include "printing/printcontrols.h"
#include "shell/helpcontrols.h"
#include "shell/startcontrols.h"
#include "shell/twips.h"
#include "tests/support/controls.h"
#include "tests/support/testprogram.h"
#include "viewer/viewercontrols.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the whole program against a scripted platform and checks start-up, the start window's
// layout and menu, the way to the other windows and back, and the settings file written on
// leaving. Each test makes its own TestProgram, queues the answers the coming message boxes will
// take, acts, and then reads what the platform recorded in events and asked. An answer has to be
// queued before the step that asks for it. The settings file is found by plain concatenation, so
// settingsFolderPath must end in a separator.
QString settingsFile(const TestProgram& program) {
    return program.platform.settingsFolderPath + QStringLiteral("Ruvuduva.ini");
}

// Writes the bytes untouched, since without the Text flag no line end is converted and the "\r\n"
// of the test rows reaches the disk as given. The file is closed when the function returns, so a
// start-up that follows sees all of it. A failed QVERIFY here marks the test as failed but leaves
// only this helper, not the test that called it.
void writeSettingsFile(const TestProgram& program, const QByteArray& bytes) {
    QFile file(settingsFile(program));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or cannot be opened gives the same empty result as an empty one, which
// lets a test ask for "nothing written yet" without a separate check.
QByteArray readSettingsFile(const TestProgram& program) {
    QFile file(settingsFile(program));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program after its start-up, with the About box answered, and the start window up.
bool startAndShow(TestProgram& program) {
    // Queued first, because startUp asks the About box before it returns.
    program.platform.answerMessage(MessageAnswer::Ok);
    program.startUp();
    program.show();
    return QTest::qWaitForWindowExposed(&program.startWindow());
}

} // namespace

// Qt Test runs each slot ending in _data first and then its partner once for every row. QTEST_MAIN
// calls initMain before it makes the application object, so the attribute is in force before any
// dialog can exist.
class TestStartWindow : public QObject {
    Q_OBJECT
public:
    // Qt's own dialogs, which a test can drive, whatever the desktop.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void startUpRunsInItsOrder();
    void startUpReadsAndNormalizesTheSettings_data();
    void startUpReadsAndNormalizesTheSettings();
    void layout();
    void helpMenuShowsTopicsAndAbout();
    void buttonsOpenTheirWindowsAndHideTheHub_data();
    void buttonsOpenTheirWindowsAndHideTheHub();
    void aboutComesOncePerRun();
    void leavingWritesTheSettings_data();
    void leavingWritesTheSettings();
    void settingsThatCannotBeWrittenAreTold();
};

// Looks into the program in the middle of start-up: the callbacks run at the moment of the About
// box and of the seeding, and note whether the options dialog exists by then.
void TestStartWindow::startUpRunsInItsOrder() {
    TestProgram program;
    // Making the program and its windows asks nothing and changes nothing.
    QVERIFY(program.platform.events.isEmpty());
    QVERIFY(!program.viewerLauncher().optionsDialog());
    // Plants a set that start-up must replace: seven cards headed "German" have to become one card
    // headed "English".
    program.cards().setCount(7);
    program.cards().header().setFront(QStringLiteral("German"));
    // The viewing options are put right last, after the seed: the options dialog that
    // matches them does not exist before.
    bool dialogAtAbout = true;
    // Both flags start as true, so a callback that is never called fails the checks below instead
    // of passing unnoticed.
    bool dialogAtSeed = true;
    program.platform.answerMessage(MessageAnswer::Ok, [&](const ScriptedPlatform::Question&) {
        dialogAtAbout = program.viewerLauncher().optionsDialog() != nullptr;
    });
    program.platform.randomSource.whenSeeded = [&]() {
        dialogAtSeed = program.viewerLauncher().optionsDialog() != nullptr;
    };
    program.startUp();

    // The whole list is compared, so a step that is added, missing or out of turn fails here.
    QCOMPARE(program.platform.events,
             (QStringList{"settings folder", "message:About Mnemo Cards", "seed"}));
    QVERIFY(!dialogAtAbout);
    QVERIFY(!dialogAtSeed);
    QVERIFY(program.viewerLauncher().optionsDialog());
    QCOMPARE(program.platform.asked.first().icon, MessageIcon::Information);
    // The box is asked without a parent; the start window is still hidden when start-up ends.
    QCOMPARE(program.platform.asked.first().parent, nullptr);
    QCOMPARE(program.platform.randomSource.seeds.size(), 1);
    // The default set is in memory, whatever was there before.
    QCOMPARE(program.cards().count(), 1);
    QCOMPARE(program.cards().header().trimmedFront(), QStringLiteral("English"));
    QVERIFY(!program.startWindow().isVisible());
}

// Each row gives the bytes of the settings file and the values expected from it. The file holds
// one item per line: the first is the card order, the second the face order, the fifth the font
// and the sixth the colour changes. The third and fourth are not checked here.
void TestStartWindow::startUpReadsAndNormalizesTheSettings_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("cardOrder");
    QTest::addColumn<int>("faceOrder");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("colorChanges");
    QTest::newRow("no file") << QByteArray() << 1 << 1 << "" << 0;
    QTest::newRow("six items") << QByteArray("3\r\n2\r\n\r\n0\r\nArial\r\n1\r\n") << 3 << 2
                               << "Arial" << 1;
    // A value out of range falls back alone: card order 7 becomes 1 while face order 2 is kept.
    // The file stops after four items, so the font and the colour changes take their defaults.
    QTest::newRow("card order 7") << QByteArray("7\r\n2\r\n\r\n0\r\n") << 1 << 2 << "" << 0;
    // Neither text nor a number far too large stops start-up; both orders become 1.
    QTest::newRow("damaged") << QByteArray("x\r\n99999\r\n") << 1 << 1 << "" << 0;
}

void TestStartWindow::startUpReadsAndNormalizesTheSettings() {
    QFETCH(QByteArray, file);
    TestProgram program;
    // Empty bytes stand for no file at all, so none is created for that row.
    if (!file.isEmpty())
        writeSettingsFile(program, file);
    program.platform.answerMessage(MessageAnswer::Ok);
    program.startUp();
    // QTEST compares with the column of that name in the current row; the casts match the int
    // columns.
    QTEST(int(program.settings().cardOrder), "cardOrder");
    QTEST(int(program.settings().faceOrder), "faceOrder");
    QTEST(program.settings().cardFont, "font");
    QTEST(int(program.settings().colourChanges), "colorChanges");
}

// Expected places are given in twips and go through Twips::rect, so the comparison holds whatever
// pixel size the conversion yields.
void TestStartWindow::layout() {
    TestProgram program;
    QVERIFY(startAndShow(program));
    StartWindow& start = program.startWindow();

    QCOMPARE(start.objectName(), QLatin1String(StartControls::Window));
    QCOMPARE(start.windowTitle(), QStringLiteral("Mnemo Cards"));
    QVERIFY(!start.windowIcon().isNull());
    // Only the corner matters here, hence the zero width and height.
    QCOMPARE(start.pos(), Twips::rect(888, 1848, 0, 0).topLeft());
    QCOMPARE(start.client()->size(), Twips::rect(0, 0, 2616, 2664).size());
    QCOMPARE(start.client()->palette().color(QPalette::Window), QColor(192, 192, 192));

    struct Expected {
        const char* name;
        const char* caption;
        int top;
    };
    // In tab order, with the top of each button in twips. The first three are 600 apart; Exit
    // follows after 720, which sets it a little apart.
    const Expected buttons[] = {{StartControls::EditSet, "Edit Set", 120},
                                {StartControls::ViewSet, "View Set", 720},
                                {StartControls::PrintSet, "Print Set", 1320},
                                {StartControls::Exit, "Exit", 2040}};
    QWidget* previous = nullptr;
    for (const Expected& expected : buttons) {
        auto* button = child<QPushButton>(&start, expected.name);
        QVERIFY2(button, expected.name);
        QCOMPARE(button->text(), QString::fromLatin1(expected.caption));
        QCOMPARE(button->geometry(), Twips::rect(840, expected.top, 972, 372));
        // With autoDefault on, Return presses the button that has the focus; the "Enter on Exit"
        // row of the leaving test depends on it.
        QVERIFY(button->autoDefault());
        // Checks the tab order pair by pair; the first button has no predecessor to check.
        if (previous)
            QCOMPARE(previous->nextInFocusChain(), button);
        previous = button;
    }
    QCOMPARE(focusName(), QLatin1String(StartControls::EditSet));

    auto* help = child<QMenu>(start.menuBar(), HelpControls::HelpMenu);
    QVERIFY(help);
    QStringList names;
    for (QAction* action : help->actions())
        names << action->objectName();
    // The separator is an action too and takes a place in the list, so it is at index 4 and About
    // at index 5.
    QCOMPARE(names, (QStringList{HelpControls::EnteringCardsItem,
                                 HelpControls::InternationalCharactersItem,
                                 HelpControls::ViewingCardsItem, HelpControls::PrintingCardsItem,
                                 StartControls::HelpBar, StartControls::AboutItem}));
    QVERIFY(help->actions().at(4)->isSeparator());
    QCOMPARE(help->actions().at(5)->text(), QStringLiteral("&About Mnemo Cards"));
}

void TestStartWindow::helpMenuShowsTopicsAndAbout() {
    TestProgram program;
    QVERIFY(startAndShow(program));
    StartWindow& start = program.startWindow();

    program.platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(&start, HelpControls::PrintingCardsItem));
    QCOMPARE(program.platform.asked.last().title, QStringLiteral("Printing Cards"));
    QCOMPARE(program.platform.asked.last().icon, MessageIcon::None);
    QCOMPARE(program.platform.asked.last().parent, &start);

    program.platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(&start, StartControls::AboutItem));
    QCOMPARE(program.platform.asked.last().title, QStringLiteral("About Mnemo Cards"));
    QCOMPARE(program.platform.asked.last().icon, MessageIcon::Information);
}

// Control names are plain C strings and become QString as they are streamed into the row.
void TestStartWindow::buttonsOpenTheirWindowsAndHideTheHub_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("leave"); // the button that leaves the window again
    QTest::newRow("edit") << StartControls::EditSet << EditorControls::Window
                          << EditorControls::Quit;
    QTest::newRow("view") << StartControls::ViewSet << ViewerControls::Window
                          << ViewerControls::Quit;
    QTest::newRow("print") << StartControls::PrintSet << PrintControls::Window
                           << PrintControls::Cancel;
}

void TestStartWindow::buttonsOpenTheirWindowsAndHideTheHub() {
    QFETCH(QString, buttonName);
    QFETCH(QString, window);
    QFETCH(QString, leave);
    TestProgram program;
    QVERIFY(startAndShow(program));
    StartWindow& start = program.startWindow();

    // Leaves the start window through the named button, which must show the other window and hide
    // this one.
    QVERIFY(click(&start, qPrintable(buttonName)));
    QWidget* opened = shownWindow(qPrintable(window));
    QVERIFY(opened);
    QVERIFY(!start.isVisible());

    // The window was handed the start window: leaving it brings the hub back.
    QVERIFY(click(opened, qPrintable(leave)));
    QVERIFY(start.isVisible());
}

void TestStartWindow::aboutComesOncePerRun() {
    TestProgram program;
    QVERIFY(startAndShow(program));
    StartWindow& start = program.startWindow();
    // A copy, so that events recorded later do not change what they are compared with.
    const QStringList afterStartUp = program.platform.events;

    // Away to another window and back, twice: nothing else happens on the way.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(click(&start, StartControls::ViewSet));
        QVERIFY(click(program.viewerLauncher().window(), ViewerControls::Quit));
        // The next round clicks in this window, so it has to be on screen again first.
        QVERIFY(QTest::qWaitForWindowExposed(&start));
    }
    QCOMPARE(program.platform.events, afterStartUp);
    // The comparison above would also hold if the box had never come; this shows that it came
    // once, at start-up.
    QCOMPARE(program.platform.events.count(QStringLiteral("message:About Mnemo Cards")), 1);
}

// The three ways out must all end in the same written file; "close" is the one that reaches the
// last branch of the test.
void TestStartWindow::leavingWritesTheSettings_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit clicked") << "click";
    QTest::newRow("Enter on Exit") << "enter";
    QTest::newRow("close box") << "close";
}

// Leaves with the defaults and compares the file byte for byte: six items, each ended by "\r\n",
// in the order in which start-up reads them. Both orders are 1, the font is an empty line and the
// colour changes are 0.
void TestStartWindow::leavingWritesTheSettings() {
    QFETCH(QString, how);
    TestProgram program;
    QVERIFY(startAndShow(program));
    StartWindow& start = program.startWindow();
    // Start-up by itself writes nothing, so what is found later comes from leaving.
    QVERIFY(readSettingsFile(program).isEmpty());

    if (how == QStringLiteral("click")) {
        QVERIFY(click(&start, StartControls::Exit));
    } else if (how == QStringLiteral("enter")) {
        child<QPushButton>(&start, StartControls::Exit)->setFocus();
        // The key goes to whichever widget has the focus, as a real key press would, so the focus
        // must have reached Exit first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        start.close();
    }
    // Nothing changed during the run; the file is written all the same.
    QCOMPARE(readSettingsFile(program), QByteArray("1\r\n1\r\n\r\n0\r\n\r\n0\r\n"));
}

// Makes the folder impossible to create by putting an ordinary file where one of its parent
// folders would have to be. Leaving must then tell the user which file could not be written.
void TestStartWindow::settingsThatCannotBeWrittenAreTold() {
    TestProgram program;
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Set before start-up, so the whole run uses this folder. The closing slash is needed because
    // the file name is appended directly.
    program.platform.settingsFolderPath = blocker.fileName() + QStringLiteral("/mnemocards/");
    QVERIFY(startAndShow(program));

    program.platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(click(&program.startWindow(), StartControls::Exit));
    QCOMPARE(program.platform.unansweredCount(), 0);
    // The last question is the one about the failed write; the About box of start-up came before
    // it.
    const auto& told = program.platform.asked.last();
    QCOMPARE(told.title, QStringLiteral("Mnemo Cards"));
    QVERIFY(told.text.contains(QStringLiteral("Ruvuduva.ini")));
}

// The tests show widgets, so this main makes a full QApplication.
QTEST_MAIN(TestStartWindow)
#include "test_startwindow.moc"
