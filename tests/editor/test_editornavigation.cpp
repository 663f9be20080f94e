#include "tests/editor/editorfixture.h"
#include "tests/support/controls.h"

#include "shell/twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

struct Group {
    const char* buttons[3];
    const char* items[3];
};

// The four groups of commands that are enabled or disabled together.
const Group Groups[] = {
    {{"cmdPrev", "cmdBeginning", nullptr}, {"mnuFirst", "mnuPrevious", nullptr}},
    {{"cmdNext", "cmdEnd", nullptr}, {"mnuNext", "mnuLast", nullptr}},
    {{"cmdAdd", "cmdInsert", "cmdAppend"}, {"mnuAdd", "mnuInsert", "mnuAppend"}},
    {{"cmdDelete", "cmdGoto", nullptr}, {"mnuDelete", "mnuGoto", nullptr}},
};

// A menu's items as "name|caption|shortcut", separators as "name|-|".
QStringList itemsOf(const QList<QAction*>& actions) {
    QStringList result;
    for (const QAction* action : actions) {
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

void TestEditorNavigation::controlsAsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // buttons and fixed labels; empty for the rest
    QTest::addColumn<QRect>("twips");

    const auto row = [](const char* name, const char* caption, int l, int t, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                            << QRect(l, t, w, h);
    };
    row("lblFont", "", 120, 120, 3252, 252);
    row("lblTotCards", "", 120, 480, 3252, 252);
    row("Label3", "Card Fronts are in:", 120, 840, 1572, 252);
    row("Label4", "Card Backs are in:", 120, 1200, 1572, 252);
    row("Label1", "", 120, 1800, 1692, 252);
    row("Label2", "", 120, 2280, 1692, 252);
    row("Text3", "", 1800, 840, 1572, 288);
    row("Text4", "", 1800, 1200, 1572, 288);
    row("Text1", "", 1800, 1800, 4452, 288);
    row("Text2", "", 1800, 2280, 4452, 288);
    row("cmdBeginning", "|<<", 2280, 2640, 492, 372);
    row("cmdPrev", "<", 2880, 2640, 372, 372);
    row("cmdGoto", "Goto #", 3360, 2640, 732, 372);
    row("cmdNext", ">", 4200, 2640, 372, 372);
    row("cmdEnd", ">>|", 4680, 2640, 492, 372);
    row("cmdAdd", "Append Blank Card", 1320, 3120, 1932, 372);
    row("cmdDelete", "Del. Card", 5040, 3120, 1092, 372);
    row("cmdAppend", "Append Set to File", 2880, 3600, 1692, 372);
    row("cmdNewSet", "New Set", 1320, 3600, 1092, 372);
    row("cmdQuit", "Quit", 5040, 3600, 1092, 372);
    row("cmdInsert", "Ins. Blank Card", 3360, 3120, 1572, 372);
}

void TestEditorNavigation::controlsAsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);

    EditorFixture f(3);
    QVERIFY(f.open());
    QWidget* control = f.editor()->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), f.editor()->client());
    QCOMPARE(control->geometry(),
             Twips::rect(twips.left(), twips.top(), twips.width(), twips.height()));
    QVERIFY(control->isVisible());
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    else if (!caption.isEmpty())
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
}

