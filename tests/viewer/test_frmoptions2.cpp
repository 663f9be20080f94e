/*
 * Runs the options dialog inside a whole viewer program and checks which buttons it selects, what
 * its clicks store and how it trades places with the viewer window. Each test builds its own
 * ViewerProgram, so settings, card set and scripted platform start afresh. The settings are the
 * shared state: NormalizeViewingOptions and the Options command select buttons from them, and
 * clicks write back to them. Tests that need particular values therefore set them before either
 * call. Controls are found by object name, so a renamed widget shows up when the tests run, not
 * when they compile.
 */
#include "viewerprogram.h"

#include "core/settingsfile.h"
#include "shell/frmstart.h"
#include "shell/settingsstore.h"
#include "shell/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// A name that finds no button counts as not checked, so the caller gets false and no null pointer
// is followed.
bool checked(QWidget* dialog, const char* name) {
    auto* button = control<QAbstractButton>(dialog, name);
    return button && button->isChecked();
}

// The names of the checked buttons, in the order the dialog lists them.
QStringList checkedButtons(QWidget* dialog) {
    QStringList names;
    // Both radio groups and the check box go into one list. Expected lists in the tests must keep
    // this order, because comparing string lists depends on it: card order 3, face order 2 and
    // colour changes on give optRandRep, optBackFront, Check1.
    for (const char* name : {"optSeqFor", "optSeqBack", "optRandRep", "optRandNon", "optFrontBack",
                             "optBackFront", "Check1"}) {
        if (checked(dialog, name))
            names << QString::fromLatin1(name);
    }
    return names;
}

// A control that is not found gives a null string, so a comparison with a real caption fails as a
// normal test failure.
QString caption(QWidget* dialog, const char* name) {
    auto* button = control<QAbstractButton>(dialog, name);
    return button ? button->text() : QString();
}

// Opens the viewer and, through its Options command, the dialog.
frmOptions2* openOptions(ViewerProgram& program) {
    // The Options command sits on the viewer's menu, so the viewer has to be open first. The
    // result is null when the viewer did not open or the command could not be triggered; callers
    // check it before use.
    frmShow* viewer = program.openViewer();
    if (!viewer || !triggerMenu(viewer, "mnuOpt"))
        return nullptr;
    return program.launcher.options();
}

} // namespace

// Qt Test finds its tests through the private slots, so a new test has to be declared here. A slot
// ending in _data is not run as a test; it fills the table for the slot whose name it extends.
class TestFrmOptions2 : public QObject {
    Q_OBJECT
private slots:
    void normalizingSelectsTheMatchingButtons_data();
    void normalizingSelectsTheMatchingButtons();
    void buildingChangesNoSetting();
    void layout();
    void tabOrder();
    void optionsCommandSwapsTheWindows();
    void clicksStoreAtOnce_data();
    void clicksStoreAtOnce();
    void captionsFollowTheSetInMemory();
    void okHidesAndTheViewerStartsANewPass();
    void closeBoxDestroysAndTheViewerComesBack();
    void choicesReachTheSettingsFileAtExit();
};

// Each row gives the two settings before normalizing, the same two afterwards and the buttons that
// must then be checked. Face order may be 1 or 2 and card order 1 to 4; a value outside its range
// becomes 1, whether it is too small or too large.
void TestFrmOptions2::normalizingSelectsTheMatchingButtons_data() {
    QTest::addColumn<int>("faceOrder");
    QTest::addColumn<int>("cardOrder");
    QTest::addColumn<int>("faceAfter");
    QTest::addColumn<int>("cardAfter");
    QTest::addColumn<QStringList>("selected");

    QTest::newRow("0 and 0") << 0 << 0 << 1 << 1 << QStringList{"optSeqFor", "optFrontBack"};
    QTest::newRow("3 and 5") << 3 << 5 << 1 << 1 << QStringList{"optSeqFor", "optFrontBack"};
    // The two settings are corrected independently: -5 becomes 1 while the valid 4 next to it
    // stays.
    QTest::newRow("-5 and 4") << -5 << 4 << 1 << 4 << QStringList{"optRandNon", "optFrontBack"};
    QTest::newRow("2 and 3") << 2 << 3 << 2 << 3 << QStringList{"optRandRep", "optBackFront"};
    QTest::newRow("2 and 2") << 2 << 2 << 2 << 2 << QStringList{"optSeqBack", "optBackFront"};
}

