// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editorcontrols.h"
#include "screenreader.h"
#include "viewer/viewercontrols.h"
#include "viewer/viewingoptionscontrols.h"

#include "editor/editorwindow.h"
#include "editor/textbox.h"
#include "printing/printwindow.h"
#include "shell/announcer.h"
#include "shell/startcontrols.h"
#include "study/reviewcontrols.h"
#include "study/reviewlauncher.h"
#include "study/reviewwindow.h"
#include "study/studysettings.h"
#include "tests/support/controls.h"
#include "tests/support/testprogram.h"
#include "viewer/carddisplay.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionsdialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Qt caches the interface and keeps ownership of it, so the callers here hold it only as a plain
// pointer and never delete it.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// An object without an interface gives the text "<not accessible>", so a comparison of names fails
// with a readable value instead of following a null pointer.
QString nameOf(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

// What a screen reader can reach from the window: every control below it that takes the
// focus and is on view, by its object.
void collectFocusable(QAccessibleInterface* iface, QList<QAccessibleInterface*>& found) {
    // Walks depth first, so a control comes before those inside it. The interface handed in is not
    // tested itself, only what lies below it.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // A child index may have no interface behind it; skipping it keeps the walk going to the
        // siblings that follow.
        if (!child)
            continue;
        const QAccessible::State state = child->state();
        if (state.focusable && !state.invisible)
            found << child;
        // The walk goes down whatever the child's own state is: a frame or a plain container takes
        // no focus, yet the controls inside it do.
        collectFocusable(child, found);
    }
}

// Used for the failure message only. An accessible item need not have a QObject behind it, so a
// null object is spelled out as "<no object>" and "-".
QString describe(QAccessibleInterface* iface) {
    QObject* object = iface->object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(object ? object->objectName() : QStringLiteral("<no object>"),
             object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"))
        .arg(iface->role());
}

QWidget* openReview(TestProgram& program);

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
        if (!viewer || !trigger(viewer, ViewerControls::OptionsItem))
            return nullptr;
        return program.viewerLauncher().optionsDialog();
    }
    if (which == u"print")
        return program.openPrintWindow();
    if (which == u"review")
        return openReview(program);
    return nullptr;
}

// The clock of the review window.
qint64 reviewNow = 0;

// The review window on program's set, with an empty history in a folder of its own that
// lasts the run.
QWidget* openReview(TestProgram& program) {
    static QTemporaryDir folder;
    reviewNow = QDateTime(QDate(2026, 6, 15), QTime(12, 0)).toMSecsSinceEpoch();
    QFile::remove(folder.filePath(QStringLiteral("reviews.csv")));
    program.reviewLauncher().setEnvironment(
        {folder.filePath(QStringLiteral("reviews.csv")), []() { return reviewNow; }, nullptr});
    program.startWindow().show();
    if (!trigger(&program.startWindow(), StartControls::ReviewDueCardsItem))
        return nullptr;
    QWidget* window = shownWindow(ReviewControls::Window);
    if (!window || !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// The texts of every notification heard since the last clear, in order, whichever
// control each came from.
QStringList allNotices() {
    QStringList texts;
    for (const HeardEvent& event : ScreenReader::heard()) {
        if (event.type == QAccessible::ObjectShow && qobject_cast<Announcer*>(event.object))
            texts << event.text;
    }
    return texts;
}

// Collects the text updates of this one object in the order they were heard. Everything still in
// the log counts, so a test clears the log before the step it wants to look at.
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
        // The event comes from the announcer, not from the control it speaks for, so the match
        // goes through source(). The cast gives null for other objects, and that is tested before
        // source() is called.
        const auto* announcer = qobject_cast<Announcer*>(event.object);
        if (event.type == QAccessible::ObjectShow && announcer && announcer->source() == source)
            texts << event.text;
    }
    return texts;
}

