#include "screenreader.h"

#include "editor/editorwindow.h"
#include "editor/textbox.h"
#include "printing/printwindow.h"
#include "shell/announcer.h"
#include "tests/support/controls.h"
#include "tests/support/testprogram.h"
#include "viewer/carddisplay.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionsdialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

// What a screen reader can reach from the window: every control below it that takes the
// focus and is on view, by its object.
void collectFocusable(QAccessibleInterface* iface, QList<QAccessibleInterface*>& found) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child)
            continue;
        const QAccessible::State state = child->state();
        if (state.focusable && !state.invisible)
            found << child;
        collectFocusable(child, found);
    }
}

QString describe(QAccessibleInterface* iface) {
    QObject* object = iface->object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(object ? object->objectName() : QStringLiteral("<no object>"),
             object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"))
        .arg(iface->role());
}

// The window of the program a row names, opened the way a user opens it.
QWidget* openWindow(TestProgram& program, const QString& which) {
    if (which == u"start") {
        program.startWindow().show();
        if (!QTest::qWaitForWindowExposed(&program.startWindow()))
            return nullptr;
        return &program.startWindow();
    }
    if (which == u"editor")
        return program.openEditor();
    if (which == u"viewer")
        return program.openViewer();
    if (which == u"viewing options") {
        ViewerWindow* viewer = program.openViewer();
        if (!viewer || !trigger(viewer, "mnuOpt"))
            return nullptr;
        return program.viewerLauncher().optionsDialog();
    }
    if (which == u"print")
        return program.openPrintWindow();
    return nullptr;
}

QStringList heardTexts(QObject* object) {
    QStringList texts;
    for (const HeardEvent& event : ScreenReader::heard()) {
        if (event.object == object && event.type == QAccessible::TextUpdated)
            texts << event.text;
    }
    return texts;
}

// What the notifications below source said as they appeared, in order.
QStringList heardNotices(const QObject* source) {
    QStringList texts;
    for (const HeardEvent& event : ScreenReader::heard()) {
        const auto* announcer = qobject_cast<Announcer*>(event.object);
        if (event.type == QAccessible::ObjectShow && announcer && announcer->source() == source)
            texts << event.text;
    }
    return texts;
}

// Lets every announcement due come out; the screen reader hears them after the step.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

int heardNameChanges(QObject* object) {
    int count = 0;
    for (const HeardEvent& event : ScreenReader::heard()) {
        if (event.object == object && event.type == QAccessible::NameChanged)
            ++count;
    }
    return count;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyFocusableControlHasAName_data();
    void everyFocusableControlHasAName();
    void symbolButtonsSayTheirCommand_data();
    void symbolButtonsSayTheirCommand();
    void textBoxesAreNamedByTheirLabels();
    void cardDisplayReadsAndAnnouncesTheCard();
    void emptySetLeavesTheDisplayWithoutText();
    void optionButtonsAreLabelledByTheirFrame_data();
    void optionButtonsAreLabelledByTheirFrame();
    void viewerTellsEachCardOnceWhateverHasTheFocus();
    void viewerTellsAnEmptySet();
    void editorTellsTheCardAStepReaches();
    void announcementWaitsForTheWindowToBeActive();
    void announcementTellsTheLastTextOfAStep();
    void fullBoxTellsEachRefusedAttempt_data();
    void fullBoxTellsEachRefusedAttempt();
};

void TestAccessibility::everyFocusableControlHasAName_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"start", "editor", "viewer", "viewing options", "print"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestAccessibility::everyFocusableControlHasAName() {
    QFETCH(QString, window);
    TestProgram program(12);
    QWidget* shown = openWindow(program, window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    QAccessibleInterface* root = accessible(shown);
    QVERIFY(root);
    QList<QAccessibleInterface*> focusable;
    collectFocusable(root, focusable);

    QStringList nameless;
    QSet<QObject*> reached;
    for (QAccessibleInterface* control : focusable) {
        reached.insert(control->object());
        if (control->text(QAccessible::Name).trimmed().isEmpty())
            nameless << describe(control);
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral("; "))));

    // The walk saw every control the keyboard can reach, not only some of them.
    QStringList missed;
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
            !reached.contains(widget))
            missed << widget->objectName();
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
    QVERIFY(!reached.isEmpty());
}