void TestFrmOptions2::normalizingSelectsTheMatchingButtons() {
    QFETCH(int, faceOrder);
    QFETCH(int, cardOrder);
    QFETCH(int, faceAfter);
    QFETCH(int, cardAfter);
    QFETCH(QStringList, selected);

    ViewerProgram program;
    // The table columns are int because QFETCH must name the same type as addColumn; the settings
    // hold 16-bit values, hence the casts here and in the comparisons below.
    program.settings.FaceOrder = static_cast<qint16>(faceOrder);
    program.settings.CardOrder = static_cast<qint16>(cardOrder);
    // There is no dialog until the first normalizing, which builds one and leaves it hidden.
    QVERIFY(!program.launcher.options());
    program.launcher.NormalizeViewingOptions();

    frmOptions2* dialog = program.launcher.options();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(int(program.settings.FaceOrder), faceAfter);
    QCOMPARE(int(program.settings.CardOrder), cardAfter);
    QCOMPARE(checkedButtons(dialog), selected);

    // Again on the same dialog, after a change the other way.
    program.settings.FaceOrder = static_cast<qint16>(3 - faceAfter);
    // Both settings move to another valid value. Card order goes up by one and wraps, so 1 becomes
    // 2 and 4 becomes 4 % 4 + 1 = 1; face order swaps, 3 - 1 = 2 and 3 - 2 = 1.
    program.settings.CardOrder = static_cast<qint16>(cardAfter % 4 + 1);
    program.launcher.NormalizeViewingOptions();
    QCOMPARE(program.launcher.options(), dialog);
    QVERIFY(checked(dialog, faceAfter == 1 ? "optBackFront" : "optFrontBack"));
    const char* orderButtons[] = {"optSeqFor", "optSeqBack", "optRandRep", "optRandNon"};
    // The array counts from 0 and card orders from 1, so the new order cardAfter % 4 + 1 stands at
    // index cardAfter % 4. After a 4 that is index 0, optSeqFor.
    QVERIFY(checked(dialog, orderButtons[cardAfter % 4]));
    // Two names mean one button from each radio group. Selecting the new button must have released
    // the old one, and Check1 stays off because no row touches ColorChanges.
    QCOMPARE(checkedButtons(dialog).size(), 2);
}

void TestFrmOptions2::buildingChangesNoSetting() {
    ViewerProgram program;
    // Orders 3 and 2 are valid but are not the first buttons of their groups. A dialog that stored
    // its initial selection while being built would overwrite them with 1 and be caught here.
    program.settings.CardOrder = 3;
    program.settings.FaceOrder = 2;
    program.settings.ColorChanges = 5; // an altered settings file
    program.launcher.NormalizeViewingOptions();
    frmOptions2* dialog = program.launcher.options();
    QVERIFY(dialog);
    // Unlike the two orders, ColorChanges is not brought into a range: any nonzero value such as 5
    // checks the box and stays as it is.
    QCOMPARE(checkedButtons(dialog), (QStringList{"optRandRep", "optBackFront", "Check1"}));
    QCOMPARE(program.settings.CardOrder, qint16(3));
    QCOMPARE(program.settings.FaceOrder, qint16(2));
    QCOMPARE(program.settings.ColorChanges, qint16(5));

    // A dialog built from scratch selects its first buttons and stores nothing.
    Settings untouched;
    untouched.CardOrder = 4;
    untouched.FaceOrder = 2;
    // This dialog is made without the launcher, so nothing has matched its buttons to the settings
    // yet. Its selection stands for 1 and 1 while the settings hold 4 and 2, which makes an
    // unwanted store visible.
    frmOptions2 fresh(*program.cards, untouched, {});
    QCOMPARE(checkedButtons(&fresh), (QStringList{"optSeqFor", "optFrontBack"}));
    QCOMPARE(untouched.CardOrder, qint16(4));
    QCOMPARE(untouched.FaceOrder, qint16(2));

    // Shown, the box still counts 5 as on; a click makes it a plain 0, then 1.
    frmShow* viewer = program.openViewer();
    // Opening selects the buttons from the settings once more. The 5 must survive that too, since
    // only a click may store.
    QVERIFY(triggerMenu(viewer, "mnuOpt"));
    QVERIFY(checked(dialog, "Check1"));
    QCOMPARE(program.settings.ColorChanges, qint16(5));
    QVERIFY(clickButton(dialog, "Check1"));
    QCOMPARE(program.settings.ColorChanges, qint16(0));
    QVERIFY(clickButton(dialog, "Check1"));
    QCOMPARE(program.settings.ColorChanges, qint16(1));
}