// Lets every announcement due come out; the screen reader hears them after the step.
void settle() {
    // The first pass may itself queue work, such as an announcement put off until the current step
    // is over; the second pass delivers it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Counts instead of answering yes or no, so that a name told twice for one change can be told
// apart from a name told once.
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
    void textIsReadAtEveryOffsetWithoutHanging_data();
    void textIsReadAtEveryOffsetWithoutHanging();
    void textBoxTellsItsTextCaretAndSelection();
    void emptySetLeavesTheDisplayWithoutText();
    void optionButtonsAreLabelledByTheirFrame_data();
    void optionButtonsAreLabelledByTheirFrame();
    void viewerTellsEachCardOnceWhateverHasTheFocus();
    void viewerTellsAnEmptySet();
    void editorTellsTheCardAStepReaches();
    void announcementWaitsForTheWindowToBeActive();
    void announcementTellsTheLastTextOfAStep();
    void reviewTellsTheCountsAndEachCardOnce();
    void reviewBarsAreNamedByWhatTheyMeasure();
    void fullBoxTellsEachRefusedAttempt_data();
    void fullBoxTellsEachRefusedAttempt();
};

void TestAccessibility::everyFocusableControlHasAName_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"start", "editor", "viewer", "viewing options", "print", "review"})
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
        // A spin box's own text box takes its focus: the spin box is what is reached.
        const bool proxy = qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) &&
                           reached.contains(widget->parentWidget());
        if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
            !reached.contains(widget) && !proxy)
            missed << widget->objectName();
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
    QVERIFY(!reached.isEmpty());
}

void TestAccessibility::symbolButtonsSayTheirCommand_data() {
    // The caption is what the button shows, the name what is spoken. They are separate columns
    // because "<" on screen has to stay while "Previous Card" is read out.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("first") << EditorControls::FirstCard << "|<<"
                           << "First Card"
                           << "First Card (F1)";
    QTest::newRow("previous") << EditorControls::PreviousCard << "<"
                              << "Previous Card"
                              << "Previous Card (F2)";
    QTest::newRow("next") << EditorControls::NextCard << ">"
                          << "Next Card"
                          << "Next Card (F3)";
    QTest::newRow("last") << EditorControls::LastCard << ">>|"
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
    // The column holds a QString while the lookup takes a plain character string, hence
    // qPrintable; its temporary lives until the end of this statement, which is long enough for
    // the call.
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
    // The answer is put in place before the button is pressed: going to a card asks for its
    // number, and the click further down would otherwise have no answer to go on with.
    program.platform.answerInput(QStringLiteral("7"));
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    auto* frontText = child<QLineEdit>(editor, EditorControls::FrontText);
    auto* backText = child<QLineEdit>(editor, EditorControls::BackText);
    QVERIFY(frontText && backText);
    QCOMPARE(nameOf(child(editor, EditorControls::FrontTitle)),
             QStringLiteral("Card Fronts are in:"));
    QCOMPARE(nameOf(child(editor, EditorControls::BackTitle)),
             QStringLiteral("Card Backs are in:"));
    // The box itself has no caption; its name is the text of the label beside it, which carries
    // the number of the current card.
    QCOMPARE(nameOf(frontText), QStringLiteral("Card 1 Front Text:"));
    QCOMPARE(nameOf(backText), QStringLiteral("Card 1 Back Text:"));

    // Opening the editor may already have named the boxes. Clearing here leaves only the changes
    // made by the step from card 1 to card 7 to be counted.
    ScreenReader::clear();
    QVERIFY(click(editor, EditorControls::GotoCard));
    QCOMPARE(labelText(editor, EditorControls::FrontTextLabel),
             QStringLiteral("Card 7 Front Text:"));
    QCOMPARE(nameOf(frontText), QStringLiteral("Card 7 Front Text:"));
    QCOMPARE(nameOf(backText), QStringLiteral("Card 7 Back Text:"));
    // The new names are told, once each: a box with the focus is read out again.
    QCOMPARE(heardNameChanges(frontText), 1);
    QCOMPARE(heardNameChanges(backText), 1);

    // The label names the box for a screen reader that asks for the relation.
    const auto labels = accessible(frontText)->relations(QAccessible::Label);
    // Each relation is a pair whose first part is the interface at the other end, here the label.
    // Exactly one is expected, so a box tied to a second label would fail.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), child(editor, EditorControls::FrontTextLabel));
}

