// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/startcontrols.h"
#include "tests/support/controls.h"
#include "tests/support/testprogram.h"
#include "viewer/viewercontrols.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionscontrols.h"
#include "viewer/viewingoptionsdialog.h"

#include "core/files/settingsfile.h"
#include "shell/settingsstore.h"
#include "shell/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// A null result from child counts as not checked, so a button the dialog lacks fails the caller's
// QVERIFY instead of being dereferenced. Looking it up as QAbstractButton lets one helper serve
// both the radio buttons and the check box.
bool checked(QWidget* dialog, const char* name) {
    auto* button = child<QAbstractButton>(dialog, name);
    return button && button->isChecked();
}

// The names of the checked buttons, in the order the dialog lists them.
QStringList checkedButtons(QWidget* dialog) {
    // QStringList comparison depends on order, so each expected list must follow the sequence of
    // the loop below: card order first, then face order, then the colour box. A correct set of
    // names in another sequence would still fail.
    QStringList names;
    for (const char* name :
         {ViewingOptionsControls::SequentialForward, ViewingOptionsControls::SequentialBackward,
          ViewingOptionsControls::RandomRepeating, ViewingOptionsControls::RandomNonRepeating,
          ViewingOptionsControls::FrontFirst, ViewingOptionsControls::BackFirst,
          ViewingOptionsControls::ColourChanges}) {
        if (checked(dialog, name))
            names << QString::fromLatin1(name);
    }
    return names;
}

QString caption(QWidget* dialog, const char* name) {
    return shownCaption(dialog, name);
}

// Opens the viewer and, through its Options command, the dialog.
ViewingOptionsDialog* openOptions(TestProgram& program) {
    // Gives null when the viewer doesn't open or its command can't be triggered, so callers verify
    // the pointer before using it. The dialog is fetched only after the command has run, because
    // the command may have to build it.
    ViewerWindow* viewer = program.openViewer();
    if (!viewer || !trigger(viewer, ViewerControls::OptionsItem))
        return nullptr;
    return program.viewerLauncher().optionsDialog();
}

} // namespace

// Drives the viewing options dialog through a complete test program. Each test, and each data row,
// makes its own TestProgram, so settings and windows don't carry over between them. A test sets
// values through program.settings(), brings the dialog up through the launcher or the viewer's
// Options command, acts on it, and then compares three things that must agree: the checked
// buttons, the stored settings and the viewer's labels.
class TestViewingOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    void normalizingSelectsTheMatchingButtons_data();
    void normalizingSelectsTheMatchingButtons();
    void buildingChangesNoSetting();
    void layout();
    void tabOrder();
    void tabEntersEachGroupOnItsCheckedButton_data();
    void tabEntersEachGroupOnItsCheckedButton();
    void escapeLeavesAsTheCloseBoxDoes();
    void optionsCommandSwapsTheWindows();
    void clicksStoreAtOnce_data();
    void clicksStoreAtOnce();
    void captionsFollowTheSetInMemory();
    void okHidesAndTheViewerStartsANewPass();
    void closeBoxDestroysAndTheViewerComesBack();
    void choicesReachTheSettingsFileAtExit();
};

// The columns are plain ints so that rows can hold numbers outside the accepted ranges, which are
// 1 to 2 for the face order and 1 to 4 for the card order. The first pair goes in, the second pair
// is what the settings must hold afterwards.
void TestViewingOptionsDialog::normalizingSelectsTheMatchingButtons_data() {
    QTest::addColumn<int>("faceOrder");
    QTest::addColumn<int>("cardOrder");
    QTest::addColumn<int>("faceAfter");
    QTest::addColumn<int>("cardAfter");
    QTest::addColumn<QStringList>("selected");

    // Zero lies just below both ranges, so each value falls back to 1 and the first button of each
    // group is checked.
    QTest::newRow("0 and 0") << 0 << 0 << 1 << 1
                             << QStringList{ViewingOptionsControls::SequentialForward,
                                            ViewingOptionsControls::FrontFirst};
    // These are the first numbers above each range. They also become 1, and are not clamped to the
    // nearest limits 2 and 4.
    QTest::newRow("3 and 5") << 3 << 5 << 1 << 1
                             << QStringList{ViewingOptionsControls::SequentialForward,
                                            ViewingOptionsControls::FrontFirst};
    // The two values are judged separately: the bad face order becomes 1 while the valid card
    // order 4 stays as it is.
    QTest::newRow("-5 and 4") << -5 << 4 << 1 << 4
                              << QStringList{ViewingOptionsControls::RandomNonRepeating,
                                             ViewingOptionsControls::FrontFirst};
    QTest::newRow("2 and 3") << 2 << 3 << 2 << 3
                             << QStringList{ViewingOptionsControls::RandomRepeating,
                                            ViewingOptionsControls::BackFirst};
    QTest::newRow("2 and 2") << 2 << 2 << 2 << 2
                             << QStringList{ViewingOptionsControls::SequentialBackward,
                                            ViewingOptionsControls::BackFirst};
}