void TestFrmOptions2::layout() {
    ViewerProgram program;
    frmOptions2* dialog = openOptions(program);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(dialog->client()->palette().color(QPalette::Window), QColor(255, 255, 255));

    auto* frame1 = control<QGroupBox>(dialog, "Frame1");
    auto* frame2 = control<QGroupBox>(dialog, "Frame2");
    QCOMPARE(frame1->title(), QStringLiteral("Card Order"));
    QCOMPARE(frame2->title(), QStringLiteral("Card Face"));
    QCOMPARE(frame1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(frame2->focusPolicy(), Qt::NoFocus);
    // The order buttons are children of Frame1, so their geometry counts from the frame's corner
    // and not from the window's.
    QCOMPARE(control(dialog, "optRandNon")->parentWidget(), frame1);
    // An order button keeps its place; it is only ever wider when the desktop's face
    // needs the room for its caption, and stays within its frame.
    for (QWidget* option : frame1->findChildren<QRadioButton*>()) {
        // Either the whole caption fits, or the button already reaches the right margin of 120
        // twips and may grow no further. QRect::right() is the last pixel inside the rectangle,
        // hence the - 1.
        QVERIFY(option->width() >= option->sizeHint().width() ||
                option->geometry().right() >= frame1->width() - Twips::toPixels(120) - 1);
        QVERIFY(option->geometry().right() < frame1->width());
    }
    const QRect randNon = control(dialog, "optRandNon")->geometry();
    const QRect described = Twips::rect(120, 1440, 2412, 372);
    // Left edge, top and height must match exactly. The width is only a lower bound, because the
    // button may have been widened for its caption.
    QCOMPARE(randNon.topLeft(), described.topLeft());
    QCOMPARE(randNon.height(), described.height());
    QVERIFY(randNon.width() >= described.width());

    // The face buttons lie on the window, inside the outline of Frame2.
    for (const char* name : {"optFrontBack", "optBackFront"}) {
        QWidget* button = control(dialog, name);
        QCOMPARE(button->parentWidget(), dialog->client());
        // QRect::contains compares bare coordinates, so this check relies on the frame and the
        // buttons having the same parent.
        QVERIFY(frame2->geometry().contains(button->geometry()));
    }
    QCOMPARE(control(dialog, "optBackFront")->geometry(), Twips::rect(3120, 840, 3132, 372));
    QCOMPARE(caption(dialog, "Check1"), QStringLiteral("Color Changes?"));
    QCOMPARE(caption(dialog, "cmdOK"), QStringLiteral("OK"));
    QCOMPARE(control(dialog, "cmdOK")->geometry(), Twips::rect(2400, 2520, 972, 372));
    // These captions have no comma, while the viewer's label for the same order reads "Random,
    // Non-repeating". The two sets of texts are separate, so changing one does not change the
    // other.
    QCOMPARE(QStringList({caption(dialog, "optSeqFor"), caption(dialog, "optSeqBack"),
                          caption(dialog, "optRandRep"), caption(dialog, "optRandNon")}),
             (QStringList{"Sequential Forward", "Sequential Backward", "Random Repeating",
                          "Random Non-repeating"}));
}

void TestFrmOptions2::tabOrder() {
    ViewerProgram program;
    frmOptions2* dialog = openOptions(program);
    QVERIFY(dialog);
    QStringList chain;
    // The focus chain is a ring, so the walk can begin at any widget and ends when it meets the
    // same name again.
    QWidget* widget = control(dialog, "optFrontBack");
    do {
        // The chain also holds widgets the Tab key does not stop at, such as the two frames, and
        // these are left out.
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && widget->objectName() != QStringLiteral("optFrontBack"));
    QCOMPARE(chain, (QStringList{"optFrontBack", "optBackFront", "optSeqBack", "optRandRep",
                                 "optRandNon", "cmdOK", "optSeqFor", "Check1"}));
}

void TestFrmOptions2::optionsCommandSwapsTheWindows() {
    ViewerProgram program;
    program.settings.CardOrder = 3;
    program.settings.FaceOrder = 2;
    program.launcher.NormalizeViewingOptions();
    frmOptions2* built = program.launcher.options();
    frmShow* viewer = program.openViewer();
    QVERIFY(viewer);

    // The settings changed behind the dialog's back are what it shows when it opens.
    program.settings.CardOrder = 9;
    program.settings.FaceOrder = 1;
    // The 9 is outside 1 to 4, so the command must normalize again before showing the dialog: the
    // setting becomes 1 and optSeqFor is checked, although the dialog was built with optRandRep.
    QVERIFY(triggerMenu(viewer, "mnuOpt"));
    frmOptions2* dialog = program.launcher.options();
    QCOMPARE(dialog, built);
    QVERIFY(dialog->isVisible());
    QVERIFY(!viewer->isVisible());
    // Hiding the viewer for the dialog is not the same as leaving it, so the start window must not
    // come back here.
    QVERIFY(!program.startWindow.isVisible());
    QCOMPARE(program.settings.CardOrder, qint16(1));
    QCOMPARE(checkedButtons(dialog), (QStringList{"optSeqFor", "optFrontBack"}));
    QVERIFY(program.platform.asked.isEmpty());
}

// Every row starts from card order 3 and face order 2, so a click changes at most one column and
// the other shows its starting value. The two rows named "already selected" click the checked
// button, which must stay checked and keep its value.
void TestFrmOptions2::clicksStoreAtOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("cardOrder");
    QTest::addColumn<int>("faceOrder");

    QTest::newRow("optSeqFor") << "optSeqFor" << 1 << 2;
    QTest::newRow("optSeqBack") << "optSeqBack" << 2 << 2;
    QTest::newRow("optRandRep, already selected") << "optRandRep" << 3 << 2;
    QTest::newRow("optRandNon") << "optRandNon" << 4 << 2;
    QTest::newRow("optFrontBack") << "optFrontBack" << 3 << 1;
    QTest::newRow("optBackFront, already selected") << "optBackFront" << 3 << 2;
}