void TestAccessibility::cardDisplayReadsAndAnnouncesTheCard() {
    TestProgram program(3);
    // Cards are numbered from 1, so this is the card that Next reaches. It is changed before the
    // viewer opens, and its leading blanks show below that only the line feeds of the layout are
    // left out of what is read.
    program.cards()[2].setFront(QStringLiteral("  two leading blanks"));
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    auto* display = child<CardDisplay>(viewer, ViewerControls::Card);
    QVERIFY(display);
    QAccessibleInterface* iface = accessible(display);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    // The name says what the control is and the value says what it shows, so the name can stay
    // fixed while the cards change.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Card text"));
    // On screen the short text sits below three line feeds; read out, it is the card.
    QCOMPARE(display->text(), QStringLiteral("\n\n\nfront 1"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("front 1"));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    // Offsets count in the text that is read, not in the text on screen: "front 1" has 7
    // characters, while the display's own text has 10 with its three line feeds.
    QCOMPARE(text->characterCount(), 7);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("front 1"));
    int start = -1;
    int end = -1;
    // Offset 2 is the "o" of "front", so the word around it is asked for, without the blank and
    // the digit that follow.
    QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("front"));

    ScreenReader::clear();
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    QVERIFY(click(viewer, ViewerControls::NextCard));
    QVERIFY(click(viewer, ViewerControls::PreviousCard));
    // Flip shows back 1, Next shows the front of card 2 although a back was on view, and Previous
    // returns to front 1. The list proves both the order and that each step was told just once.
    QCOMPARE(heardTexts(display), (QStringList{"back 1", "  two leading blanks", "front 1"}));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("front 1"));
    // The display keeps its name through every card.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Card text"));
}

// What a screen reader asks as the caret moves (Home, Right, End, Left, Right) and as it
// reviews a text: Qt 6.4's own answer loops forever at the end of a text, which froze the
// program with unsaved cards. Every text interface of the program answers at every offset.
void TestAccessibility::textIsReadAtEveryOffsetWithoutHanging_data() {
    // Where: a title box, a card text box, the card display or a dialog's plain box.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lastWord"); // the word item before the end
    // Four places times four texts give 16 rows. The place is part of the row's name, so a failure
    // tells which text interface gave the wrong answer.
    for (const char* where : {"title box", "card text box", "card display", "plain line edit"}) {
        QTest::addRow("%s, plain", where) << where << "dog and cat"
                                          << "cat";
        // The blanks form a single word item, so the last word is the whole text. For the card
        // display the test replaces both by an empty text.
        QTest::addRow("%s, blanks only", where) << where << "   "
                                                << "   ";
        // Offsets count UTF-16 units. Each of the two emoji code points takes two, so the text has
        // 3 + 4 = 7 units and the last item, with its blank, begins at offset 2. A piece must not
        // be cut inside a pair.
        QTest::addRow("%s, emoji", where) << where << QString::fromUcs4(U"ok \U0001F44D\U0001F3FD")
                                          << QString::fromUcs4(U" \U0001F44D\U0001F3FD");
        // Each accent is a character of its own after its letter: the first word takes 5 units,
        // the blank 1 and the last word 4. The last word therefore begins at offset 6 and must
        // keep its final accent.
        QTest::addRow("%s, combining marks", where) << where << "cafe\u0301 ole\u0301"
                                                    << "ole\u0301";
    }
}