void TestViewingOptionsDialog::normalizingSelectsTheMatchingButtons() {
    QFETCH(int, faceOrder);
    QFETCH(int, cardOrder);
    QFETCH(int, faceAfter);
    QFETCH(int, cardAfter);
    QFETCH(QStringList, selected);

    TestProgram program(3);
    // The cast carries the row's number into the setting unchanged, so the correction is left to
    // normalizeViewingOptions.
    program.settings().faceOrder = static_cast<FaceOrder>(faceOrder);
    program.settings().cardOrder = static_cast<CardOrder>(cardOrder);
    // The launcher starts without a dialog. The call below has to build one, keep it hidden and
    // select its buttons.
    QVERIFY(!program.viewerLauncher().optionsDialog());
    program.viewerLauncher().normalizeViewingOptions();

    ViewingOptionsDialog* dialog = program.viewerLauncher().optionsDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    // The corrected numbers must be written back to the settings as well as shown, or the dialog
    // and the stored values would disagree.
    QCOMPARE(int(program.settings().faceOrder), faceAfter);
    QCOMPARE(int(program.settings().cardOrder), cardAfter);
    QCOMPARE(checkedButtons(dialog), selected);

    // Again on the same dialog, after a change the other way.
    program.settings().faceOrder = static_cast<FaceOrder>(3 - faceAfter);
    // Moves to the next card order and wraps at the end, so the value stays within 1 to 4: 1
    // becomes 2, and 4 becomes 4 % 4 + 1 = 1. The face order above flips in a similar way, since 3
    // - 1 is 2 and 3 - 2 is 1.
    program.settings().cardOrder = static_cast<CardOrder>(cardAfter % 4 + 1);
    program.viewerLauncher().normalizeViewingOptions();
    // Normalizing again must reuse the existing dialog. A second one would leave pointers such as
    // this test's aimed at the wrong window.
    QCOMPARE(program.viewerLauncher().optionsDialog(), dialog);
    QVERIFY(checked(dialog, faceAfter == 1 ? ViewingOptionsControls::BackFirst
                                           : ViewingOptionsControls::FrontFirst));
    const char* orderButtons[] = {
        ViewingOptionsControls::SequentialForward, ViewingOptionsControls::SequentialBackward,
        ViewingOptionsControls::RandomRepeating, ViewingOptionsControls::RandomNonRepeating};
    // The array counts from 0 and the setting from 1, so the new order cardAfter % 4 + 1 is found
    // at index cardAfter % 4. For cardAfter 4 that is index 0, Sequential Forward.
    QVERIFY(checked(dialog, orderButtons[cardAfter % 4]));
    // Two checked buttons means one per group, with the colour box off. A higher count would show
    // that an earlier choice had stayed checked.
    QCOMPARE(checkedButtons(dialog).size(), 2);
}

