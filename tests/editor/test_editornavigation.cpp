// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editorcontrols.h"
#include "shell/helpcontrols.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/controls.h"

#include "shell/twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Drives the editor window through an EditorFixture and checks what the user meets: control
// positions, menus, enabled commands, focus, texts and questions asked. Most tests are pairs,
// where a "_data" function fills a table and the slot of the same name runs once per row, reading
// it with QFETCH. Every run builds its own fixture with a chosen number of cards, opens the
// window, acts on it and compares. Cards or settings that the window must show on opening are
// changed before open(), and answers to questions are queued on f.platform before the command that
// asks. Cards count from 1, with texts such as "front 1" and "back 1".
struct Group {
    // Object names of push buttons; unused places are nullptr, which the loop in enablingGroups()
    // has to skip.
    const char* buttons[3];
    // Object names of the matching menu items, kept apart from the buttons because they are looked
    // up with f.action() and not f.button().
    const char* items[3];
};

// The four groups of commands that are enabled or disabled together.
const Group Groups[] = {
    {{EditorControls::PreviousCard, EditorControls::FirstCard, nullptr},
     {EditorControls::FirstCardItem, EditorControls::PreviousItem, nullptr}},
    {{EditorControls::NextCard, EditorControls::LastCard, nullptr},
     {EditorControls::NextItem, EditorControls::LastCardItem, nullptr}},
    {{EditorControls::AppendBlankCard, EditorControls::InsertBlankCard,
      EditorControls::AppendSetToFile},
     {EditorControls::AddCardItem, EditorControls::InsertCardItem,
      EditorControls::AppendToFileItem}},
    {{EditorControls::DeleteCard, EditorControls::GotoCard, nullptr},
     {EditorControls::DeleteCardItem, EditorControls::GotoItem, nullptr}},
};

// A menu's items as "name|caption|shortcut", separators as "name|-|".
QStringList itemsOf(const QList<QAction*>& actions) {
    QStringList result;
    for (const QAction* action : actions) {
        // PortableText keeps shortcuts in one spelling on every platform, so "mnuNewSet|&New
        // Set|Ctrl+N" can be compared as plain text. An item without a shortcut still ends in a
        // bar, as in "mnuFile|&File|".
        result << action->objectName() + QLatin1Char('|') +
                      (action->isSeparator() ? QStringLiteral("-") : action->text()) +
                      QLatin1Char('|') + action->shortcut().toString(QKeySequence::PortableText);
    }
    return result;
}

} // namespace

// The editor window on opening, moving through the set, the "Goto #" box and the
// keyboard flow between the boxes.
class TestEditorNavigation : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a data slot with its test by the "_data" suffix, so the two must be renamed
    // together. The class has no fields: a row reaches its test only through the named columns.
    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void menus();
    void opening_data();
    void opening();
    void enablingGroups_data();
    void enablingGroups();
    void nextAndPreviousMoveTheFocus_data();
    void nextAndPreviousMoveTheFocus();
    void firstAndLastKeepTheFocus();
    void functionKeysWorkFromATextBox_data();
    void functionKeysWorkFromATextBox();
    void gotoCard_data();
    void gotoCard();
    void tabOrder();
    void labelsAndTexts();
    void fontLabel();
    void enterFlowEntersCardsFromTheKeyboard();
    void enterSelectsTheTextOfTheNextBox_data();
    void enterSelectsTheTextOfTheNextBox();
    void boxesShowTextsFromTheStart_data();
    void boxesShowTextsFromTheStart();
    void enterInTheBackBoxOfAFullSet_data();
    void enterInTheBackBoxOfAFullSet();
    void helpTopics_data();
    void helpTopics();
    void eachOpeningStartsAfresh();
};