void TestEditorNavigation::menus() {
    EditorFixture f(3);
    QVERIFY(f.open());
    QMenuBar* bar = f.editor()->menuBar();
    QCOMPARE(itemsOf(bar->actions()), (QStringList{"mnuFile|&File|", "mnuFont|&Set Font|",
                                                   "mnuCard|&Card|", "mnuHelp|&Help|"}));
    // "&Set Font" is a command of its own on the menu bar.
    QVERIFY(!f.action("mnuFont")->menu());

    const auto menu = [&](const char* name) {
        QMenu* found = f.editor()->findChild<QMenu*>(QString::fromLatin1(name));
        return found ? itemsOf(found->actions()) : QStringList{QStringLiteral("(missing)")};
    };
    QCOMPARE(menu("mnuFile"), (QStringList{"mnuNewSet|&New Set|Ctrl+N", "mnuLoad|&Open Set|Ctrl+L",
                                           "mnuSave|Save Set &As...|Ctrl+A", "mnuBar1|-|",
                                           "mnuAppend|App&end to File|Ctrl+E", "mnuBar2|-|",
                                           "mnuQuit|&Quit|Ctrl+Q"}));
    QCOMPARE(menu("mnuCard"),
             (QStringList{"mnuFirst|&First Card|F1", "mnuPrevious|&Previous|F2", "mnuNext|Ne&xt|F3",
                          "mnuLast|Las&t Card|F4", "mnuGoto|&Goto|Ctrl+G", "mnuBreak3|-|",
                          "mnuInsert|Insert Card|", "mnuAdd|Add Card|", "mnuDelete|Delete Card|"}));
    QCOMPARE(menu("mnuHelp"),
             (QStringList{"mnuEnter|&Entering Cards|", "mnuInter|&International Characters|",
                          "mnuView|&Viewing Cards|", "mnuPrint|&Printing Cards|"}));
}

void TestEditorNavigation::opening_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("focus");
    QTest::newRow("one card") << 1 << "cmdAdd";
    QTest::newRow("several cards") << 5 << "cmdNext";
    QTest::newRow("full set") << MaxCards << "cmdNext";
}

void TestEditorNavigation::opening() {
    QFETCH(int, count);
    QFETCH(QString, focus);

    EditorFixture f(count);
    QVERIFY(f.open());
    QCOMPARE(f.editor()->windowTitle(), QStringLiteral("Edit Card Set"));
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.editor()->changesMade(), false);
    QCOMPARE(focusName(), focus);
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("front 1"));
    QCOMPARE(f.box("Text2")->text(), QStringLiteral("back 1"));
    QCOMPARE(f.box("Text3")->text(), QStringLiteral("Fronts"));
    QCOMPARE(f.box("Text4")->text(), QStringLiteral("Backs"));
    QCOMPARE(f.label("lblTotCards")->text(),
             QStringLiteral("Total Cards in this Set: %1").arg(count));
    QCOMPARE(f.label("Label1")->text(), QStringLiteral("Card 1 Front Text:"));
    QCOMPARE(f.label("Label2")->text(), QStringLiteral("Card 1 Back Text:"));
}

void TestEditorNavigation::enablingGroups_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("card");
    QTest::addColumn<QList<bool>>("enabled"); // per group: previous, next, growing, deleting

    QTest::newRow("1 card") << 1 << 1 << QList<bool>{false, false, true, false};
    QTest::newRow("2 cards, first") << 2 << 1 << QList<bool>{false, true, true, true};
    QTest::newRow("2 cards, last") << 2 << 2 << QList<bool>{true, false, true, true};
    QTest::newRow("10 cards, middle") << 10 << 5 << QList<bool>{true, true, true, true};
    QTest::newRow("199 cards, last") << 199 << 199 << QList<bool>{true, false, true, true};
    QTest::newRow("200 cards, first") << 200 << 1 << QList<bool>{false, true, false, true};
    QTest::newRow("200 cards, last") << 200 << 200 << QList<bool>{true, false, false, true};
}

void TestEditorNavigation::enablingGroups() {
    QFETCH(int, count);
    QFETCH(int, card);
    QFETCH(QList<bool>, enabled);

    EditorFixture f(count);
    QVERIFY(f.open());
    f.showCard(card);
    QCOMPARE(f.editor()->currentCard(), card);
    for (int g = 0; g < 4; ++g) {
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
    for (const char* name : {"cmdNewSet", "cmdQuit"})
        QVERIFY2(f.button(name)->isEnabled(), name);
    for (const char* name : {"mnuNewSet", "mnuLoad", "mnuSave", "mnuQuit", "mnuFont", "mnuEnter"})
        QVERIFY2(f.action(name)->isEnabled(), name);
}

void TestEditorNavigation::nextAndPreviousMoveTheFocus_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("focus");

    QTest::newRow("next in the middle") << 5 << 2 << "cmdNext" << 3 << "cmdNext";
    // From the menu the focus starts in the front text box, so it has to be moved.
    QTest::newRow("menu next in the middle") << 5 << 2 << "mnuNext" << 3 << "cmdNext";
    QTest::newRow("menu previous in the middle") << 5 << 3 << "mnuPrevious" << 2 << "cmdPrev";
    QTest::newRow("next to the last card") << 5 << 4 << "cmdNext" << 5 << "cmdAdd";
    QTest::newRow("menu next to the last card") << 5 << 4 << "mnuNext" << 5 << "cmdAdd";
    QTest::newRow("next to the last of 200") << 200 << 199 << "cmdNext" << 200 << "cmdPrev";
    QTest::newRow("previous in the middle") << 5 << 3 << "cmdPrev" << 2 << "cmdPrev";
    QTest::newRow("previous from card 2") << 5 << 2 << "cmdPrev" << 1 << "cmdNext";
    QTest::newRow("menu previous from card 2") << 5 << 2 << "mnuPrevious" << 1 << "cmdNext";
}