void TestViewingOptionsDialog::buildingChangesNoSetting() {
    TestProgram program(3);
    program.settings().cardOrder = CardOrder::RandomRepeating;
    program.settings().faceOrder = FaceOrder::BackFirst;
    program.settings().colourChanges = 5; // an altered settings file
    // Selecting buttons from code must not act like a user's click. If it did, the check box would
    // replace the 5 with a plain 1, and checking the radio buttons could overwrite the orders.
    program.viewerLauncher().normalizeViewingOptions();
    ViewingOptionsDialog* dialog = program.viewerLauncher().optionsDialog();
    QVERIFY(dialog);
    QCOMPARE(checkedButtons(dialog), (QStringList{ViewingOptionsControls::RandomRepeating,
                                                  ViewingOptionsControls::BackFirst,
                                                  ViewingOptionsControls::ColourChanges}));
    QCOMPARE(program.settings().cardOrder, CardOrder::RandomRepeating);
    QCOMPARE(program.settings().faceOrder, FaceOrder::BackFirst);
    QCOMPARE(program.settings().colourChanges, qint16(5));

    // A dialog built from scratch selects its first buttons and stores nothing.
    Settings untouched;
    untouched.cardOrder = CardOrder::RandomNonRepeating;
    untouched.faceOrder = FaceOrder::BackFirst;
    // This dialog is made directly, without the launcher's normalizing step, so its buttons don't
    // match the settings it is given. That mismatch would expose any write made during
    // construction: the orders would turn into the first choices.
    ViewingOptionsDialog fresh(program.cards(), untouched, {});
    QCOMPARE(checkedButtons(&fresh), (QStringList{ViewingOptionsControls::SequentialForward,
                                                  ViewingOptionsControls::FrontFirst}));
    QCOMPARE(untouched.cardOrder, CardOrder::RandomNonRepeating);
    QCOMPARE(untouched.faceOrder, FaceOrder::BackFirst);

    // Shown, the box still counts 5 as on; a click makes it a plain 0, then 1.
    ViewerWindow* viewer = program.openViewer();
    // The Options command shows the dialog built earlier in this test, so the pointer from above
    // is still the one to use. Opening it must leave the 5 alone too.
    QVERIFY(trigger(viewer, ViewerControls::OptionsItem));
    QVERIFY(checked(dialog, ViewingOptionsControls::ColourChanges));
    QCOMPARE(program.settings().colourChanges, qint16(5));
    // The box is checked at this point, so the first click clears it and stores 0. Only a second
    // click can store 1, and the original 5 is not restored.
    QVERIFY(click(dialog, ViewingOptionsControls::ColourChanges));
    QCOMPARE(program.settings().colourChanges, qint16(0));
    QVERIFY(click(dialog, ViewingOptionsControls::ColourChanges));
    QCOMPARE(program.settings().colourChanges, qint16(1));
}

void TestViewingOptionsDialog::layout() {
    TestProgram program(3);
    ViewingOptionsDialog* dialog = openOptions(program);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
    // The colour is read from the client widget, which is also the parent of the face buttons
    // checked further down.
    QCOMPARE(dialog->client()->palette().color(QPalette::Window), QColor(255, 255, 255));

    auto* orderFrame = child<QGroupBox>(dialog, ViewingOptionsControls::CardOrderFrame);
    auto* faceFrame = child<QGroupBox>(dialog, ViewingOptionsControls::CardFaceFrame);
    QCOMPARE(orderFrame->title(), QStringLiteral("Card Order"));
    QCOMPARE(faceFrame->title(), QStringLiteral("Card Face"));
    // A frame that accepted focus would take a place among the Tab stops without offering anything
    // to operate.
    QCOMPARE(orderFrame->focusPolicy(), Qt::NoFocus);
    QCOMPARE(faceFrame->focusPolicy(), Qt::NoFocus);
    QCOMPARE(child(dialog, ViewingOptionsControls::RandomNonRepeating)->parentWidget(), orderFrame);
    // An order button keeps its place; it is only ever wider when the desktop's face
    // needs the room for its caption, and stays within its frame.
    for (QWidget* option : orderFrame->findChildren<QRadioButton*>()) {
        // Each button must either be wide enough for its caption or have grown as far as it may,
        // which is 120 twips short of the frame's right edge. The final 1 is there because
        // QRect::right() is left + width - 1, the last pixel inside the rectangle.
        QVERIFY(option->width() >= option->sizeHint().width() ||
                option->geometry().right() >= orderFrame->width() - Twips::toPixels(120) - 1);
        QCOMPARE_LT(option->geometry().right(), orderFrame->width());
    }
    const QRect randomNonRepeating =
        child(dialog, ViewingOptionsControls::RandomNonRepeating)->geometry();
    // A twip is 1/1440 inch. The rectangle is relative to the order frame, since that is the
    // button's parent. Position and height must match it exactly, while its width is only a
    // minimum because of the growth allowed above.
    const QRect described = Twips::rect(120, 1440, 2412, 372);
    QCOMPARE(randomNonRepeating.topLeft(), described.topLeft());
    QCOMPARE(randomNonRepeating.height(), described.height());
    QCOMPARE_GE(randomNonRepeating.width(), described.width());

    // The face buttons lie on the window, inside the outline of the "Card Face" frame.
    for (const char* name :
         {ViewingOptionsControls::FrontFirst, ViewingOptionsControls::BackFirst}) {
        QWidget* button = child(dialog, name);
        // A widget's geometry is relative to its parent. The containment check on the next line
        // compares the two rectangles directly, so the button has to lie on the client and not
        // inside the frame.
        QCOMPARE(button->parentWidget(), dialog->client());
        QVERIFY(faceFrame->geometry().contains(button->geometry()));
    }
    QCOMPARE(child(dialog, ViewingOptionsControls::BackFirst)->geometry(),
             Twips::rect(3120, 840, 3132, 372));
    QCOMPARE(caption(dialog, ViewingOptionsControls::ColourChanges),
             QStringLiteral("Color Changes?"));
    QCOMPARE(caption(dialog, ViewingOptionsControls::Ok), QStringLiteral("OK"));
    QCOMPARE(child(dialog, ViewingOptionsControls::Ok)->geometry(),
             Twips::rect(2400, 2520, 972, 372));
    // All four captions go into one comparison, so a swapped pair fails just as a misspelt caption
    // does.
    QCOMPARE(QStringList({caption(dialog, ViewingOptionsControls::SequentialForward),
                          caption(dialog, ViewingOptionsControls::SequentialBackward),
                          caption(dialog, ViewingOptionsControls::RandomRepeating),
                          caption(dialog, ViewingOptionsControls::RandomNonRepeating)}),
             (QStringList{"Sequential Forward", "Sequential Backward", "Random Repeating",
                          "Random Non-repeating"}));
}