// One row per control, named after the control so that a failure says which one has moved.
void TestEditorNavigation::controlsAsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // buttons and fixed labels; empty for the rest
    // Left, top, width and height in twips, relative to the window's client area.
    QTest::addColumn<QRect>("twips");

    const auto row = [](const char* name, const char* caption, int l, int t, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                            << QRect(l, t, w, h);
    };
    // The empty caption means "not compared here": this label's text depends on the font, and
    // fontLabel() checks it.
    row(EditorControls::FontLabel, "", 120, 120, 3252, 252);
    row(EditorControls::CardCountLabel, "", 120, 480, 3252, 252);
    row(EditorControls::FrontTitleLabel, "Card Fronts are in:", 120, 840, 1572, 252);
    row(EditorControls::BackTitleLabel, "Card Backs are in:", 120, 1200, 1572, 252);
    row(EditorControls::FrontTextLabel, "", 120, 1800, 1692, 252);
    row(EditorControls::BackTextLabel, "", 120, 2280, 1692, 252);
    row(EditorControls::FrontTitle, "", 1800, 840, 1572, 288);
    row(EditorControls::BackTitle, "", 1800, 1200, 1572, 288);
    row(EditorControls::FrontText, "", 1800, 1800, 4452, 288);
    row(EditorControls::BackText, "", 1800, 2280, 4452, 288);
    // The five buttons for moving through the set share the top 2640 and stand 108 twips apart:
    // this one ends at 2280 + 492 = 2772 and the next begins at 2880. A change to one width
    // therefore affects the places of those to its right. Buttons need their real caption in the
    // row, as theirs is compared even when the row's is empty.
    row(EditorControls::FirstCard, "|<<", 2280, 2640, 492, 372);
    row(EditorControls::PreviousCard, "<", 2880, 2640, 372, 372);
    row(EditorControls::GotoCard, "Goto #", 3360, 2640, 732, 372);
    row(EditorControls::NextCard, ">", 4200, 2640, 372, 372);
    row(EditorControls::LastCard, ">>|", 4680, 2640, 492, 372);
    row(EditorControls::AppendBlankCard, "Append Blank Card", 1320, 3120, 1932, 372);
    row(EditorControls::DeleteCard, "Del. Card", 5040, 3120, 1092, 372);
    row(EditorControls::AppendSetToFile, "Append Set to File", 2880, 3600, 1692, 372);
    row(EditorControls::NewSet, "New Set", 1320, 3600, 1092, 372);
    row(EditorControls::Quit, "Quit", 5040, 3600, 1092, 372);
    row(EditorControls::InsertBlankCard, "Ins. Blank Card", 3360, 3120, 1572, 372);
}

// Looks the control up by object name and compares its parent, place, visibility and caption with
// the row.
void TestEditorNavigation::controlsAsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);

    EditorFixture f(3);
    // QVERIFY leaves the test on failure, so the lines below can rely on an open editor.
    QVERIFY(f.open());
    QWidget* control = f.editor()->findChild<QWidget*>(name);
    QVERIFY(control);
    // geometry() is relative to the parent, so the twips mean the right place only if the parent
    // is the client area.
    QCOMPARE(control->parentWidget(), f.editor()->client());
    // Passes width and height and not right and bottom, because QRect::right() is left + width - 1
    // and would make the control one unit too narrow.
    QCOMPARE(control->geometry(),
             Twips::rect(twips.left(), twips.top(), twips.width(), twips.height()));
    QVERIFY(control->isVisible());
    // A button's caption is always compared, any other control's only when the row gives one. Such
    // a control must be a QLabel, since the cast below is used without a test.
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    else if (!caption.isEmpty())
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
}

// Compares whole lists, so a missing, added, renamed or reordered item fails just as a wrong
// caption or shortcut does.
void TestEditorNavigation::menus() {
    EditorFixture f(3);
    QVERIFY(f.open());
    QMenuBar* bar = f.editor()->menuBar();
    // The described menus, with the table's between the Card and Help menus.
    QCOMPARE(itemsOf(bar->actions()),
             (QStringList{"mnuFile|&File|", "mnuFont|&Set Font|", "mnuCard|&Card|",
                          "mnuTable|&Table|", "mnuHelp|&Help|"}));
    // "&Set Font" is a command of its own on the menu bar.
    QVERIFY(!f.action(EditorControls::SetFontItem)->menu());

    // A menu that isn't found gives a list holding "(missing)", so the comparison fails with a
    // readable text and no null pointer is followed.
    const auto menu = [&](const char* name) {
        QMenu* found = f.editor()->findChild<QMenu*>(QString::fromLatin1(name));
        return found ? itemsOf(found->actions()) : QStringList{QStringLiteral("(missing)")};
    };
    QCOMPARE(
        menu(EditorControls::FileMenu),
        (QStringList{"mnuNewSet|&New Set|Ctrl+N", "mnuLoad|&Open Set|Ctrl+L",
                     "mnuSave|Save Set &As...|Ctrl+A", "mnuBar1|-|",
                     "mnuAppend|App&end to File|Ctrl+E", "mnuBar2|-|", "mnuQuit|&Quit|Ctrl+Q"}));
    // F1 to F4 belong to moving through the set, so F1 is not a help key here. Insert, Add and
    // Delete end in a bare bar because they have no shortcut.
    QCOMPARE(menu(EditorControls::CardMenu),
             (QStringList{"mnuFirst|&First Card|F1", "mnuPrevious|&Previous|F2", "mnuNext|Ne&xt|F3",
                          "mnuLast|Las&t Card|F4", "mnuGoto|&Goto|Ctrl+G", "mnuBreak3|-|",
                          "mnuInsert|Insert Card|", "mnuAdd|Add Card|", "mnuDelete|Delete Card|"}));
    QCOMPARE(menu(EditorControls::TableMenu),
             (QStringList{"mnuTableView|&Edit as Table...|Ctrl+T"}));
    QCOMPARE(menu(HelpControls::HelpMenu),
             (QStringList{"mnuEnter|&Entering Cards|", "mnuInter|&International Characters|",
                          "mnuView|&Viewing Cards|", "mnuPrint|&Printing Cards|"}));
}