void TestEditorNavigation::nextAndPreviousMoveTheFocus() {
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(QString, command);
    QFETCH(int, to);
    QFETCH(QString, focus);

    EditorFixture f(count);
    QVERIFY(f.open());
    f.showCard(from);
    f.box("Text1")->setFocus();
    const QByteArray name = command.toLatin1();
    if (command.startsWith(QStringLiteral("cmd")))
        f.click(name.constData());
    else
        f.trigger(name.constData());
    QCOMPARE(f.editor()->currentCard(), to);
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("front %1").arg(to));
    QCOMPARE(focusName(), focus);
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorNavigation::firstAndLastKeepTheFocus() {
    EditorFixture f(6);
    QVERIFY(f.open());
    f.box("Text2")->setFocus();
    f.trigger("mnuLast");
    QCOMPARE(f.editor()->currentCard(), 6);
    QCOMPARE(focusName(), QStringLiteral("Text2"));
    f.trigger("mnuFirst");
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(focusName(), QStringLiteral("Text2"));
}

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
    f.box("Text1")->setFocus();
    f.key(static_cast<Qt::Key>(key));
    QCOMPARE(f.editor()->currentCard(), to);
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorNavigation::gotoCard_data() {
    QTest::addColumn<QStringList>("entries"); // one per showing of the box; "" is Cancel
    QTest::addColumn<int>("card");

    // The set has 10 cards; card 3 is on show.
    QTest::newRow("7") << QStringList{"7"} << 7;
    QTest::newRow("blanks before 7") << QStringList{"  7"} << 7;
    QTest::newRow("7abc") << QStringList{"7abc"} << 7;
    QTest::newRow("2.5 goes to the even card") << QStringList{"2.5"} << 2;
    QTest::newRow("3.5 goes to the even card") << QStringList{"3.5"} << 4;
    QTest::newRow("first and last") << QStringList{"1"} << 1;
    QTest::newRow("last") << QStringList{"10"} << 10;
    QTest::newRow("0, then 8") << QStringList{"0", "8"} << 8;
    QTest::newRow("11, then cancel") << QStringList{"11", ""} << 3;
    QTest::newRow("abc, then cancel") << QStringList{"abc", ""} << 3;
    QTest::newRow("99999, then 5") << QStringList{"99999", "5"} << 5;
    QTest::newRow("blanks only, then cancel") << QStringList{"   ", ""} << 3;
    QTest::newRow("negative, then 10.4") << QStringList{"-2", "10.4"} << 10;
    QTest::newRow("several refused") << QStringList{"0", "x", "12", "6"} << 6;
    QTest::newRow("empty or cancel") << QStringList{""} << 3;
}