void TestViewingOptionsDialog::tabOrder() {
    TestProgram program(3);
    ViewingOptionsDialog* dialog = openOptions(program);
    QVERIFY(dialog);
    QStringList chain;
    // The focus chain is a ring, so the walk can begin at any member. It notes names until it
    // meets the starting button again, and the expected list therefore begins with FrontFirst.
    QWidget* widget = child(dialog, ViewingOptionsControls::FrontFirst);
    do {
        // Tests the click bit and not the Tab bit. Widgets that take no focus by mouse, such as
        // the frames, are left out, while a button stays in the list even if Tab would currently
        // pass it by.
        if (widget->focusPolicy() & Qt::ClickFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && widget->objectName() != QLatin1String(ViewingOptionsControls::FrontFirst));
    // Sequential Forward comes after OK, apart from the other three order buttons. The card order
    // group is thus split in the chain, which is why its Tab stop moves about in the next test.
    QCOMPARE(chain,
             (QStringList{ViewingOptionsControls::FrontFirst, ViewingOptionsControls::BackFirst,
                          ViewingOptionsControls::SequentialBackward,
                          ViewingOptionsControls::RandomRepeating,
                          ViewingOptionsControls::RandomNonRepeating, ViewingOptionsControls::Ok,
                          ViewingOptionsControls::SequentialForward,
                          ViewingOptionsControls::ColourChanges}));
}

// The stops are listed from the first Tab after OK, where the test puts the focus, round to OK
// again. Each group adds one stop, its checked button, so every row has four.
void TestViewingOptionsDialog::tabEntersEachGroupOnItsCheckedButton_data() {
    QTest::addColumn<int>("cardOrder");
    QTest::addColumn<int>("faceOrder");
    QTest::addColumn<QStringList>("stops");
    // With order 1 checked, the group is entered at Sequential Forward, directly after OK and
    // ahead of the colour box.
    QTest::newRow("first buttons checked")
        << 1 << 1
        << QStringList{ViewingOptionsControls::SequentialForward,
                       ViewingOptionsControls::ColourChanges, ViewingOptionsControls::FrontFirst,
                       ViewingOptionsControls::Ok};
    // With order 3 checked, Tab skips Sequential Forward and goes to the colour box. The order
    // group is then entered after the face group, at Random Repeating.
    QTest::newRow("later buttons checked")
        << 3 << 2
        << QStringList{ViewingOptionsControls::ColourChanges, ViewingOptionsControls::BackFirst,
                       ViewingOptionsControls::RandomRepeating, ViewingOptionsControls::Ok};
    QTest::newRow("last order button checked")
        << 4 << 1
        << QStringList{ViewingOptionsControls::ColourChanges, ViewingOptionsControls::FrontFirst,
                       ViewingOptionsControls::RandomNonRepeating, ViewingOptionsControls::Ok};
}

void TestViewingOptionsDialog::tabEntersEachGroupOnItsCheckedButton() {
    QFETCH(int, cardOrder);
    QFETCH(int, faceOrder);
    QFETCH(QStringList, stops);
    TestProgram program(3);
    program.settings().cardOrder = static_cast<CardOrder>(cardOrder);
    program.settings().faceOrder = static_cast<FaceOrder>(faceOrder);
    ViewingOptionsDialog* dialog = openOptions(program);
    QVERIFY(dialog);
    // Without an active window QApplication::focusWidget() can be null, and the key events below
    // would have no receiver.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    child(dialog, ViewingOptionsControls::Ok)->setFocus();

    // Presses Tab once per expected stop and notes where the focus lands. The focus must be on OK
    // beforehand, and a correct round ends there again.
    const auto tabRound = [&stops]() {
        QStringList seen;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            // The focus widget is looked up anew for each press, because the previous Tab has
            // moved the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << focusName();
        }
        return seen;
    };
    QCOMPARE(tabRound(), stops);

    // Space on the button Tab came in on keeps the setting the user never meant to touch.
    const QStringList orders = {
        ViewingOptionsControls::SequentialForward, ViewingOptionsControls::SequentialBackward,
        ViewingOptionsControls::RandomRepeating, ViewingOptionsControls::RandomNonRepeating};
    // The list counts from 0 and the setting from 1, so card order 3 is the entry at index 2,
    // Random Repeating.
    const QString& entered = orders.at(cardOrder - 1);
    QVERIFY(stops.contains(entered));
    child(dialog, qPrintable(entered))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(int(program.settings().cardOrder), cardOrder);
    QVERIFY(checked(dialog, qPrintable(entered)));

    // An arrow key chooses a neighbouring order; Tab then comes back to that one.
    const bool last = cardOrder == 4;
    // The last order steps up, the others step down, so the test doesn't depend on arrow keys
    // wrapping round: 1 goes to 2, 3 goes to 4, and 4 goes to 3.
    const int next = last ? 3 : cardOrder + 1;
    const QString& nextName = orders.at(next - 1);
    QTest::keyClick(QApplication::focusWidget(), last ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(focusName(), nextName);
    // An arrow key moves the focus, checks the button and stores its value in one step, with no
    // click or OK in between.
    QCOMPARE(int(program.settings().cardOrder), next);
    child(dialog, ViewingOptionsControls::Ok)->setFocus();
    // Only the new button's presence is checked, since the row's stops no longer apply. After
    // order 1 becomes 2, for example, the group is entered after the face buttons and no longer
    // right after OK.
    QVERIFY(tabRound().contains(nextName));
}

void TestViewingOptionsDialog::escapeLeavesAsTheCloseBoxDoes() {
    TestProgram program(3);
    ViewingOptionsDialog* dialog = openOptions(program);
    QVERIFY(dialog);
    // The viewer is hidden while the dialog is up, but the launcher still holds it, so it can be
    // fetched now and checked once the dialog has gone.
    ViewerWindow* viewer = program.viewerLauncher().window();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(click(dialog, ViewingOptionsControls::RandomRepeating));
    // A QPointer turns null when its object is destroyed, which a plain pointer can't show. It is
    // made before Escape is pressed, while the dialog surely exists.
    QPointer<ViewingOptionsDialog> closed(dialog);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The launcher must let go of the dialog at once. The object itself may live until the event
    // loop deletes it, hence the waiting check at the end.
    QVERIFY(!program.viewerLauncher().optionsDialog());
    QVERIFY(viewer->isVisible());
    // Escape doesn't cancel: the order clicked before it is already stored, and the returning
    // viewer shows it.
    QCOMPARE(labelText(viewer, ViewerControls::CardOrderLabel),
             QStringLiteral("Random, Repeating"));
    QTRY_VERIFY(closed.isNull());
}

void TestViewingOptionsDialog::optionsCommandSwapsTheWindows() {
    TestProgram program(3);
    program.settings().cardOrder = CardOrder::RandomRepeating;
    program.settings().faceOrder = FaceOrder::BackFirst;
    // Builds the hidden dialog while the settings still read 3 and 2, so its buttons are out of
    // date once the settings change below.
    program.viewerLauncher().normalizeViewingOptions();
    ViewingOptionsDialog* built = program.viewerLauncher().optionsDialog();
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);

    // The settings changed behind the dialog's back are what it shows when it opens.
    program.settings().cardOrder = static_cast<CardOrder>(9);
    program.settings().faceOrder = FaceOrder::FrontFirst;
    // The command has to normalize again before showing the dialog. The 9 is outside 1 to 4 and
    // becomes 1 in the settings too, while the valid face order is merely picked up.
    QVERIFY(trigger(viewer, ViewerControls::OptionsItem));
    ViewingOptionsDialog* dialog = program.viewerLauncher().optionsDialog();
    QCOMPARE(dialog, built);
    QVERIFY(dialog->isVisible());
    QVERIFY(!viewer->isVisible());
    QVERIFY(!program.startWindow().isVisible());
    QCOMPARE(program.settings().cardOrder, CardOrder::SequentialForward);
    QCOMPARE(checkedButtons(dialog), (QStringList{ViewingOptionsControls::SequentialForward,
                                                  ViewingOptionsControls::FrontFirst}));
    QVERIFY(program.platform.asked.isEmpty());
}