void TestEditorNavigation::opening_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("focus");
    // With a single card there is nowhere to move to and "next" is disabled, so the focus goes to
    // the button that adds a card.
    QTest::newRow("one card") << 1 << EditorControls::AppendBlankCard;
    QTest::newRow("several cards") << 5 << EditorControls::NextCard;
    // A full set opens on its first card, where "next" is still enabled, so it behaves like any
    // set of several cards.
    QTest::newRow("full set") << MaxCards << EditorControls::NextCard;
}

// Checks the state straight after open(), before any command has run.
void TestEditorNavigation::opening() {
    QFETCH(int, count);
    QFETCH(QString, focus);

    EditorFixture f(count);
    QVERIFY(f.open());
    QCOMPARE(f.editor()->windowTitle(), QStringLiteral("Edit Card Set"));
    QCOMPARE(f.editor()->currentCard(), 1);
    // Filling the boxes while opening must not count as an edit by the user.
    QCOMPARE(f.editor()->changesMade(), false);
    QCOMPARE(focusName(), focus);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("front 1"));
    QCOMPARE(f.box(EditorControls::BackText)->text(), QStringLiteral("back 1"));
    QCOMPARE(f.box(EditorControls::FrontTitle)->text(), QStringLiteral("Fronts"));
    QCOMPARE(f.box(EditorControls::BackTitle)->text(), QStringLiteral("Backs"));
    QCOMPARE(f.label(EditorControls::CardCountLabel)->text(),
             QStringLiteral("Total Cards in this Set: %1").arg(count));
    QCOMPARE(f.label(EditorControls::FrontTextLabel)->text(), QStringLiteral("Card 1 Front Text:"));
    QCOMPARE(f.label(EditorControls::BackTextLabel)->text(), QStringLiteral("Card 1 Back Text:"));
}

void TestEditorNavigation::enablingGroups_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("card");
    QTest::addColumn<QList<bool>>("enabled"); // per group: previous, next, growing, deleting

    // A lone card can't be deleted and has no neighbours, so only the growing group is on. "Goto
    // #" shares the deleting group and is off as well.
    QTest::newRow("1 card") << 1 << 1 << QList<bool>{false, false, true, false};
    QTest::newRow("2 cards, first") << 2 << 1 << QList<bool>{false, true, true, true};
    QTest::newRow("2 cards, last") << 2 << 2 << QList<bool>{true, false, true, true};
    QTest::newRow("10 cards, middle") << 10 << 5 << QList<bool>{true, true, true, true};
    // With 199 cards one more still fits, so growing stays enabled; the 200-card rows show it
    // going off at the limit, whichever card is on show.
    QTest::newRow("199 cards, last") << 199 << 199 << QList<bool>{true, false, true, true};
    QTest::newRow("200 cards, first") << 200 << 1 << QList<bool>{false, true, false, true};
    QTest::newRow("200 cards, last") << 200 << 200 << QList<bool>{true, false, false, true};
}