void TestEditorNavigation::gotoCard() {
    QFETCH(QStringList, entries);
    QFETCH(int, card);

    EditorFixture f(10);
    QVERIFY(f.open());
    f.showCard(3);
    f.platform.asked.clear();
    for (const QString& entry : entries)
        f.platform.answerInput(entry);
    f.click("cmdGoto");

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
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("front %1").arg(card));
    QCOMPARE(f.label("Label1")->text(), QStringLiteral("Card %1 Front Text:").arg(card));
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorNavigation::tabOrder() {
    EditorFixture f(10);
    QVERIFY(f.open());
    f.showCard(5); // every control enabled
    f.box("Text3")->setFocus();
    const QStringList expected = {"Text3",        "Text4",   "Text1",     "Text2",
                                  "cmdBeginning", "cmdPrev", "cmdGoto",   "cmdNext",
                                  "cmdEnd",       "cmdAdd",  "cmdDelete", "cmdAppend",
                                  "cmdNewSet",    "cmdQuit", "cmdInsert", "Text3"};
    QStringList visited{focusName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        f.key(Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited, expected);
}

void TestEditorNavigation::labelsAndTexts() {
    EditorFixture f(12);
    // Shown as read: trailing blanks go, leading blanks stay.
    f.cards()[12].setFront(QStringLiteral("  dog  "));
    // A title longer than the typing limit, as a file may hold it.
    const QString longTitle = QStringLiteral("A front title of thirty chars!");
    f.cards().header().setFront(longTitle);
    QVERIFY(f.open());
    f.trigger("mnuLast");
    QCOMPARE(f.label("Label1")->text(), QStringLiteral("Card 12 Front Text:"));
    QCOMPARE(f.label("Label2")->text(), QStringLiteral("Card 12 Back Text:"));
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("  dog"));
    QCOMPARE(f.box("Text3")->text(), longTitle);
    QCOMPARE(f.cards().header().trimmedFront(), longTitle);
    QCOMPARE(f.label("Label3")->text(), QStringLiteral("Card Fronts are in:"));
    QCOMPARE(f.label("Label4")->text(), QStringLiteral("Card Backs are in:"));
}

void TestEditorNavigation::fontLabel() {
    {
        EditorFixture f(1);
        QVERIFY(f.open());
        QCOMPARE(f.label("lblFont")->text(),
                 QStringLiteral("Font:  ") + QFontInfo(f.editor()->font()).family());
    }
    {
        EditorFixture f(1);
        f.settings().cardFont = QStringLiteral("DejaVu Serif  ");
        QVERIFY(f.open());
        QCOMPARE(f.label("lblFont")->text(), QStringLiteral("Font:  DejaVu Serif"));
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            QCOMPARE(f.box(name)->font().family(), QStringLiteral("DejaVu Serif"));
        // Labels and buttons keep the window's font.
        QCOMPARE(f.label("Label1")->font().family(), f.editor()->font().family());
        QCOMPARE(f.button("cmdAdd")->font().family(), f.editor()->font().family());
    }
}

void TestEditorNavigation::enterFlowEntersCardsFromTheKeyboard() {
    EditorFixture f(1);
    f.cards()[1].setFront(QString());
    f.cards()[1].setBack(QString());
    QVERIFY(f.open());
    QCOMPARE(focusName(), QStringLiteral("cmdAdd"));

    // Back through the tab order to the front title.
    for (int i = 0; i < 4; ++i)
        f.key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("Text3"));
    // Coming in with Tab selects the old title, so typing replaces it.
    f.type(QStringLiteral("English"));
    f.key(Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("Text4"));
    // Coming in with Enter selects the old title too.
    f.type(QStringLiteral("German"));
    f.key(Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("Text1"));

    const QStringList fronts = {"dog", "cat", "house"};
    const QStringList backs = {"Hund", "Katze", "Haus"};
    for (qsizetype i = 0; i < fronts.size(); ++i) {
        if (i > 0) {
            f.key(Qt::Key_Return); // on "Append Blank Card"
            QCOMPARE(focusName(), QStringLiteral("Text1"));
            QCOMPARE(f.editor()->currentCard(), int(i) + 1);
        }
        f.type(fronts.at(i));
        f.key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("Text2"));
        f.type(backs.at(i));
        f.key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdAdd"));
    }

    const CardSet& cards = f.cards();
    QCOMPARE(cards.count(), 3);
    QCOMPARE(cards.header().trimmedFront(), QStringLiteral("English"));
    QCOMPARE(cards.header().trimmedBack(), QStringLiteral("German"));
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(cards[i].trimmedFront(), fronts.at(i - 1));
        QCOMPARE(cards[i].trimmedBack(), backs.at(i - 1));
    }
    QCOMPARE(f.editor()->changesMade(), true);
}