// Every row starts from card order 3 and face order 2. A click may change only its own group's
// value, so the other column keeps its starting number. The two rows marked as already selected
// check that clicking a checked button neither clears it nor alters the setting.
void TestViewingOptionsDialog::clicksStoreAtOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("cardOrder");
    QTest::addColumn<int>("faceOrder");

    QTest::newRow("optSeqFor") << ViewingOptionsControls::SequentialForward << 1 << 2;
    QTest::newRow("optSeqBack") << ViewingOptionsControls::SequentialBackward << 2 << 2;
    QTest::newRow("optRandRep, already selected")
        << ViewingOptionsControls::RandomRepeating << 3 << 2;
    QTest::newRow("optRandNon") << ViewingOptionsControls::RandomNonRepeating << 4 << 2;
    QTest::newRow("optFrontBack") << ViewingOptionsControls::FrontFirst << 3 << 1;
    QTest::newRow("optBackFront, already selected") << ViewingOptionsControls::BackFirst << 3 << 2;
}

void TestViewingOptionsDialog::clicksStoreAtOnce() {
    QFETCH(QString, button);
    QFETCH(int, cardOrder);
    QFETCH(int, faceOrder);

    TestProgram program(3);
    program.settings().cardOrder = CardOrder::RandomRepeating;
    program.settings().faceOrder = FaceOrder::BackFirst;
    ViewingOptionsDialog* dialog = openOptions(program);
    QVERIFY(dialog);
    QVERIFY(click(dialog, qPrintable(button)));
    // The settings are read while the dialog is still open. A choice doesn't wait for OK.
    QCOMPARE(int(program.settings().cardOrder), cardOrder);
    QCOMPARE(int(program.settings().faceOrder), faceOrder);
    QCOMPARE(program.settings().colourChanges, qint16(0));
    QVERIFY(checked(dialog, qPrintable(button)));
    // One button of each group stays selected.
    QCOMPARE(checkedButtons(dialog).size(), 2);
}