// Shows the row's card and then checks both the buttons and the menu items of every group, since a
// command reachable both ways must be on or off in both.
void TestEditorNavigation::enablingGroups() {
    QFETCH(int, count);
    QFETCH(int, card);
    QFETCH(QList<bool>, enabled);

    EditorFixture f(count);
    QVERIFY(f.open());
    f.showCard(card);
    QCOMPARE(f.editor()->currentCard(), card);
    // The index ties Groups to the row's list, so the order of Groups must stay previous, next,
    // growing, deleting. A further group needs this bound and every row extended.
    for (int g = 0; g < 4; ++g) {
        // The control's name is the failure message; without it a failure would not tell which
        // member of the group was wrong.
        for (const char* name : Groups[g].buttons) {
            if (name)
                QVERIFY2(f.button(name)->isEnabled() == enabled.at(g), name);
        }
        for (const char* name : Groups[g].items) {
            if (name)
                QVERIFY2(f.action(name)->isEnabled() == enabled.at(g), name);
        }
    }
    // Everything else is always there to use.
    for (const char* name : {EditorControls::NewSet, EditorControls::Quit})
        QVERIFY2(f.button(name)->isEnabled(), name);
    for (const char* name :
         {EditorControls::NewSetItem, EditorControls::OpenSetItem, EditorControls::SaveSetAsItem,
          EditorControls::QuitItem, EditorControls::SetFontItem, HelpControls::EnteringCardsItem})
        QVERIFY2(f.action(name)->isEnabled(), name);
}

// The rows follow one rule: the focus goes to the button for moving on in the same direction,
// unless arriving at the card has disabled it.
void TestEditorNavigation::nextAndPreviousMoveTheFocus_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    // The object name of a button or of a menu item; the test tells them apart by the prefix
    // "cmd".
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("focus");

    QTest::newRow("next in the middle")
        << 5 << 2 << EditorControls::NextCard << 3 << EditorControls::NextCard;
    // From the menu the focus starts in the front text box, so it has to be moved.
    QTest::newRow("menu next in the middle")
        << 5 << 2 << EditorControls::NextItem << 3 << EditorControls::NextCard;
    QTest::newRow("menu previous in the middle")
        << 5 << 3 << EditorControls::PreviousItem << 2 << EditorControls::PreviousCard;
    // Card 5 of 5 disables "next", so the focus passes to "Append Blank Card", ready to extend the
    // set.
    QTest::newRow("next to the last card")
        << 5 << 4 << EditorControls::NextCard << 5 << EditorControls::AppendBlankCard;
    QTest::newRow("menu next to the last card")
        << 5 << 4 << EditorControls::NextItem << 5 << EditorControls::AppendBlankCard;
    // On card 200 of 200 both "next" and the append button are disabled, which leaves "previous"
    // as the place for the focus.
    QTest::newRow("next to the last of 200")
        << 200 << 199 << EditorControls::NextCard << 200 << EditorControls::PreviousCard;
    QTest::newRow("previous in the middle")
        << 5 << 3 << EditorControls::PreviousCard << 2 << EditorControls::PreviousCard;
    // Card 1 disables "previous", so the focus turns round to "next".
    QTest::newRow("previous from card 2")
        << 5 << 2 << EditorControls::PreviousCard << 1 << EditorControls::NextCard;
    QTest::newRow("menu previous from card 2")
        << 5 << 2 << EditorControls::PreviousItem << 1 << EditorControls::NextCard;
}

// Starts with the focus in a text box, runs the command by click or by menu, and checks the card
// and the focus it ends on.
void TestEditorNavigation::nextAndPreviousMoveTheFocus() {
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(QString, command);
    QFETCH(int, to);
    QFETCH(QString, focus);

    EditorFixture f(count);
    QVERIFY(f.open());
    f.showCard(from);
    f.box(EditorControls::FrontText)->setFocus();
    // Kept in a variable because constData() points into it and must stay valid during the call
    // below.
    const QByteArray name = command.toLatin1();
    if (command.startsWith(QStringLiteral("cmd")))
        f.click(name.constData());
    else
        f.trigger(name.constData());
    QCOMPARE(f.editor()->currentCard(), to);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("front %1").arg(to));
    QCOMPARE(focusName(), focus);
    // Moving refills the text boxes, and that must not be taken for typing.
    QCOMPARE(f.editor()->changesMade(), false);
}

// Unlike next and previous, going to the first or last card leaves the focus where the user had
// it.
void TestEditorNavigation::firstAndLastKeepTheFocus() {
    EditorFixture f(6);
    QVERIFY(f.open());
    f.box(EditorControls::BackText)->setFocus();
    // Run from the menu, since clicking a button could itself take the focus out of the text box.
    f.trigger(EditorControls::LastCardItem);
    QCOMPARE(f.editor()->currentCard(), 6);
    QCOMPARE(focusName(), QLatin1String(EditorControls::BackText));
    f.trigger(EditorControls::FirstCardItem);
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(focusName(), QLatin1String(EditorControls::BackText));
}

