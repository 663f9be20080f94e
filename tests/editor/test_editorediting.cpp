// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editorcontrols.h"
#include "shell/helpcontrols.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

// The titles, then front and back of every card.
QStringList cardTexts(const CardSet& set) {
    QStringList texts;
    for (int i = 0; i <= set.count(); ++i)
        texts << set[i].trimmedFront() << set[i].trimmedBack();
    return texts;
}

} // namespace

namespace {

QStringList frontsOf(const CardSet& set) {
    QStringList result;
    for (int i = 1; i <= set.count(); ++i)
        result << set[i].trimmedFront();
    return result;
}

} // namespace

// The commands that change the shape of the set, and when the changes flag is set.
class TestEditorEditing : public QObject {
    Q_OBJECT
private slots:
    void insertCard_data();
    void insertCard();
    void deleteCard_data();
    void deleteCard();
    void deleteAnsweredNoChangesNothing();
    void appendUpToTheLimit();
    void typingLandsInTheSetAtOnce();
    void flagAfterKeys_data();
    void flagAfterKeys();
    void typingAtTheLimitSetsTheFlag();
    void typingLimits_data();
    void typingLimits();
    void flagAfterCommands_data();
    void flagAfterCommands();
    void newSetAsksFirst_data();
    void newSetAsksFirst();
    void escapeOnTheChangesPromptCancels_data();
    void escapeOnTheChangesPromptCancels();
    void menuKeysWinOverTheTextBox_data();
    void menuKeysWinOverTheTextBox();
};

void TestEditorEditing::insertCard_data() {
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("fronts");

    QTest::newRow("first") << 1 << EditorControls::InsertBlankCard
                           << QStringList{"", "front 1", "front 2", "front 3"};
    QTest::newRow("middle") << 2 << EditorControls::InsertBlankCard
                            << QStringList{"front 1", "", "front 2", "front 3"};
    QTest::newRow("last") << 3 << EditorControls::InsertBlankCard
                          << QStringList{"front 1", "front 2", "", "front 3"};
    QTest::newRow("menu item") << 2 << EditorControls::InsertCardItem
                               << QStringList{"front 1", "", "front 2", "front 3"};
    QTest::newRow("append") << 2 << EditorControls::AppendBlankCard
                            << QStringList{"front 1", "front 2", "front 3", ""};
    QTest::newRow("append, menu item")
        << 1 << EditorControls::AddCardItem << QStringList{"front 1", "front 2", "front 3", ""};
}

void TestEditorEditing::insertCard() {
    QFETCH(int, at);
    QFETCH(QString, command);
    QFETCH(QStringList, fronts);

    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(at);
    const QByteArray name = command.toLatin1();
    if (command.startsWith(QStringLiteral("cmd")))
        f.click(name.constData());
    else
        f.trigger(name.constData());

    QCOMPARE(frontsOf(f.cards()), fronts);
    const int blank = int(fronts.indexOf(QString())) + 1;
    QCOMPARE(f.editor()->currentCard(), blank);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QString());
    QCOMPARE(f.box(EditorControls::BackText)->text(), QString());
    QCOMPARE(f.label(EditorControls::CardCountLabel)->text(),
             QStringLiteral("Total Cards in this Set: 4"));
    QCOMPARE(focusName(), QLatin1String(EditorControls::FrontText));
    QCOMPARE(f.editor()->changesMade(), true);
    // Typing now fills the blank card.
    f.type(QStringLiteral("new"));
    QCOMPARE(f.cards()[blank].trimmedFront(), QStringLiteral("new"));
}

void TestEditorEditing::deleteCard_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("at");
    QTest::addColumn<QStringList>("fronts");
    QTest::addColumn<int>("shown");

    QTest::newRow("first of 3") << 3 << 1 << QStringList{"front 2", "front 3"} << 1;
    QTest::newRow("middle of 3") << 3 << 2 << QStringList{"front 1", "front 3"} << 2;
    QTest::newRow("last of 3") << 3 << 3 << QStringList{"front 1", "front 2"} << 2;
    QTest::newRow("first of 2") << 2 << 1 << QStringList{"front 2"} << 1;
}