void TestEditorNavigation::enterSelectsTheTextOfTheNextBox_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("front title to back title") << "Text3"
                                               << "Text4";
    QTest::newRow("back title to front text") << "Text4"
                                              << "Text1";
    QTest::newRow("front text to back text") << "Text1"
                                             << "Text2";
}

void TestEditorNavigation::enterSelectsTheTextOfTheNextBox() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    EditorFixture f(2);
    QVERIFY(f.open());
    TextBox* next = f.box(qPrintable(to));
    const QString old = next->text();
    QVERIFY(!old.isEmpty());
    f.box(qPrintable(from))->setFocus();
    f.key(Qt::Key_Return);
    QCOMPARE(focusName(), to);
    QCOMPARE(next->selectedText(), old);
    // Typing replaces the old text instead of running on from it.
    f.type(QStringLiteral("new"));
    QCOMPARE(next->text(), QStringLiteral("new"));
}

void TestEditorNavigation::boxesShowTextsFromTheStart_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("opening") << "";
    QTest::newRow("next card") << "cmdNext";
    QTest::newRow("last card") << "cmdEnd";
    QTest::newRow("inserted card") << "cmdInsert";
}

void TestEditorNavigation::boxesShowTextsFromTheStart() {
    QFETCH(QString, command);
    EditorFixture f(2);
    const QString longText = QStringLiteral("the beginning ") + QString(100, QLatin1Char('x'));
    f.cards().header().setFront(QStringLiteral("Fronts ") + QString(17, QLatin1Char('y')));
    for (int card = 1; card <= 2; ++card) {
        f.cards()[card].setFront(longText);
        f.cards()[card].setBack(longText);
    }
    QVERIFY(f.open());
    if (!command.isEmpty())
        f.click(qPrintable(command));
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
        TextBox* box = f.box(name);
        QVERIFY2(box->cursorPosition() == 0, name);
    }
}

void TestEditorNavigation::enterInTheBackBoxOfAFullSet_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("focus");
    QTest::newRow("a middle card") << 100 << "cmdNext";
    QTest::newRow("the last card") << 200 << "cmdPrev";
}

void TestEditorNavigation::enterInTheBackBoxOfAFullSet() {
    QFETCH(int, card);
    QFETCH(QString, focus);

    EditorFixture f(MaxCards);
    QVERIFY(f.open());
    f.showCard(card);
    f.box("Text2")->setFocus();
    f.key(Qt::Key_Return);
    QCOMPARE(focusName(), focus);
    QCOMPARE(f.editor()->currentCard(), card);
    QCOMPARE(f.cards().count(), MaxCards);
}

void TestEditorNavigation::helpTopics_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("mnuEnter") << "mnuEnter"
                              << "Entering Cards";
    QTest::newRow("mnuInter") << "mnuInter"
                              << "International Characters";
    QTest::newRow("mnuView") << "mnuView"
                             << "Viewing Cards";
    QTest::newRow("mnuPrint") << "mnuPrint"
                              << "Printing Cards";
}

void TestEditorNavigation::helpTopics() {
    QFETCH(QString, item);
    QFETCH(QString, title);

    EditorFixture f(3);
    QVERIFY(f.open());
    f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger(item.toLatin1().constData());
    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.constLast().title, title);
    QCOMPARE(f.platform.asked.constLast().icon, MessageIcon::None);
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorNavigation::eachOpeningStartsAfresh() {
    EditorFixture f(5);
    QVERIFY(f.open());
    QPointer<EditorWindow> first = f.editor();
    f.showCard(4);
    f.box("Text1")->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("x"));
    QCOMPARE(first->changesMade(), true);
    f.platform.answerMessage(MessageAnswer::No);
    f.click("cmdQuit");
    QTRY_VERIFY(first.isNull());
    QVERIFY(f.startWindow().isVisible());

    QVERIFY(f.open());
    QCOMPARE_NE(f.editor(), nullptr);
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.editor()->changesMade(), false);
    // What was typed stays in the set.
    QCOMPARE(f.cards()[4].trimmedFront(), QStringLiteral("front 4x"));
}

QTEST_MAIN(TestEditorNavigation)
#include "test_editornavigation.moc"