void TestAccessibility::symbolButtonsSayTheirCommand_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("first") << "cmdBeginning"
                           << "|<<"
                           << "First Card"
                           << "First Card (F1)";
    QTest::newRow("previous") << "cmdPrev"
                              << "<"
                              << "Previous Card"
                              << "Previous Card (F2)";
    QTest::newRow("next") << "cmdNext"
                          << ">"
                          << "Next Card"
                          << "Next Card (F3)";
    QTest::newRow("last") << "cmdEnd"
                          << ">>|"
                          << "Last Card"
                          << "Last Card (F4)";
}

void TestAccessibility::symbolButtonsSayTheirCommand() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    TestProgram program(12);
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    auto* found = child<QPushButton>(editor, qPrintable(button));
    QVERIFY(found);
    QCOMPARE(found->text(), caption);
    QCOMPARE(nameOf(found), name);
    QCOMPARE(found->toolTip(), toolTip);
    // A screen reader reads the tooltip as the description.
    QCOMPARE(accessible(found)->text(QAccessible::Description), toolTip);
}

void TestAccessibility::textBoxesAreNamedByTheirLabels() {
    TestProgram program(12);
    program.platform.answerInput(QStringLiteral("7"));
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    auto* frontText = child<QLineEdit>(editor, "Text1");
    auto* backText = child<QLineEdit>(editor, "Text2");
    QVERIFY(frontText && backText);
    QCOMPARE(nameOf(child(editor, "Text3")), QStringLiteral("Card Fronts are in:"));
    QCOMPARE(nameOf(child(editor, "Text4")), QStringLiteral("Card Backs are in:"));
    QCOMPARE(nameOf(frontText), QStringLiteral("Card 1 Front Text:"));
    QCOMPARE(nameOf(backText), QStringLiteral("Card 1 Back Text:"));

    ScreenReader::clear();
    QVERIFY(click(editor, "cmdGoto"));
    QCOMPARE(labelText(editor, "Label1"), QStringLiteral("Card 7 Front Text:"));
    QCOMPARE(nameOf(frontText), QStringLiteral("Card 7 Front Text:"));
    QCOMPARE(nameOf(backText), QStringLiteral("Card 7 Back Text:"));
    // The new names are told, once each: a box with the focus is read out again.
    QCOMPARE(heardNameChanges(frontText), 1);
    QCOMPARE(heardNameChanges(backText), 1);

    // The label names the box for a screen reader that asks for the relation.
    const auto labels = accessible(frontText)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), child(editor, "Label1"));
}

void TestAccessibility::cardDisplayReadsAndAnnouncesTheCard() {
    TestProgram program(3);
    program.cards()[2].setFront(QStringLiteral("  two leading blanks"));
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    auto* display = child<CardDisplay>(viewer, "Label1");
    QVERIFY(display);
    QAccessibleInterface* iface = accessible(display);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Card text"));
    // On screen the short text sits below three line feeds; read out, it is the card.
    QCOMPARE(display->text(), QStringLiteral("\n\n\nfront 1"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("front 1"));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 7);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("front 1"));
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("front"));

    ScreenReader::clear();
    QVERIFY(click(viewer, "cmdFlip"));
    QVERIFY(click(viewer, "cmdNext"));
    QVERIFY(click(viewer, "cmdPrev"));
    QCOMPARE(heardTexts(display), (QStringList{"back 1", "  two leading blanks", "front 1"}));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("front 1"));
    // The display keeps its name through every card.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Card text"));
}

void TestAccessibility::emptySetLeavesTheDisplayWithoutText() {
    TestProgram program(0);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    auto* display = child<CardDisplay>(viewer, "Label1");
    QVERIFY(display);
    QCOMPARE(accessible(display)->text(QAccessible::Value), QString());
    QCOMPARE(accessible(display)->textInterface()->characterCount(), 0);
    QCOMPARE(accessible(display)->text(QAccessible::Name), QStringLiteral("Card text"));
}