void TestEditorEditing::deleteCard() {
    QFETCH(int, count);
    QFETCH(int, at);
    QFETCH(QStringList, fronts);
    QFETCH(int, shown);

    EditorFixture f(count);
    QVERIFY(f.open());
    f.showCard(at);
    f.box(EditorControls::FrontTitle)->setFocus();
    f.platform.answerMessage(MessageAnswer::Yes);
    f.trigger(EditorControls::DeleteCardItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    const ScriptedPlatform::Question& question = f.platform.asked.constLast();
    QCOMPARE(question.text, QStringLiteral("Are you sure you wish to delete this card?"));
    QCOMPARE(question.title, QStringLiteral("Delete Card"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::None);

    QCOMPARE(frontsOf(f.cards()), fronts);
    QCOMPARE(f.editor()->currentCard(), shown);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), fronts.at(shown - 1));
    QCOMPARE(f.editor()->changesMade(), true);
    QCOMPARE(focusName(), QLatin1String(EditorControls::FrontTitle));
    // Down to one card, the set cannot lose it or be gone through.
    const bool one = fronts.size() == 1;
    QCOMPARE(f.button(EditorControls::DeleteCard)->isEnabled(), !one);
    QCOMPARE(f.button(EditorControls::GotoCard)->isEnabled(), !one);
    QCOMPARE(f.action(EditorControls::DeleteCardItem)->isEnabled(), !one);
}

void TestEditorEditing::deleteAnsweredNoChangesNothing() {
    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    f.platform.answerMessage(MessageAnswer::No);
    f.click(EditorControls::DeleteCard);
    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(frontsOf(f.cards()), (QStringList{"front 1", "front 2", "front 3"}));
    QCOMPARE(f.editor()->currentCard(), 2);
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorEditing::appendUpToTheLimit() {
    EditorFixture f(MaxCards - 1);
    QVERIFY(f.open());
    f.click(EditorControls::AppendBlankCard);
    QCOMPARE(f.cards().count(), MaxCards);
    QCOMPARE(f.editor()->currentCard(), MaxCards);
    QCOMPARE(f.label(EditorControls::FrontTextLabel)->text(),
             QStringLiteral("Card 200 Front Text:"));
    for (const char* name : {EditorControls::AppendBlankCard, EditorControls::InsertBlankCard,
                             EditorControls::AppendSetToFile})
        QVERIFY2(!f.button(name)->isEnabled(), name);
    for (const char* name : {EditorControls::AddCardItem, EditorControls::InsertCardItem,
                             EditorControls::AppendToFileItem})
        QVERIFY2(!f.action(name)->isEnabled(), name);
    // Deleting a card makes room again.
    f.platform.answerMessage(MessageAnswer::Yes);
    f.click(EditorControls::DeleteCard);
    QVERIFY(f.button(EditorControls::AppendBlankCard)->isEnabled());
    QVERIFY(f.action(EditorControls::AppendToFileItem)->isEnabled());
}

void TestEditorEditing::typingLandsInTheSetAtOnce() {
    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    struct Case {
        const char* box;
        QString (*read)(const CardSet&);
    };
    const Case cases[] = {
        {EditorControls::FrontText,
         [](const CardSet& s) {
             return s[2].trimmedFront();
         }},
        {EditorControls::BackText,
         [](const CardSet& s) {
             return s[2].trimmedBack();
         }},
        {EditorControls::FrontTitle,
         [](const CardSet& s) {
             return s.header().trimmedFront();
         }},
        {EditorControls::BackTitle,
         [](const CardSet& s) {
             return s.header().trimmedBack();
         }},
    };
    for (const Case& c : cases) {
        TextBox* box = f.box(c.box);
        box->setFocus();
        box->end(false);
        f.type(QStringLiteral("!"));
        QCOMPARE(c.read(f.cards()), box->text());
        QVERIFY2(box->text().endsWith(QLatin1Char('!')), c.box);
        // An edit without a typed character reaches the set as well.
        f.key(Qt::Key_Home);
        f.key(Qt::Key_Delete);
        QCOMPARE(c.read(f.cards()), box->text());
    }
    // The titles are the same on every card.
    f.trigger(EditorControls::LastCardItem);
    QCOMPARE(f.box(EditorControls::FrontTitle)->text(), QStringLiteral("ronts!"));
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("front 3"));
}