void TestAccessibility::textIsReadAtEveryOffsetWithoutHanging() {
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(QString, lastWord);

    TestProgram program(2);
    QLineEdit plain;
    QWidget* widget = nullptr;
    if (where == u"card display") {
        program.cards()[1].setFront(text);
        ViewerWindow* viewer = program.openViewer();
        QVERIFY(viewer);
        widget = child<CardDisplay>(viewer, "Label1");
    } else if (where == u"plain line edit") {
        plain.setText(text);
        widget = &plain;
    } else {
        EditorWindow* editor = program.openEditor();
        QVERIFY(editor);
        auto* box = child<QLineEdit>(editor, where == u"title box" ? "Text3" : "Text1");
        QVERIFY(box);
        box->setFocus();
        box->setText(text);
        widget = box;
    }
    QVERIFY(widget);
    QAccessibleInterface* iface = accessible(widget);
    QVERIFY(iface);
    QAccessibleTextInterface* reader = iface->textInterface();
    QVERIFY(reader);
    // The display reads a card of blanks as no text at all.
    if (where == u"card display" && text.trimmed().isEmpty())
        text = lastWord = QString();
    const int size = reader->characterCount();
    QCOMPARE(reader->text(0, size), text);
    // An end of -1 is the end of the text, as screen readers ask for the rest of it (a
    // plain line edit answers by Qt's own rules).
    if (where != u"plain line edit")
        QCOMPARE(reader->text(1, -1), text.mid(1));

    alarm(20); // an answer that loops ends the test instead of hanging the suite
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        for (Qt::Key key :
             {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyClick(box, key);
            int start = -2;
            int end = -2;
            for (auto type :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary})
                reader->textAtOffset(reader->cursorPosition(), type, &start, &end);
            QVERIFY(start >= -1 && end >= -1);
        }
    }
    for (auto type :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        for (int offset = 0; offset <= size; ++offset) {
            int start = -2;
            int end = -2;
            const QString at = reader->textAtOffset(offset, type, &start, &end);
            QCOMPARE(at, start < 0 ? QString() : text.mid(start, end - start));
            const QString before = reader->textBeforeOffset(offset, type, &start, &end);
            QCOMPARE(before, start < 0 ? QString() : text.mid(start, end - start));
            QVERIFY(start < 0 || end <= offset);
            const QString after = reader->textAfterOffset(offset, type, &start, &end);
            QCOMPARE(after, start < 0 ? QString() : text.mid(start, end - start));
            QVERIFY(start < 0 || start > offset);
        }
        // At the end: nothing begins there, and the last piece is before it.
        int start = -2;
        int end = -2;
        reader->textBeforeOffset(size, type, &start, &end);
        QCOMPARE(end, type == QAccessible::NoBoundary || size == 0 ? -1 : size);
    }
    alarm(0);
    // Before the end lies the last word.
    int start = -1;
    int end = -1;
    QCOMPARE(reader->textBeforeOffset(size, QAccessible::WordBoundary, &start, &end), lastWord);
}