void TestAccessibility::optionButtonsAreLabelledByTheirFrame_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cardOrder"); // the settings once the button is pressed
    QTest::addColumn<int>("faceOrder");
    QTest::newRow("order, inside its frame") << "optRandRep"
                                             << "Frame1"
                                             << "Random Repeating" << 3 << 1;
    QTest::newRow("face, on the window") << "optBackFront"
                                         << "Frame2"
                                         << "German first, then Q&A" << 1 << 2;
    QTest::newRow("the face already chosen") << "optFrontBack"
                                             << "Frame2"
                                             << "Q&A first, then German" << 1 << 1;
}

void TestAccessibility::optionButtonsAreLabelledByTheirFrame() {
    QFETCH(QString, button);
    QFETCH(QString, frame);
    QFETCH(QString, name);
    QFETCH(int, cardOrder);
    QFETCH(int, faceOrder);
    TestProgram program(3, QStringLiteral("Q&A"));
    QWidget* dialog = openWindow(program, QStringLiteral("viewing options"));
    QVERIFY(dialog);
    auto* option = child<QRadioButton>(dialog, qPrintable(button));
    QVERIFY(option);
    QAccessibleInterface* iface = accessible(option);
    QCOMPARE(iface->role(), QAccessible::RadioButton);
    QCOMPARE(iface->text(QAccessible::Name), name);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), child(dialog, qPrintable(frame)));

    // Still an option button to the screen reader: it says whether it is chosen, and its
    // action chooses it as a click does, storing the setting.
    QVERIFY(iface->state().checkable);
    QCOMPARE(iface->state().checked, option->isChecked());
    QVERIFY(iface->actionInterface());
    QCOMPARE(iface->actionInterface()->actionNames().value(0),
             QAccessibleActionInterface::toggleAction());
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(option->isChecked());
    QVERIFY(iface->state().checked);
    QCOMPARE(static_cast<int>(program.settings().cardOrder), cardOrder);
    QCOMPARE(static_cast<int>(program.settings().faceOrder), faceOrder);
}

void TestAccessibility::viewerTellsEachCardOnceWhateverHasTheFocus() {
    ScreenReader::clear();
    TestProgram program(3);
    program.cards()[2].setBack(QString());
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    auto* display = child<CardDisplay>(viewer, "Label1");
    QVERIFY(display);
    // Opening runs the start-over twice; the card is told once.
    settle();
    QCOMPARE(heardNotices(display), QStringList{"English face: front 1"});

    // Each step is told after the focus has moved on, wherever it went.
    const QList<std::pair<const char*, QString>> steps = {
        {"cmdFlip", "German face: back 1"},    {"cmdNext", "English face: front 2"},
        {"cmdFlip", "German face: blank"},     {"cmdPrev", "English face: front 1"},
        {"cmdStart", "English face: front 1"},
    };
    QStringList expected = heardNotices(display);
    for (const auto& [button, said] : steps) {
        ScreenReader::clear();
        QVERIFY(click(viewer, button));
        settle();
        QCOMPARE(heardNotices(display), QStringList{said});
        const QList<HeardEvent> heard = ScreenReader::heard();
        const auto focus = std::find_if(heard.begin(), heard.end(), [](const HeardEvent& e) {
            return e.type == QAccessible::Focus;
        });
        const auto notice = std::find_if(heard.begin(), heard.end(), [](const HeardEvent& e) {
            return e.type == QAccessible::ObjectShow;
        });
        QVERIFY(focus < notice);
    }

    // A card shown while another control holds the focus is told the same way.
    child<QPushButton>(viewer, "cmdQuit")->setFocus();
    ScreenReader::clear();
    QVERIFY(click(viewer, "cmdNext"));
    settle();
    QCOMPARE(heardNotices(display), QStringList{"English face: front 2"});
    // What the notification reads stays in the tree below the display.
    QAccessibleInterface* notice = accessible(Announcer::of(display));
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("English face: front 2"));
    QCOMPARE(notice->parent()->object(), display);
}

void TestAccessibility::viewerTellsAnEmptySet() {
    ScreenReader::clear();
    TestProgram program(0);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    settle();
    QCOMPARE(heardNotices(child(viewer, "Label1")), QStringList{"The set has no cards"});
}