void TestFrmOptions2::clicksStoreAtOnce() {
    QFETCH(QString, button);
    QFETCH(int, cardOrder);
    QFETCH(int, faceOrder);

    ViewerProgram program;
    program.settings.CardOrder = 3;
    program.settings.FaceOrder = 2;
    frmOptions2* dialog = openOptions(program);
    QVERIFY(dialog);
    QVERIFY(clickButton(dialog, qPrintable(button)));
    // The settings are read straight after the click, with no OK in between, because a choice is
    // stored at once.
    QCOMPARE(int(program.settings.CardOrder), cardOrder);
    QCOMPARE(int(program.settings.FaceOrder), faceOrder);
    QCOMPARE(program.settings.ColorChanges, qint16(0));
    QVERIFY(checked(dialog, qPrintable(button)));
    // One button of each group stays selected.
    QCOMPARE(checkedButtons(dialog).size(), 2);
}

void TestFrmOptions2::captionsFollowTheSetInMemory() {
    ViewerProgram program(3, QStringLiteral("English"), QStringLiteral("German"));
    frmOptions2* dialog = openOptions(program);
    QVERIFY(dialog);
    QCOMPARE(caption(dialog, "optFrontBack"), QStringLiteral("English first, then German"));
    QCOMPARE(caption(dialog, "optBackFront"), QStringLiteral("German first, then English"));
    QVERIFY(clickButton(dialog, "cmdOK"));

    // A set with other titles shows them the next time the dialog comes up.
    program.cards->header().setBack(QString());
    // The back title is empty from here on, but the captions are renewed only when the command
    // brings the dialog up. The joined text is cut at its right end only: "English first, then "
    // loses its last space, while " first, then English" keeps its leading one.
    QVERIFY(triggerMenu(program.launcher.viewer(), "mnuOpt"));
    QCOMPARE(caption(dialog, "optFrontBack"), QStringLiteral("English first, then"));
    QCOMPARE(caption(dialog, "optBackFront"), QStringLiteral(" first, then English"));
}