void TestAccessibility::textBoxTellsItsTextCaretAndSelection() {
    TestProgram program(2);
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    auto* box = child<QLineEdit>(editor, "Text1");
    QVERIFY(box);
    box->setFocus();
    box->setText(QStringLiteral("front one"));
    QAccessibleInterface* iface = accessible(box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Card 1 Front Text:"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("front one"));
    QVERIFY(iface->state().editable);
    QVERIFY(iface->state().focused);
    QAccessibleTextInterface* reader = iface->textInterface();
    QVERIFY(reader);
    // The position is set through the interface and read back on both sides, so a caret that moved
    // only in the interface's own view would be noticed.
    reader->setCursorPosition(3);
    QCOMPARE(box->cursorPosition(), 3);
    QCOMPARE(reader->cursorPosition(), 3);
    // The end of a selection is exclusive: in "front one" the word "one" covers the characters 6
    // to 8, so the range is 6 to 9.
    reader->setSelection(0, 6, 9);
    QCOMPARE(box->selectedText(), QStringLiteral("one"));
    QCOMPARE(reader->selectionCount(), 1);
    int start = -1;
    int end = -1;
    reader->selection(0, &start, &end);
    QCOMPARE(start, 6);
    QCOMPARE(end, 9);
    reader->removeSelection(0);
    QCOMPARE(reader->selectionCount(), 0);
    // The characters lie left to right within the box, where it is on the screen.
    const QRect first = reader->characterRect(0);
    const QRect second = reader->characterRect(1);
    // QRect::right() is the last pixel inside the rectangle, so characters that touch already
    // satisfy this comparison and a small overlap of one pixel is allowed too.
    QVERIFY2(first.isValid() && second.left() >= first.right(),
             qPrintable(QStringLiteral("%1,%2 %3,%4")
                            .arg(first.left())
                            .arg(first.right())
                            .arg(second.left())
                            .arg(second.right())));
    // Character rectangles are in screen coordinates, so the box is moved to its place on the
    // screen before the two are compared.
    QVERIFY2(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(first.center()),
             qPrintable(QStringLiteral("%1,%2 in %3,%4 %5x%6")
                            .arg(first.center().x())
                            .arg(first.center().y())
                            .arg(box->mapToGlobal(QPoint(0, 0)).x())
                            .arg(box->mapToGlobal(QPoint(0, 0)).y())
                            .arg(box->width())
                            .arg(box->height())));
    // The way back: the point in the middle of the second character has to give its offset again,
    // counted from 0.
    QCOMPARE(reader->offsetAtPoint(second.center()), 1);
}

void TestAccessibility::emptySetLeavesTheDisplayWithoutText() {
    // With no card at all the display keeps its name and its text interface, which then reports a
    // text of length 0.
    TestProgram program(0);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    auto* display = child<CardDisplay>(viewer, ViewerControls::Card);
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
    // The numbers are the settings after pressing. This row changes only the card order, to 3; the
    // next one changes only the face order, to 2. Pressing the face already chosen leaves both at
    // 1.
    QTest::newRow("order, inside its frame")
        << ViewingOptionsControls::RandomRepeating << ViewingOptionsControls::CardOrderFrame
        << "Random Repeating" << 3 << 1;
    QTest::newRow("face, on the window")
        << ViewingOptionsControls::BackFirst << ViewingOptionsControls::CardFaceFrame
        << "German first, then Q&A" << 1 << 2;
    QTest::newRow("the face already chosen")
        << ViewingOptionsControls::FrontFirst << ViewingOptionsControls::CardFaceFrame
        << "Q&A first, then German" << 1 << 1;
}

void TestAccessibility::optionButtonsAreLabelledByTheirFrame() {
    QFETCH(QString, button);
    QFETCH(QString, frame);
    QFETCH(QString, name);
    QFETCH(int, cardOrder);
    QFETCH(int, faceOrder);
    // The front face is called "Q&A" because an ampersand in a button's caption normally marks a
    // shortcut letter. The spoken name has to contain it as a plain character.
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
    // The label is the frame that titles the group, also for a button that is not placed inside
    // that frame, as the second row has it.
    QCOMPARE(labels.first().first->object(), child(dialog, qPrintable(frame)));

    // Still an option button to the screen reader: it says whether it is chosen, and its
    // action chooses it as a click does, storing the setting.
    QVERIFY(iface->state().checkable);
    QCOMPARE(iface->state().checked, option->isChecked());
    QVERIFY(iface->actionInterface());
    QCOMPARE(iface->actionInterface()->actionNames().value(0),
             QAccessibleActionInterface::toggleAction());
    // For the option already chosen this must not switch it off: a radio button stays checked when
    // it is chosen again, and the setting keeps its value.
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(option->isChecked());
    QVERIFY(iface->state().checked);
    QCOMPARE(static_cast<int>(program.settings().cardOrder), cardOrder);
    QCOMPARE(static_cast<int>(program.settings().faceOrder), faceOrder);
}

void TestAccessibility::viewerTellsEachCardOnceWhateverHasTheFocus() {
    // The log is cleared before the program is built, so that what is told while the viewer opens
    // is part of the count.
    ScreenReader::clear();
    TestProgram program(3);
    // Card 2 gets an empty back, and the third step reaches it. An empty face is told as "blank",
    // since an empty announcement would leave the user without a sign of the flip.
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
        {ViewerControls::FlipCard, "German face: back 1"},
        {ViewerControls::NextCard, "English face: front 2"},
        {ViewerControls::FlipCard, "German face: blank"},
        {ViewerControls::PreviousCard, "English face: front 1"},
        {ViewerControls::StartOver, "English face: front 1"},
    };
    QStringList expected = heardNotices(display);
    // The steps build on each other: flip, next, flip, previous, start over. Each begins where the
    // one before it stopped, so their order cannot be changed without changing the texts.
    for (const auto& [button, said] : steps) {
        ScreenReader::clear();
        QVERIFY(click(viewer, button));
        settle();
        QCOMPARE(heardNotices(display), QStringList{said});
        // Both searches run over this one list, so the two iterators can be compared by position.
        const QList<HeardEvent> heard = ScreenReader::heard();
        const auto focus = std::find_if(heard.begin(), heard.end(), [](const HeardEvent& e) {
            return e.type == QAccessible::Focus;
        });
        const auto notice = std::find_if(heard.begin(), heard.end(), [](const HeardEvent& e) {
            return e.type == QAccessible::ObjectShow;
        });
        // Speech for a focus change could cut off an earlier announcement, so the notice must come
        // later. The line also fails if no focus event was heard, as the first iterator would then
        // be at the end.
        QVERIFY(focus < notice);
    }

    // A card shown while another control holds the focus is told the same way.
    child<QPushButton>(viewer, ViewerControls::Quit)->setFocus();
    ScreenReader::clear();
    QVERIFY(click(viewer, ViewerControls::NextCard));
    settle();
    QCOMPARE(heardNotices(display), QStringList{"English face: front 2"});
    // What the notification reads stays in the tree below the display.
    QAccessibleInterface* notice = accessible(Announcer::of(display));
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("English face: front 2"));
    // The notification hangs below the display in the accessible tree, so a screen reader that
    // follows it up arrives at the card it speaks about.
    QCOMPARE(notice->parent()->object(), display);
}