void TestViewingOptionsDialog::captionsFollowTheSetInMemory() {
    TestProgram program(3, QStringLiteral("English"), QStringLiteral("German"));
    ViewingOptionsDialog* dialog = openOptions(program);
    QVERIFY(dialog);
    QCOMPARE(caption(dialog, ViewingOptionsControls::FrontFirst),
             QStringLiteral("English first, then German"));
    QCOMPARE(caption(dialog, ViewingOptionsControls::BackFirst),
             QStringLiteral("German first, then English"));
    // OK only hides the dialog, so the same pointer serves for the later openings. The captions
    // are read again each time the Options command brings it up.
    QVERIFY(click(dialog, ViewingOptionsControls::Ok));

    // A set with other titles shows them the next time the dialog comes up.
    program.cards().header().setBack(QString());
    QVERIFY(trigger(program.viewerLauncher().window(), ViewerControls::OptionsItem));
    // An empty title is dropped in without a substitute. The expected text has no space after
    // "then", whereas the other caption keeps the space in front of "first".
    QCOMPARE(caption(dialog, ViewingOptionsControls::FrontFirst),
             QStringLiteral("English first, then"));
    QCOMPARE(caption(dialog, ViewingOptionsControls::BackFirst),
             QStringLiteral(" first, then English"));
    QVERIFY(click(dialog, ViewingOptionsControls::Ok));

    // An "&" of the set's own is shown, not taken for an access key.
    program.cards().header().setBack(QStringLiteral("Q&A"));
    QVERIFY(trigger(program.viewerLauncher().window(), ViewerControls::OptionsItem));
    // Qt treats a single "&" in a button's text as the mark of an access key and doesn't draw it,
    // so a title put in unchanged would appear as "QA".
    QCOMPARE(caption(dialog, ViewingOptionsControls::FrontFirst),
             QStringLiteral("English first, then Q&A"));
    QCOMPARE(caption(dialog, ViewingOptionsControls::BackFirst),
             QStringLiteral("Q&A first, then English"));
}