void TestFrmOptions2::okHidesAndTheViewerStartsANewPass() {
    ViewerProgram program(4);
    frmOptions2* dialog = openOptions(program);
    QVERIFY(dialog);
    frmShow* viewer = program.launcher.viewer();

    program.platform.randomSource.queued = {0.25}; // card 2 of 4
    // The queued 0.25 is meant for the pass that begins after OK: 0.25 * 4 + 1 = 2, so card 2
    // comes up. The empty queue checked further down shows that it was drawn.
    QVERIFY(clickButton(dialog, "optRandNon"));
    QVERIFY(clickButton(dialog, "optBackFront"));
    QVERIFY(clickButton(dialog, "cmdOK"));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(program.launcher.options(), dialog); // hidden, not gone
    QVERIFY(viewer->isVisible());
    QCOMPARE(labelText(viewer, "lblOrder"), QStringLiteral("Random, Non-repeating"));
    QCOMPARE(labelText(viewer, "lblFront"), QStringLiteral("German first, then English"));
    QCOMPARE(labelText(viewer, "lblCard"), QStringLiteral("Card Number: 2"));
    QCOMPARE(labelText(viewer, "lblFace"), QStringLiteral("German face"));
    // The non-repeating order keeps track of the cards it has shown, so the card now on view
    // carries the mark 1. Cards are indexed from 1.
    QCOMPARE((*program.cards)[2].Shown, qint16(1));
    QVERIFY(program.platform.randomSource.queued.isEmpty());
    // The viewer becomes the active window once the dialog has gone.
    QTRY_COMPARE(focusName(), QStringLiteral("cmdFlip"));

    // Shown again by the next Options command, with the buttons as chosen.
    QVERIFY(triggerMenu(viewer, "mnuOpt"));
    QCOMPARE(program.launcher.options(), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(checkedButtons(dialog), (QStringList{"optRandNon", "optBackFront"}));
}

void TestFrmOptions2::closeBoxDestroysAndTheViewerComesBack() {
    ViewerProgram program(3);
    program.settings.ColorChanges = 1;
    frmOptions2* dialog = openOptions(program);
    QVERIFY(dialog);
    frmShow* viewer = program.launcher.viewer();
    QVERIFY(clickButton(dialog, "optSeqBack"));
    QVERIFY(clickButton(dialog, "Check1"));

    // The launcher lets go of the dialog at once, but the object itself is deleted later from the
    // event loop. The QPointer turns null then, which is why its check waits; the plain pointer
    // must not be used after close().
    QPointer<frmOptions2> closed(dialog);
    QVERIFY(dialog->close());
    QVERIFY(!program.launcher.options());
    QVERIFY(viewer->isVisible());
    QCOMPARE(labelText(viewer, "lblOrder"), QStringLiteral("Sequential Backward"));
    // Closing starts a new pass just as OK does. Backward through three cards, that pass begins at
    // card 3.
    QCOMPARE(labelText(viewer, "lblCard"), QStringLiteral("Card Number: 3"));
    QCOMPARE(program.settings.CardOrder, qint16(2));
    QCOMPARE(program.settings.ColorChanges, qint16(0));
    QTRY_VERIFY(closed.isNull());

    // The next Options command builds a new dialog that matches the settings.
    QVERIFY(triggerMenu(viewer, "mnuOpt"));
    frmOptions2* rebuilt = program.launcher.options();
    QVERIFY(rebuilt);
    QVERIFY(rebuilt->isVisible());
    QCOMPARE(checkedButtons(rebuilt), (QStringList{"optSeqBack", "optFrontBack"}));
}

void TestFrmOptions2::choicesReachTheSettingsFileAtExit() {
    // The whole program: start-up, View Set, Options, a choice, the close box, Quit, Exit.
    ViewerProgram program(1);
    // These values must be on disk before the start window is built. Check1, found checked right
    // after that, shows that the file was read.
    Settings saved;
    saved.CardOrder = 1;
    saved.FaceOrder = 1;
    saved.ColorChanges = 1;
    saved.CardFont = QStringLiteral("DejaVu Serif");
    QVERIFY(WriteSettingsFile(SettingsFilePath(program.platform), saved).ok);
    program.platform.answerMessage(MessageAnswer::Ok); // the About box

    // The start window reaches the viewer and the dialog only through these two callbacks. They
    // hold program by reference, so it is declared before start and outlives it.
    frmStart::Windows windows;
    windows.openViewer = [&program](QWidget* start) {
        program.launcher.open(start);
    };
    windows.normalizeViewingOptions = [&program]() {
        program.launcher.NormalizeViewingOptions();
    };
    frmStart start(program.app, windows);
    QVERIFY(program.launcher.options());
    QVERIFY(!program.launcher.options()->isVisible());
    QCOMPARE(checkedButtons(program.launcher.options()),
             (QStringList{"optSeqFor", "optFrontBack", "Check1"}));
    start.show();
    QVERIFY(QTest::qWaitForWindowActive(&start));

    QVERIFY(clickButton(&start, "cmdBegin"));
    frmShow* viewer = program.launcher.viewer();
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(!start.isVisible());
    QCOMPARE(labelText(viewer, "lblTotCards"), QStringLiteral("Total Cards: 1"));

    QVERIFY(triggerMenu(viewer, "mnuOpt"));
    frmOptions2* dialog = program.launcher.options();
    QVERIFY(dialog && dialog->isVisible());
    // Both titles read English here, unlike the English and German of the sets in the other tests:
    // start-up has put a set of its own in memory.
    QCOMPARE(caption(dialog, "optFrontBack"), QStringLiteral("English first, then English"));
    // Each of the next three clicks changes a value that came from the file: card order 1 to 4,
    // face order 1 to 2 and colour changes 1 to 0.
    QVERIFY(clickButton(dialog, "optRandNon"));
    QVERIFY(clickButton(dialog, "optBackFront"));
    QVERIFY(clickButton(dialog, "Check1"));
    QVERIFY(dialog->close());
    QVERIFY(viewer->isVisible());
    QCOMPARE(labelText(viewer, "lblOrder"), QStringLiteral("Random, Non-repeating"));
    QCOMPARE(labelText(viewer, "lblFace"), QStringLiteral("English face"));
    // The sentence has 38 characters, and texts of 31 to 60 get two line feeds in front.
    QCOMPARE(labelText(viewer, "Label1"),
             QStringLiteral("\n\nThere is a limit of 200 cards per set."));

    QVERIFY(clickButton(viewer, "cmdQuit"));
    QVERIFY(start.isVisible());
    QVERIFY(clickButton(&start, "cmdQuit"));
    QCOMPARE(program.platform.unansweredCount(), 0);

    // A new Settings object is filled from the file, so the comparisons see what was written at
    // exit and not what is still in memory. The font was never touched and must survive the
    // rewrite.
    Settings read;
    ReadSettingsFile(SettingsFilePath(program.platform), read);
    QCOMPARE(read.CardOrder, qint16(4));
    QCOMPARE(read.FaceOrder, qint16(2));
    QCOMPARE(read.ColorChanges, qint16(0));
    QCOMPARE(read.CardFont, QStringLiteral("DejaVu Serif"));
}

QTEST_MAIN(TestFrmOptions2)
#include "test_frmoptions2.moc"