// From card 3 of 6 the four keys lead to 1, 2, 4 and 6. All differ from each other and from 3, so
// swapped or dead keys are noticed.
void TestEditorNavigation::functionKeysWorkFromATextBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("F1 first") << int(Qt::Key_F1) << 1;
    QTest::newRow("F2 previous") << int(Qt::Key_F2) << 2;
    QTest::newRow("F3 next") << int(Qt::Key_F3) << 4;
    QTest::newRow("F4 last") << int(Qt::Key_F4) << 6;
}

void TestEditorNavigation::functionKeysWorkFromATextBox() {
    QFETCH(int, key);
    QFETCH(int, to);

    EditorFixture f(6);
    QVERIFY(f.open());
    f.showCard(3);
    f.box(EditorControls::FrontText)->setFocus();
    // The key is sent while a text box has the focus, so the window's shortcut has to work from
    // there, without the box taking the key or its text changing.
    f.key(static_cast<Qt::Key>(key));
    QCOMPARE(f.editor()->currentCard(), to);
    QCOMPARE(f.editor()->changesMade(), false);
}

// Covers how an entry is read (leading blanks, trailing letters, fractions), which numbers are
// refused, and how the asking ends.
void TestEditorNavigation::gotoCard_data() {
    QTest::addColumn<QStringList>("entries"); // one per showing of the box; "" is Cancel
    QTest::addColumn<int>("card");

    // The set has 10 cards; card 3 is on show.
    QTest::newRow("7") << QStringList{"7"} << 7;
    QTest::newRow("blanks before 7") << QStringList{"  7"} << 7;
    // The number at the start counts and the letters after it are ignored.
    QTest::newRow("7abc") << QStringList{"7abc"} << 7;
    // Halves round to the even neighbour: 2.5 gives 2, while 3.5 in the next row gives 4. Rounding
    // halves up would give 3 here and fail.
    QTest::newRow("2.5 goes to the even card") << QStringList{"2.5"} << 2;
    QTest::newRow("3.5 goes to the even card") << QStringList{"3.5"} << 4;
    QTest::newRow("first and last") << QStringList{"1"} << 1;
    QTest::newRow("last") << QStringList{"10"} << 10;
    // 0 lies below the range 1 to 10, so the box comes back and takes the second entry.
    QTest::newRow("0, then 8") << QStringList{"0", "8"} << 8;
    // 11 is one past the end and is refused; cancelling the second box leaves card 3 on show.
    QTest::newRow("11, then cancel") << QStringList{"11", ""} << 3;
    QTest::newRow("abc, then cancel") << QStringList{"abc", ""} << 3;
    QTest::newRow("99999, then 5") << QStringList{"99999", "5"} << 5;
    // Blanks are a refused entry and bring the box back, whereas the empty entry of the last row
    // ends the asking at once.
    QTest::newRow("blanks only, then cancel") << QStringList{"   ", ""} << 3;
    // 10.4 rounds to 10 and is accepted, so the range applies to the rounded number.
    QTest::newRow("negative, then 10.4") << QStringList{"-2", "10.4"} << 10;
    // 0, x and 12 are each refused, so the box appears four times before 6 is taken.
    QTest::newRow("several refused") << QStringList{"0", "x", "12", "6"} << 6;
    QTest::newRow("empty or cancel") << QStringList{""} << 3;
}

// Queues one answer per expected showing of the box, clicks "Goto #" once and then checks every
// question as well as the card reached.
void TestEditorNavigation::gotoCard() {
    QFETCH(QStringList, entries);
    QFETCH(int, card);

    EditorFixture f(10);
    QVERIFY(f.open());
    f.showCard(3);
    // Forgets anything asked so far, so that the count below covers this command alone.
    f.platform.asked.clear();
    for (const QString& entry : entries)
        f.platform.answerInput(entry);
    f.click(EditorControls::GotoCard);

    // No answer left over means the box did not stop early; the size check below rules out extra
    // questions.
    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.size(), entries.size());
    for (const ScriptedPlatform::Question& question : f.platform.asked) {
        QCOMPARE(question.text, QStringLiteral("Enter the card number you want to view.  "
                                               "It must be a number between 1 and 10."));
        QCOMPARE(question.title, QStringLiteral("Enter Card Number"));
        // A refused entry is not offered again: the box comes back with the card on show.
        QCOMPARE(question.defaultText, QStringLiteral("3"));
    }
    QCOMPARE(f.editor()->currentCard(), card);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("front %1").arg(card));
    QCOMPARE(f.label(EditorControls::FrontTextLabel)->text(),
             QStringLiteral("Card %1 Front Text:").arg(card));
    QCOMPARE(f.editor()->changesMade(), false);
}