void TestViewingOptionsDialog::okHidesAndTheViewerStartsANewPass() {
    TestProgram program(4);
    ViewingOptionsDialog* dialog = openOptions(program);
    QVERIFY(dialog);
    ViewerWindow* viewer = program.viewerLauncher().window();

    // The number is queued before the first click, so it is ready whenever the new pass draws its
    // card. With four cards, 0.25 leads to card 2, as 0.25 * 4 + 1 = 2.
    program.platform.randomSource.queued = {0.25}; // card 2 of 4
    QVERIFY(click(dialog, ViewingOptionsControls::RandomNonRepeating));
    QVERIFY(click(dialog, ViewingOptionsControls::BackFirst));
    QVERIFY(click(dialog, ViewingOptionsControls::Ok));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(program.viewerLauncher().optionsDialog(), dialog); // hidden, not gone
    QVERIFY(viewer->isVisible());
    QCOMPARE(labelText(viewer, ViewerControls::CardOrderLabel),
             QStringLiteral("Random, Non-repeating"));
    QCOMPARE(labelText(viewer, ViewerControls::FaceOrderLabel),
             QStringLiteral("German first, then English"));
    // The card number, the face and the card's shown mark together prove that a new pass began
    // with the new settings, and not just that the order labels were rewritten.
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 2"));
    QCOMPARE(labelText(viewer, ViewerControls::FaceLabel), QStringLiteral("German face"));
    QVERIFY(program.cards()[2].isShown());
    // The queued number must have been used up, which ties card 2 to the random draw and not to a
    // leftover position.
    QVERIFY(program.platform.randomSource.queued.isEmpty());
    // The viewer becomes the active window once the dialog has gone.
    QTRY_COMPARE(focusName(), QLatin1String(ViewerControls::FlipCard));

    // Shown again by the next Options command, with the buttons as chosen.
    QVERIFY(trigger(viewer, ViewerControls::OptionsItem));
    QCOMPARE(program.viewerLauncher().optionsDialog(), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(checkedButtons(dialog), (QStringList{ViewingOptionsControls::RandomNonRepeating,
                                                  ViewingOptionsControls::BackFirst}));
}

void TestViewingOptionsDialog::closeBoxDestroysAndTheViewerComesBack() {
    TestProgram program(3);
    // Starts with the box on, so that the single click below turns it off and stores 0.
    program.settings().colourChanges = 1;
    ViewingOptionsDialog* dialog = openOptions(program);
    QVERIFY(dialog);
    ViewerWindow* viewer = program.viewerLauncher().window();
    QVERIFY(click(dialog, ViewingOptionsControls::SequentialBackward));
    QVERIFY(click(dialog, ViewingOptionsControls::ColourChanges));

    // Taken before close(), because the plain pointer must not be used once the dialog may have
    // been deleted.
    QPointer<ViewingOptionsDialog> closed(dialog);
    QVERIFY(dialog->close());
    QVERIFY(!program.viewerLauncher().optionsDialog());
    QVERIFY(viewer->isVisible());
    QCOMPARE(labelText(viewer, ViewerControls::CardOrderLabel),
             QStringLiteral("Sequential Backward"));
    // A backward pass begins at the last card, number 3 of 3, so the viewer has started over with
    // the new order.
    QCOMPARE(labelText(viewer, ViewerControls::CardNumberLabel), QStringLiteral("Card Number: 3"));
    QCOMPARE(program.settings().cardOrder, CardOrder::SequentialBackward);
    QCOMPARE(program.settings().colourChanges, qint16(0));
    QTRY_VERIFY(closed.isNull());

    // The next Options command builds a new dialog that matches the settings.
    QVERIFY(trigger(viewer, ViewerControls::OptionsItem));
    ViewingOptionsDialog* rebuilt = program.viewerLauncher().optionsDialog();
    QVERIFY(rebuilt);
    QVERIFY(rebuilt->isVisible());
    // The clicked choices outlive the first dialog because they are kept in the settings. The
    // colour box is missing from the list, as its click stored 0.
    QCOMPARE(checkedButtons(rebuilt), (QStringList{ViewingOptionsControls::SequentialBackward,
                                                   ViewingOptionsControls::FrontFirst}));
}

void TestViewingOptionsDialog::choicesReachTheSettingsFileAtExit() {
    // The whole program: start-up, View Set, Options, a choice, the close box, Quit, Exit.
    TestProgram program;
    Settings saved;
    saved.cardOrder = CardOrder::SequentialForward;
    saved.faceOrder = FaceOrder::FrontFirst;
    saved.colourChanges = 1;
    saved.cardFont = QStringLiteral("DejaVu Serif");
    // The file has to exist before startUp(), which reads it. Otherwise the hidden dialog checked
    // below couldn't show the saved colour choice.
    QVERIFY(writeSettingsFile(settingsFilePath(program.platform), saved).ok);
    program.platform.answerMessage(MessageAnswer::Ok); // the About box

    program.startUp();
    // Start-up already builds the dialog and keeps it hidden, before any viewer has been opened.
    QVERIFY(program.viewerLauncher().optionsDialog());
    QVERIFY(!program.viewerLauncher().optionsDialog()->isVisible());
    QCOMPARE(
        checkedButtons(program.viewerLauncher().optionsDialog()),
        (QStringList{ViewingOptionsControls::SequentialForward, ViewingOptionsControls::FrontFirst,
                     ViewingOptionsControls::ColourChanges}));
    StartWindow& start = program.startWindow();
    program.show();
    QVERIFY(QTest::qWaitForWindowActive(&start));

    QVERIFY(click(&start, StartControls::ViewSet));
    ViewerWindow* viewer = program.viewerLauncher().window();
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(!start.isVisible());
    // No set has been opened, yet there is one card to view. Both titles of this set are English,
    // as the dialog's caption shows further down.
    QCOMPARE(labelText(viewer, ViewerControls::CardCountLabel), QStringLiteral("Total Cards: 1"));

    QVERIFY(trigger(viewer, ViewerControls::OptionsItem));
    ViewingOptionsDialog* dialog = program.viewerLauncher().optionsDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(caption(dialog, ViewingOptionsControls::FrontFirst),
             QStringLiteral("English first, then English"));
    QVERIFY(click(dialog, ViewingOptionsControls::RandomNonRepeating));
    QVERIFY(click(dialog, ViewingOptionsControls::BackFirst));
    // The saved value was 1, so this click clears the box and 0 should reach the file.
    QVERIFY(click(dialog, ViewingOptionsControls::ColourChanges));
    QVERIFY(dialog->close());
    QVERIFY(viewer->isVisible());
    QCOMPARE(labelText(viewer, ViewerControls::CardOrderLabel),
             QStringLiteral("Random, Non-repeating"));
    // With both titles alike, this label reads the same whichever face is up. The face order
    // itself is confirmed from the settings file at the end.
    QCOMPARE(labelText(viewer, ViewerControls::FaceLabel), QStringLiteral("English face"));
    QCOMPARE(labelText(viewer, ViewerControls::Card),
             QStringLiteral("\n\nThere is a limit of 200 cards per set."));

    // Quit only leads back to the start window. The program is left through that window's Exit,
    // and the file is read after that.
    QVERIFY(click(viewer, ViewerControls::Quit));
    QVERIFY(start.isVisible());
    QVERIFY(click(&start, StartControls::Exit));
    QCOMPARE(program.platform.unansweredCount(), 0);

    // Reading into a separate Settings object keeps the result independent of the program's own
    // copy in memory.
    Settings read;
    readSettingsFile(settingsFilePath(program.platform), read);
    QCOMPARE(read.cardOrder, CardOrder::RandomNonRepeating);
    QCOMPARE(read.faceOrder, FaceOrder::BackFirst);
    QCOMPARE(read.colourChanges, qint16(0));
    // The dialog doesn't touch the font, so it must come through the rewriting of the file
    // unchanged.
    QCOMPARE(read.cardFont, QStringLiteral("DejaVu Serif"));
}

// QTEST_MAIN supplies main() with a QApplication, which widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestViewingOptionsDialog)
#include "test_viewingoptionsdialog.moc"