void TestEditorEditing::flagAfterKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("flag");

    const int none = 0;
    const int ctrl = int(Qt::ControlModifier);
    const int shift = int(Qt::ShiftModifier);
    QTest::newRow("letter in the back title")
        << EditorControls::BackTitle << int(Qt::Key_Q) << none << true;
    QTest::newRow("digit in the front title")
        << EditorControls::FrontTitle << int(Qt::Key_4) << none << true;
    QTest::newRow("punctuation") << EditorControls::FrontText << int(Qt::Key_Period) << none
                                 << true;
    QTest::newRow("blank") << EditorControls::BackText << int(Qt::Key_Space) << none << true;
    QTest::newRow("Backspace") << EditorControls::FrontText << int(Qt::Key_Backspace) << none
                               << true;
    QTest::newRow("Escape") << EditorControls::BackText << int(Qt::Key_Escape) << none << true;
    QTest::newRow("Ctrl+C") << EditorControls::FrontText << int(Qt::Key_C) << ctrl << true;
    QTest::newRow("Ctrl+V") << EditorControls::FrontText << int(Qt::Key_V) << ctrl << true;
    QTest::newRow("Ctrl+X") << EditorControls::FrontTitle << int(Qt::Key_X) << ctrl << true;
    QTest::newRow("Enter") << EditorControls::FrontText << int(Qt::Key_Return) << none << false;
    QTest::newRow("Delete") << EditorControls::BackTitle << int(Qt::Key_Delete) << none << false;
    QTest::newRow("Shift+Insert") << EditorControls::FrontText << int(Qt::Key_Insert) << shift
                                  << false;
    QTest::newRow("Shift+Delete") << EditorControls::BackText << int(Qt::Key_Delete) << shift
                                  << false;
    QTest::newRow("arrow") << EditorControls::FrontText << int(Qt::Key_Left) << none << false;
    QTest::newRow("Tab") << EditorControls::FrontText << int(Qt::Key_Tab) << none << false;
    QTest::newRow("Ctrl+A runs Save Set As")
        << EditorControls::FrontText << int(Qt::Key_A) << ctrl << false;
    // Menu keys that leave the flag alone: the key itself must not count as typed.
    QTest::newRow("Ctrl+N runs New Set")
        << EditorControls::FrontTitle << int(Qt::Key_N) << ctrl << false;
    QTest::newRow("Ctrl+G runs Goto #")
        << EditorControls::BackText << int(Qt::Key_G) << ctrl << false;
}

void TestEditorEditing::flagAfterKeys() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, flag);

    EditorFixture f(2);
    QVERIFY(f.open());
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    f.box(box.toLatin1().constData())->setFocus();
    if (key == Qt::Key_A)
        f.platform.answerFile(QString()); // the save dialog, cancelled
    else if (key == Qt::Key_G)
        f.platform.answerInput(QString());
    f.key(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.editor()->changesMade(), flag);
}

void TestEditorEditing::typingAtTheLimitSetsTheFlag() {
    EditorFixture f(1);
    f.cards().header().setBack(QString(24, QLatin1Char('t')));
    QVERIFY(f.open());
    f.box(EditorControls::BackTitle)->setFocus();
    f.type(QStringLiteral("u"));
    QCOMPARE(f.box(EditorControls::BackTitle)->text(), QString(24, QLatin1Char('t')));
    QCOMPARE(f.editor()->changesMade(), true);

    // The front text takes 128 typed characters, no more.
    f.box(EditorControls::FrontText)->setFocus();
    f.box(EditorControls::FrontText)->clear();
    f.type(QString(130, QLatin1Char('x')));
    QCOMPARE(f.cards()[1].trimmedFront(), QString(128, QLatin1Char('x')));
}

void TestEditorEditing::typingLimits_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::newRow("front title") << EditorControls::FrontTitle << 24;
    QTest::newRow("back title") << EditorControls::BackTitle << 24;
    QTest::newRow("front text") << EditorControls::FrontText << 128;
    QTest::newRow("back text") << EditorControls::BackText << 128;
}

void TestEditorEditing::typingLimits() {
    QFETCH(QString, box);
    QFETCH(int, limit);

    EditorFixture f(1);
    QVERIFY(f.open());
    TextBox* target = f.box(box.toLatin1().constData());
    target->setFocus();
    target->selectAll();
    f.type(QString(limit + 3, QLatin1Char('k')));
    QCOMPARE(target->text(), QString(limit, QLatin1Char('k')));
    const Card& stored = box == EditorControls::FrontTitle || box == EditorControls::BackTitle
                             ? f.cards().header()
                             : f.cards()[1];
    const bool front = box == EditorControls::FrontTitle || box == EditorControls::FrontText;
    QCOMPARE(front ? stored.trimmedFront() : stored.trimmedBack(),
             QString(limit, QLatin1Char('k')));
}