// Walks the whole ring with the Tab key and compares the names of the controls visited.
void TestEditorNavigation::tabOrder() {
    EditorFixture f(10);
    QVERIFY(f.open());
    f.showCard(5); // every control enabled
    f.box(EditorControls::FrontTitle)->setFocus();
    // The 15 controls in order, then the first again to show that the ring closes. "Ins. Blank
    // Card" comes last, although it lies between the append and delete buttons on screen. Tab
    // passes over disabled controls, so this list holds only for a card in the middle of the set.
    const QStringList expected = {EditorControls::FrontTitle,      EditorControls::BackTitle,
                                  EditorControls::FrontText,       EditorControls::BackText,
                                  EditorControls::FirstCard,       EditorControls::PreviousCard,
                                  EditorControls::GotoCard,        EditorControls::NextCard,
                                  EditorControls::LastCard,        EditorControls::AppendBlankCard,
                                  EditorControls::DeleteCard,      EditorControls::AppendSetToFile,
                                  EditorControls::NewSet,          EditorControls::Quit,
                                  EditorControls::InsertBlankCard, EditorControls::FrontTitle};
    // The starting control is already in the list, so 15 key presses give the 16 names expected.
    QStringList visited{focusName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        f.key(Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited, expected);
}

// Puts awkward texts into the set before opening and checks what the boxes show and what the set
// still holds.
void TestEditorNavigation::labelsAndTexts() {
    EditorFixture f(12);
    // Shown as read: trailing blanks go, leading blanks stay.
    f.cards()[12].setFront(QStringLiteral("  dog  "));
    // A title longer than the typing limit, as a file may hold it.
    const QString longTitle = QStringLiteral("A front title of thirty chars!");
    f.cards().header().setFront(longTitle);
    QVERIFY(f.open());
    f.trigger(EditorControls::LastCardItem);
    QCOMPARE(f.label(EditorControls::FrontTextLabel)->text(),
             QStringLiteral("Card 12 Front Text:"));
    QCOMPARE(f.label(EditorControls::BackTextLabel)->text(), QStringLiteral("Card 12 Back Text:"));
    // "  dog  " has lost its two trailing blanks and kept its two leading ones.
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("  dog"));
    QCOMPARE(f.box(EditorControls::FrontTitle)->text(), longTitle);
    // Showing the 30-character title must not cut the one stored in the set.
    QCOMPARE(f.cards().header().trimmedFront(), longTitle);
    QCOMPARE(f.label(EditorControls::FrontTitleLabel)->text(),
             QStringLiteral("Card Fronts are in:"));
    QCOMPARE(f.label(EditorControls::BackTitleLabel)->text(), QStringLiteral("Card Backs are in:"));
}

void TestEditorNavigation::fontLabel() {
    {
        EditorFixture f(1);
        QVERIFY(f.open());
        // QFontInfo gives the family really in use, which may differ from the one the window's
        // font asks for.
        QCOMPARE(f.label(EditorControls::FontLabel)->text(),
                 QStringLiteral("Font:  ") + QFontInfo(f.editor()->font()).family());
    }
    {
        EditorFixture f(1);
        // The trailing blanks must be gone from the label and from the family given to the boxes.
        // It is set before open() so that the window starts with it.
        f.settings().cardFont = QStringLiteral("DejaVu Serif  ");
        QVERIFY(f.open());
        QCOMPARE(f.label(EditorControls::FontLabel)->text(), QStringLiteral("Font:  DejaVu Serif"));
        // QFont::family() returns the name asked for, so this holds even where the font isn't
        // installed.
        for (const char* name : {EditorControls::FrontText, EditorControls::BackText,
                                 EditorControls::FrontTitle, EditorControls::BackTitle})
            QCOMPARE(f.box(name)->font().family(), QStringLiteral("DejaVu Serif"));
        // Labels and buttons keep the window's font.
        QCOMPARE(f.label(EditorControls::FrontTextLabel)->font().family(),
                 f.editor()->font().family());
        QCOMPARE(f.button(EditorControls::AppendBlankCard)->font().family(),
                 f.editor()->font().family());
    }
}