void TestAccessibility::viewerTellsAnEmptySet() {
    ScreenReader::clear();
    TestProgram program(0);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    settle();
    // An empty set gets a sentence of its own, without the face that stands before a card's text.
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
    // With the focus in a text box, the key has to work as the command of the window although the
    // box sees it first.
    frontText->setFocus();
    ScreenReader::clear();
    QTest::keyClick(frontText, Qt::Key_F3);
    settle();
    QCOMPARE(editor->currentCard(), 2);
    QCOMPARE(heardNotices(editor), QStringList{"Card 2 of 20"});

    ScreenReader::clear();
    QTest::keyClick(frontText, Qt::Key_F4);
    // Settling after each step keeps the three apart. Without it they would count as one step, of
    // which only the last text is told.
    settle();
    QVERIFY(click(editor, EditorControls::GotoCard));
    settle();
    QVERIFY(click(editor, EditorControls::AppendBlankCard));
    settle();
    // Appending raises the total as well as the position, hence 21 of 21 after 7 of 20.
    QCOMPARE(heardNotices(editor), (QStringList{"Card 20 of 20", "Card 7 of 20", "Card 21 of 21"}));
}

void TestAccessibility::announcementWaitsForTheWindowToBeActive() {
    ScreenReader::clear();
    QWidget window;
    auto* source = new QLabel(QStringLiteral("source"), &window);
    // Both texts arrive while the window is hidden. The second takes the place of the first, so
    // just one is left to be told later.
    announce(source, QStringLiteral("not yet"));
    announce(source, QStringLiteral("when shown"));
    settle();
    QCOMPARE(heardNotices(source), QStringList{});

    window.show();
    window.activateWindow();
    // Being on view is not enough for the announcement, so the test waits until the window is
    // active before it lets events run.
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
    // The window is active from the start here, so any text held back can only be waiting for the
    // step to end.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ScreenReader::clear();
    announce(source, QStringLiteral("first"));
    announce(source, QStringLiteral("second"));
    // This ends the first step: "second" has replaced "first" by now, and "third" begins a step of
    // its own.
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
    // The limit belongs to the box and is part of the expected message, so it has to agree with
    // the length the editor sets for that box.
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
    // One character short of full: the next key still fits and the one after it is the first to be
    // refused.
    text->setText(QString(limit - 1, QLatin1Char('a')));
    // Moves the caret to the end without selecting, so that the keys add to the text instead of
    // replacing it.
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
    // The event is built by hand because keyClick() cannot mark a key as auto-repeated; the last
    // argument does that here.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"), true);
    // sendEvent() delivers at once and does not take ownership, so an event on the stack is right.
    // Posting it would need one from the heap.
    QCoreApplication::sendEvent(text, &repeated);
    settle();
    QCOMPARE(text->text().size(), limit);
    // C and D were refused and told, and the repeat of D added nothing. The silent B is covered as
    // well, because the log was last cleared before it.
    QCOMPARE(heardNotices(text), (QStringList{full, full}));

    // A paste cut at the limit is one attempt.
    ScreenReader::clear();
    // Two places are left for three pasted characters. With a limit of 24 the text has 22, takes
    // "xy" and loses "z", which makes one message and not one for each lost character.
    text->setText(QString(limit - 2, QLatin1Char('a')));
    text->end(false);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    settle();
    QCOMPARE(text->text(), QString(limit - 2, QLatin1Char('a')) + QStringLiteral("xy"));
    QCOMPARE(heardNotices(text), QStringList{full});
}