void TestAccessibility::editorTellsTheCardAStepReaches() {
    ScreenReader::clear();
    TestProgram program(20);
    program.platform.answerInput(QStringLiteral("7"));
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    settle();
    QCOMPARE(heardNotices(editor), QStringList{"Card 1 of 20"});

    // F3 from inside a box, where no button the screen reader reads says the number.
    auto* frontText = child<QLineEdit>(editor, "Text1");
    frontText->setFocus();
    ScreenReader::clear();
    QTest::keyClick(frontText, Qt::Key_F3);
    settle();
    QCOMPARE(editor->currentCard(), 2);
    QCOMPARE(heardNotices(editor), QStringList{"Card 2 of 20"});

    ScreenReader::clear();
    QTest::keyClick(frontText, Qt::Key_F4);
    settle();
    QVERIFY(click(editor, "cmdGoto"));
    settle();
    QVERIFY(click(editor, "cmdAdd"));
    settle();
    QCOMPARE(heardNotices(editor), (QStringList{"Card 20 of 20", "Card 7 of 20", "Card 21 of 21"}));
}

void TestAccessibility::announcementWaitsForTheWindowToBeActive() {
    ScreenReader::clear();
    QWidget window;
    auto* source = new QLabel(QStringLiteral("source"), &window);
    announce(source, QStringLiteral("not yet"));
    announce(source, QStringLiteral("when shown"));
    settle();
    QCOMPARE(heardNotices(source), QStringList{});

    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    settle();
    QCOMPARE(heardNotices(source), QStringList{"when shown"});
    settle();
    // Told once: showing the window again says nothing new.
    window.hide();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    settle();
    QCOMPARE(heardNotices(source), QStringList{"when shown"});
}

void TestAccessibility::announcementTellsTheLastTextOfAStep() {
    QWidget window;
    auto* source = new QLabel(QStringLiteral("source"), &window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ScreenReader::clear();
    announce(source, QStringLiteral("first"));
    announce(source, QStringLiteral("second"));
    settle();
    announce(source, QStringLiteral("third"));
    settle();
    QCOMPARE(heardNotices(source), (QStringList{"second", "third"}));
    // The same text in another step is told again: the user asked again.
    announce(source, QStringLiteral("third"));
    settle();
    QCOMPARE(heardNotices(source), (QStringList{"second", "third", "third"}));
}

void TestAccessibility::fullBoxTellsEachRefusedAttempt_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::newRow("face title") << "Text3" << 24;
    QTest::newRow("card text") << "Text1" << 128;
}

void TestAccessibility::fullBoxTellsEachRefusedAttempt() {
    QFETCH(QString, box);
    QFETCH(int, limit);
    TestProgram program(3);
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    auto* text = child<TextBox>(editor, qPrintable(box));
    QVERIFY(text);
    text->setFocus();
    text->setText(QString(limit - 1, QLatin1Char('a')));
    text->end(false);
    settle();
    const QString full = QStringLiteral("Full: %1 characters at most").arg(limit);

    // The last character that fits is taken in silence.
    ScreenReader::clear();
    QTest::keyClick(text, Qt::Key_B);
    settle();
    QCOMPARE(text->text().size(), limit);
    QCOMPARE(heardNotices(text), QStringList{});

    // Each key the full box refuses is told once, an auto-repeated one not again.
    QTest::keyClick(text, Qt::Key_C);
    settle();
    QTest::keyClick(text, Qt::Key_D);
    settle();
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"), true);
    QCoreApplication::sendEvent(text, &repeated);
    settle();
    QCOMPARE(text->text().size(), limit);
    QCOMPARE(heardNotices(text), (QStringList{full, full}));

    // A paste cut at the limit is one attempt.
    ScreenReader::clear();
    text->setText(QString(limit - 2, QLatin1Char('a')));
    text->end(false);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    settle();
    QCOMPARE(text->text(), QString(limit - 2, QLatin1Char('a')) + QStringLiteral("xy"));
    QCOMPARE(heardNotices(text), QStringList{full});
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