// Enters a small set with the keyboard alone, from the titles to the third card, checking the
// focus after each Enter.
void TestEditorNavigation::enterFlowEntersCardsFromTheKeyboard() {
    EditorFixture f(1);
    // Blank texts on the only card let the first pass of the loop below type into it as into a
    // newly appended one.
    f.cards()[1].setFront(QString());
    f.cards()[1].setBack(QString());
    QVERIFY(f.open());
    QCOMPARE(focusName(), QLatin1String(EditorControls::AppendBlankCard));

    // Back through the tab order to the front title.
    for (int i = 0; i < 4; ++i)
        f.key(Qt::Key_Tab, Qt::ShiftModifier);
    // With one card the moving, goto and delete buttons are disabled and skipped. Four steps back
    // from "Append Blank Card" are therefore back text, front text, back title and front title.
    QCOMPARE(focusName(), QLatin1String(EditorControls::FrontTitle));
    // Coming in with Tab selects the old title, so typing replaces it.
    f.type(QStringLiteral("English"));
    f.key(Qt::Key_Return);
    QCOMPARE(focusName(), QLatin1String(EditorControls::BackTitle));
    // Coming in with Enter selects the old title too.
    f.type(QStringLiteral("German"));
    f.key(Qt::Key_Return);
    QCOMPARE(focusName(), QLatin1String(EditorControls::FrontText));

    const QStringList fronts = {"dog", "cat", "house"};
    const QStringList backs = {"Hund", "Katze", "Haus"};
    // The first pass fills the card that is already there; each later pass first appends one. Pass
    // i = 1 thus works on card 2, and three passes need only two appends.
    for (qsizetype i = 0; i < fronts.size(); ++i) {
        if (i > 0) {
            f.key(Qt::Key_Return); // on "Append Blank Card"
            QCOMPARE(focusName(), QLatin1String(EditorControls::FrontText));
            QCOMPARE(f.editor()->currentCard(), int(i) + 1);
        }
        f.type(fronts.at(i));
        f.key(Qt::Key_Return);
        QCOMPARE(focusName(), QLatin1String(EditorControls::BackText));
        f.type(backs.at(i));
        // Enter in the back box of the last card leads to "Append Blank Card", so another Enter
        // there starts the next card.
        f.key(Qt::Key_Return);
        QCOMPARE(focusName(), QLatin1String(EditorControls::AppendBlankCard));
    }

    const CardSet& cards = f.cards();
    QCOMPARE(cards.count(), 3);
    QCOMPARE(cards.header().trimmedFront(), QStringLiteral("English"));
    QCOMPARE(cards.header().trimmedBack(), QStringLiteral("German"));
    // Cards count from 1 and the lists from 0, hence i - 1.
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(cards[i].trimmedFront(), fronts.at(i - 1));
        QCOMPARE(cards[i].trimmedBack(), backs.at(i - 1));
    }
    QCOMPARE(f.editor()->changesMade(), true);
}

// The back text box has no row because Enter moves from it to a button, which has no text to
// select.
void TestEditorNavigation::enterSelectsTheTextOfTheNextBox_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("front title to back title")
        << EditorControls::FrontTitle << EditorControls::BackTitle;
    QTest::newRow("back title to front text")
        << EditorControls::BackTitle << EditorControls::FrontText;
    QTest::newRow("front text to back text")
        << EditorControls::FrontText << EditorControls::BackText;
}

void TestEditorNavigation::enterSelectsTheTextOfTheNextBox() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    EditorFixture f(2);
    QVERIFY(f.open());
    // The pointer from qPrintable() lives only until the end of the statement, so it is used
    // inside the call and not stored.
    TextBox* next = f.box(qPrintable(to));
    const QString old = next->text();
    // With an empty old text the comparison of the selection would pass even if nothing had been
    // selected.
    QVERIFY(!old.isEmpty());
    f.box(qPrintable(from))->setFocus();
    f.key(Qt::Key_Return);
    QCOMPARE(focusName(), to);
    QCOMPARE(next->selectedText(), old);
    // Typing replaces the old text instead of running on from it.
    f.type(QStringLiteral("new"));
    QCOMPARE(next->text(), QStringLiteral("new"));
}

// An empty command stands for checking the window just as it opens.
void TestEditorNavigation::boxesShowTextsFromTheStart_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("opening") << "";
    QTest::newRow("next card") << EditorControls::NextCard;
    QTest::newRow("last card") << EditorControls::LastCard;
    QTest::newRow("inserted card") << EditorControls::InsertBlankCard;
}