void TestEditorEditing::flagAfterCommands_data() {
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("after");

    for (bool before : {false, true}) {
        const QByteArray b = QByteArray::number(int(before));
        QTest::newRow("next " + b) << before << EditorControls::NextCard << before;
        QTest::newRow("last " + b) << before << EditorControls::LastCardItem << before;
        QTest::newRow("goto " + b) << before << EditorControls::GotoCard << before;
        QTest::newRow("set font " + b) << before << EditorControls::SetFontItem << before;
        QTest::newRow("help " + b) << before << HelpControls::ViewingCardsItem << before;
        QTest::newRow("delete, No " + b) << before << "delete no" << before;
        QTest::newRow("menu New Set " + b) << before << EditorControls::NewSetItem << false;
        QTest::newRow("append card " + b) << before << EditorControls::AppendBlankCard << true;
        QTest::newRow("insert card " + b) << before << EditorControls::InsertCardItem << true;
        QTest::newRow("delete, Yes " + b) << before << "delete yes" << true;
        QTest::newRow("New Set button " + b) << before << EditorControls::NewSet << false;
        QTest::newRow("open set, cancelled " + b) << before << EditorControls::OpenSetItem << false;
        QTest::newRow("save set as, cancelled " + b)
            << before << EditorControls::SaveSetAsItem << false;
        QTest::newRow("append to file, cancelled " + b)
            << before << EditorControls::AppendToFileItem << true;
    }
}

void TestEditorEditing::flagAfterCommands() {
    QFETCH(bool, before);
    QFETCH(QString, command);
    QFETCH(bool, after);

    EditorFixture f(3);
    QVERIFY(f.open());
    if (before) {
        f.box(EditorControls::BackText)->setFocus();
        f.type(QStringLiteral("z"));
    }
    QCOMPARE(f.editor()->changesMade(), before);

    // The questions each command asks, all answered No or Cancel.
    const bool prompts =
        before == 1 &&
        (command == EditorControls::NewSet || command == EditorControls::NewSetItem ||
         command == EditorControls::OpenSetItem || command == EditorControls::AppendToFileItem);
    if (prompts)
        f.platform.answerMessage(MessageAnswer::No);
    if (command == EditorControls::GotoCard)
        f.platform.answerInput(QStringLiteral("2"));
    else if (command == EditorControls::SetFontItem)
        f.platform.answerFont(QString());
    else if (command == HelpControls::ViewingCardsItem)
        f.platform.answerMessage(MessageAnswer::Ok);
    else if (command.startsWith(QStringLiteral("delete")))
        f.platform.answerMessage(command.endsWith(QStringLiteral("yes")) ? MessageAnswer::Yes
                                                                         : MessageAnswer::No);
    else if (command == EditorControls::OpenSetItem || command == EditorControls::SaveSetAsItem ||
             command == EditorControls::AppendToFileItem)
        f.platform.answerFile(QString());

    if (command.startsWith(QStringLiteral("delete")))
        f.click(EditorControls::DeleteCard);
    else if (command.startsWith(QStringLiteral("cmd")))
        f.click(command.toLatin1().constData());
    else
        f.trigger(command.toLatin1().constData());

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.editor()->changesMade(), after);
}

// The button and the menu item alike: unsaved cards are never thrown away unasked.
void TestEditorEditing::newSetAsksFirst_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("button") << EditorControls::NewSet;
    QTest::newRow("menu item") << EditorControls::NewSetItem;
}