// Each card is told with the counts after it where they changed, in one notification
// (a screen reader cuts one short when the next appears); counts that change under a card
// on show are told alone; a step of the options box that leaves the card on show tells
// nothing of it again.
void TestAccessibility::reviewTellsTheCountsAndEachCardOnce() {
    ScreenReader::clear();
    TestProgram program(3);
    QWidget* review = openReview(program);
    QVERIFY(review);
    QWidget* card = child(review, ReviewControls::Card);
    settle();
    QCOMPARE(allNotices(),
             QStringList{"English face: front 1. 0 due, 0 learning, 3 new, 0 learned"});
    QCOMPARE(heardNotices(card), allNotices());

    struct Answer {
        const char* button;
        QString answerSaid;
        QString nextSaid;
    };
    const QList<Answer> answers = {
        {ReviewControls::Forgot, "German face: back 1",
         "English face: front 2. 0 due, 1 learning, 2 new, 0 learned"},
        {ReviewControls::Remembered, "German face: back 2",
         "English face: front 3. 0 due, 2 learning, 1 new, 0 learned"},
    };
    for (const Answer& answer : answers) {
        ScreenReader::clear();
        QVERIFY(click(review, ReviewControls::ShowAnswer));
        settle();
        QCOMPARE(allNotices(), QStringList{answer.answerSaid});
        ScreenReader::clear();
        QVERIFY(click(review, answer.button));
        settle();
        QCOMPARE(allNotices(), QStringList{answer.nextSaid});
    }

    // Stepping the new cards a day up and down, with the card and then its answer on
    // show: the counts stay, and neither the card nor its answer is told again.
    auto* newPerDay = child<QSpinBox>(review, ReviewControls::NewCardsADay);
    QVERIFY(newPerDay);
    for (const bool answerShown : {false, true}) {
        if (answerShown) {
            QVERIFY(click(review, ReviewControls::ShowAnswer));
            settle();
        }
        newPerDay->setFocus();
        ScreenReader::clear();
        newPerDay->stepUp();
        newPerDay->stepUp();
        newPerDay->stepDown();
        settle();
        QCOMPARE(allNotices(), QStringList{});
    }
    QCOMPARE(newPerDay->value(), 22);

    // The same card after its answer is a card shown again, and told.
    ScreenReader::clear();
    QVERIFY(click(review, ReviewControls::Remembered));
    settle();
    QCOMPARE(allNotices(),
             QStringList{"English face: front 1. 0 due, 3 learning, 0 new, 0 learned"});
    QVERIFY(click(review, ReviewControls::Quit));
    saveStudyOptions(StudyOptions());

    // Card 1 learned, card 2 on show; days later a step of the box finds card 1 due.
    TestProgram later(2);
    review = openReview(later);
    QVERIFY(review);
    // Card 1, card 2, card 1 again out of its steps; card 2 is back for its second step.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(click(review, ReviewControls::ShowAnswer));
        QVERIFY(click(review, ReviewControls::Remembered));
    }
    settle();
    QCOMPARE(labelText(review, ReviewControls::Card), QStringLiteral("front 2"));
    QCOMPARE(labelText(review, ReviewControls::Counts),
             QStringLiteral("0 due, 1 learning, 0 new, 1 learned"));
    reviewNow += 5 * 24 * 3600 * 1000LL;
    ScreenReader::clear();
    newPerDay = child<QSpinBox>(review, ReviewControls::NewCardsADay);
    newPerDay->setFocus();
    newPerDay->stepUp();
    settle();
    QCOMPARE(allNotices(), QStringList{"1 due, 1 learning, 0 new, 0 learned"});
    QCOMPARE(heardNotices(child(review, ReviewControls::Counts)), allNotices());
    saveStudyOptions(StudyOptions());
}

// Each bar says what it measures, and its figures, not a bare percentage.
void TestAccessibility::reviewBarsAreNamedByWhatTheyMeasure() {
    TestProgram program(2);
    QWidget* review = openReview(program);
    QVERIFY(review);
    QVERIFY(click(review, ReviewControls::ShowAnswer));
    QVERIFY(click(review, ReviewControls::Remembered));
    struct Bar {
        const char* name;
        QString said;
        QString figures;
    };
    for (const Bar& bar :
         {Bar{ReviewControls::Session, "Cards answered in this sitting", "1 answered, 2 left"},
          Bar{ReviewControls::RememberedBar, "Share of reviews remembered in the last 30 days",
              "Remembered in the last 30 days: 100 % of 1 review"}}) {
        auto* control = child<QProgressBar>(review, bar.name);
        QVERIFY2(control && control->isVisible(), bar.name);
        QAccessibleInterface* iface = accessible(control);
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QCOMPARE(iface->text(QAccessible::Name), bar.said);
        QCOMPARE(iface->text(QAccessible::Description), bar.figures);
    }
}

// Creates the QApplication that windows, focus and clipboard need, then runs the private slots.
// The moc file is included below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