// Fills the boxes with long texts and checks that the cursor stands at the start, since a line
// edit scrolls to keep its cursor in view and would otherwise show the end.
void TestEditorNavigation::boxesShowTextsFromTheStart() {
    QFETCH(QString, command);
    EditorFixture f(2);
    const QString longText = QStringLiteral("the beginning ") + QString(100, QLatin1Char('x'));
    f.cards().header().setFront(QStringLiteral("Fronts ") + QString(17, QLatin1Char('y')));
    // Both cards get the long text, because the rows for next and last card end on card 2.
    for (int card = 1; card <= 2; ++card) {
        f.cards()[card].setFront(longText);
        f.cards()[card].setBack(longText);
    }
    QVERIFY(f.open());
    if (!command.isEmpty())
        f.click(qPrintable(command));
    for (const char* name : {EditorControls::FrontText, EditorControls::BackText,
                             EditorControls::FrontTitle, EditorControls::BackTitle}) {
        TextBox* box = f.box(name);
        QVERIFY2(box->cursorPosition() == 0, name);
    }
}

void TestEditorNavigation::enterInTheBackBoxOfAFullSet_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("focus");
    // A full set can't grow, so Enter goes on to "next" instead of the append button.
    QTest::newRow("a middle card") << 100 << EditorControls::NextCard;
    // On card 200 "next" is disabled too, which leaves "previous".
    QTest::newRow("the last card") << 200 << EditorControls::PreviousCard;
}

void TestEditorNavigation::enterInTheBackBoxOfAFullSet() {
    QFETCH(int, card);
    QFETCH(QString, focus);

    EditorFixture f(MaxCards);
    QVERIFY(f.open());
    f.showCard(card);
    f.box(EditorControls::BackText)->setFocus();
    f.key(Qt::Key_Return);
    QCOMPARE(focusName(), focus);
    // Enter moves only the focus: the same card stays on show and the full set gains none.
    QCOMPARE(f.editor()->currentCard(), card);
    QCOMPARE(f.cards().count(), MaxCards);
}

void TestEditorNavigation::helpTopics_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("mnuEnter") << HelpControls::EnteringCardsItem << "Entering Cards";
    QTest::newRow("mnuInter") << HelpControls::InternationalCharactersItem
                              << "International Characters";
    QTest::newRow("mnuView") << HelpControls::ViewingCardsItem << "Viewing Cards";
    QTest::newRow("mnuPrint") << HelpControls::PrintingCardsItem << "Printing Cards";
}

// Opens each help topic from the menu and checks the title of the message shown.
void TestEditorNavigation::helpTopics() {
    QFETCH(QString, item);
    QFETCH(QString, title);

    EditorFixture f(3);
    QVERIFY(f.open());
    // Queued first, because the message asks for its answer while trigger() is running.
    f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger(item.toLatin1().constData());
    QCOMPARE(f.platform.unansweredCount(), 0);
    // Looks at the latest question only, as the list is not cleared beforehand here.
    QCOMPARE(f.platform.asked.constLast().title, title);
    QCOMPARE(f.platform.asked.constLast().icon, MessageIcon::None);
    QCOMPARE(f.editor()->changesMade(), false);
}

// Closes an edited window and opens another on the same fixture: the card on show and the changes
// flag start again, while the set keeps its contents.
void TestEditorNavigation::eachOpeningStartsAfresh() {
    EditorFixture f(5);
    QVERIFY(f.open());
    // A QPointer becomes null when the window is destroyed, which is how the test sees that it has
    // really gone; a plain pointer would be left dangling.
    QPointer<EditorWindow> first = f.editor();
    f.showCard(4);
    f.box(EditorControls::FrontText)->setFocus();
    // Puts the cursor behind "front 4", so that the typed letter gives "front 4x" wherever the
    // cursor stood.
    f.key(Qt::Key_End);
    f.type(QStringLiteral("x"));
    QCOMPARE(first->changesMade(), true);
    // The answer for the question that quitting with changes raises.
    f.platform.answerMessage(MessageAnswer::No);
    f.click(EditorControls::Quit);
    // Waits with the event loop running, as the window may be deleted only after the click has
    // returned.
    QTRY_VERIFY(first.isNull());
    QVERIFY(f.startWindow().isVisible());

    QVERIFY(f.open());
    QCOMPARE_NE(f.editor(), nullptr);
    QCOMPARE(f.editor()->currentCard(), 1);
    // The flag belongs to one opening of the window, so it is false again even though the set
    // still holds the typed letter.
    QCOMPARE(f.editor()->changesMade(), false);
    // What was typed stays in the set.
    QCOMPARE(f.cards()[4].trimmedFront(), QStringLiteral("front 4x"));
}

// Supplies main(), which creates the application object the widgets need before running the slots.
QTEST_MAIN(TestEditorNavigation)
#include "test_editornavigation.moc"