void TestEditorEditing::newSetAsksFirst() {
    QFETCH(QString, command);
    const auto run = [&](EditorFixture& f) {
        if (command.startsWith(u"cmd"))
            f.click(command.toLatin1().constData());
        else
            f.trigger(command.toLatin1().constData());
    };

    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(3);
    f.platform.asked.clear();
    f.box(EditorControls::FrontText)->setFocus();
    f.type(QStringLiteral("!"));
    f.platform.answerMessage(MessageAnswer::No);
    run(f);

    QCOMPARE(f.platform.unansweredCount(), 0);
    const ScriptedPlatform::Question& question = f.platform.asked.constLast();
    QCOMPARE(question.title, QStringLiteral("Changes Made"));
    QCOMPARE(question.text, QStringLiteral("You have made changes.\nDo you wish to save them?"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::None);

    QCOMPARE(f.cards().count(), 1);
    QCOMPARE(f.box(EditorControls::FrontTitle)->text(), QStringLiteral("English"));
    QCOMPARE(f.box(EditorControls::BackTitle)->text(), QStringLiteral("English"));
    QCOMPARE(f.box(EditorControls::FrontText)->text(),
             QStringLiteral("Load a set of mnemo cards or enter text."));
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.editor()->changesMade(), false);

    // Without changes it asks nothing.
    run(f);
    QCOMPARE(f.platform.asked.size(), 1);
}

// Escape or the close box on "Changes Made" is no No: the command that asked stops and
// the cards stay, changes and all.
void TestEditorEditing::escapeOnTheChangesPromptCancels_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("New Set button") << EditorControls::NewSet;
    QTest::newRow("New Set menu item") << EditorControls::NewSetItem;
    QTest::newRow("Open Set") << EditorControls::OpenSetItem;
    QTest::newRow("Append Set to File") << EditorControls::AppendToFileItem;
    QTest::newRow("Quit") << EditorControls::Quit;
    QTest::newRow("close box") << "close";
}

void TestEditorEditing::escapeOnTheChangesPromptCancels() {
    QFETCH(QString, command);

    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    f.box(EditorControls::FrontText)->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    const QStringList before = cardTexts(f.cards());
    f.platform.asked.clear();
    f.platform.answerMessage(MessageAnswer::Cancel);
    if (command == u"close")
        QVERIFY(!f.editor()->close());
    else if (command.startsWith(u"cmd"))
        f.click(command.toLatin1().constData());
    else
        f.trigger(command.toLatin1().constData());

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.size(), 1); // the prompt, and no dialog after it
    QCOMPARE(f.platform.asked.constFirst().title, QStringLiteral("Changes Made"));
    QVERIFY(f.editor() && f.editor()->isVisible());
    QVERIFY(!f.startWindow().isVisible());
    QCOMPARE(cardTexts(f.cards()), before);
    QCOMPARE(f.editor()->currentCard(), 2);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("front 2!"));
    QCOMPARE(f.editor()->changesMade(), true);

    // Leaving afterwards asks again, and No lets the cards go.
    f.platform.answerMessage(MessageAnswer::No);
    QVERIFY(f.editor()->close());
    QCOMPARE(f.platform.unansweredCount(), 0);
    QVERIFY(f.startWindow().isVisible());
}

void TestEditorEditing::menuKeysWinOverTheTextBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("asks"); // what the command shows first

    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << "file:Save Set As...";
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << "file:Load Set";
    QTest::newRow("Ctrl+E") << int(Qt::Key_E) << "file:Append To Which File?";
    QTest::newRow("Ctrl+G") << int(Qt::Key_G) << "input:Enter Card Number";
}

void TestEditorEditing::menuKeysWinOverTheTextBox() {
    QFETCH(int, key);
    QFETCH(QString, asks);

    EditorFixture f(3);
    QVERIFY(f.open());
    for (const char* name : {EditorControls::FrontText, EditorControls::BackText,
                             EditorControls::FrontTitle, EditorControls::BackTitle}) {
        f.platform.events.clear();
        TextBox* box = f.box(name);
        box->setFocus();
        const QString before = box->text();
        QStringList expected;
        // Opening and appending ask about changes first; appending counts as a change.
        if (f.editor()->changesMade() && key != Qt::Key_A && key != Qt::Key_G) {
            f.platform.answerMessage(MessageAnswer::No);
            expected << QStringLiteral("message:Changes Made");
        }
        expected << asks;
        if (asks.startsWith(QStringLiteral("file")))
            f.platform.answerFile(QString());
        else
            f.platform.answerInput(QString());
        f.key(static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(f.platform.events, expected);
        QCOMPARE(f.platform.unansweredCount(), 0);
        QCOMPARE(box->text(), before);
    }
}

QTEST_MAIN(TestEditorEditing)
#include "test_editorediting.moc"
