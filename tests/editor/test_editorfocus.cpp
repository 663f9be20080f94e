// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "editor/editorcontrols.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/controls.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Where the focus goes when a command disables the button that had it. Left to
// itself, Qt moves it on to the next control in the tab order, where one more Enter
// may delete a card or throw the set away.
class TestEditorFocus : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slot ending in "_data" first and then the test of the same name once for
    // each row it added.
    void focusAfterACommandThatDisablesIt_data();
    void focusAfterACommandThatDisablesIt();
    void enterTwiceAtTheEndOfAFullSetDeletesNothing();
    void firstAndLastKeepTheFocusOnAButtonTheyLeaveEnabled();
};

// Values are streamed in the order of the columns. The starting control in each row is one that
// the command leaves disabled, and "focusAfter" names a control that is still enabled at the new
// place in the set.
void TestEditorFocus::focusAfterACommandThatDisablesIt_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("card");      // on show before the command
    QTest::addColumn<QString>("focus"); // the control the command starts from
    // Key and modifiers travel as plain ints and are cast back in the test. QFETCH needs the very
    // type the column was declared with.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("answer"); // "Yes" to the delete question, or the file to open
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("cardAfter");
    QTest::addColumn<QString>("focusAfter");

    const int ctrl = int(Qt::ControlModifier);
    const int none = int(Qt::NoModifier);
    const int enter = int(Qt::Key_Return);
    // ">>|" goes on like ">" does at the last card.
    QTest::newRow("last card") << 5 << 2 << EditorControls::LastCard << enter << none << "" << 5
                               << 5 << EditorControls::AppendBlankCard;
    // With 200 cards "Append Blank Card" is disabled too, so the focus falls back to "<".
    QTest::newRow("last card of a full set")
        << MaxCards << 1 << EditorControls::LastCard << enter << none << "" << MaxCards << MaxCards
        << EditorControls::PreviousCard;
    // "|<<" goes on like "<" does at card 1.
    QTest::newRow("first card") << 5 << 4 << EditorControls::FirstCard << enter << none << "" << 5
                                << 1 << EditorControls::NextCard;
    // One step back ends on card 1 as well, so the short way must move the focus just like the
    // long one.
    QTest::newRow("first card from card 2") << 5 << 2 << EditorControls::FirstCard << enter << none
                                            << "" << 5 << 1 << EditorControls::NextCard;
    // "Del. Card" needs more than one card. Going from 2 cards to 1 disables the button that was
    // just pressed.
    QTest::newRow("delete down to one card")
        << 2 << 1 << EditorControls::DeleteCard << enter << none << "Yes" << 1 << 1
        << EditorControls::AppendBlankCard;
    QTest::newRow("delete the last of two cards")
        << 2 << 2 << EditorControls::DeleteCard << enter << none << "Yes" << 1 << 1
        << EditorControls::AppendBlankCard;
    // A full set cannot grow, which disables the starting button. Card 1 comes on show and the
    // focus goes to the front text, not to ">".
    QTest::newRow("open a full set from Append Blank Card")
        << 1 << 1 << EditorControls::AppendBlankCard << int(Qt::Key_L) << ctrl << "full.crd"
        << MaxCards << 1 << EditorControls::FrontText;
    QTest::newRow("open a one-card set from Del. Card")
        << 3 << 2 << EditorControls::DeleteCard << int(Qt::Key_L) << ctrl << "one.crd" << 1 << 1
        << EditorControls::AppendBlankCard;
    // The empty answer queues no reply, because an unchanged set is replaced without a question.
    QTest::newRow("new set from Del. Card")
        << 5 << 3 << EditorControls::DeleteCard << int(Qt::Key_N) << ctrl << "" << 1 << 1
        << EditorControls::AppendBlankCard;
    QTest::newRow("new set from > in a full set")
        << MaxCards << 3 << EditorControls::NextCard << int(Qt::Key_N) << ctrl << "" << 1 << 1
        << EditorControls::AppendBlankCard;
    QTest::newRow("go to the last card from >")
        << 10 << 3 << EditorControls::NextCard << int(Qt::Key_G) << ctrl << "10" << 10 << 10
        << EditorControls::AppendBlankCard;
    // Compare the ">>|" row for a full set: there the focus goes to "<", while after "Goto #" it
    // goes to the front text.
    QTest::newRow("go to the last card of a full set from >")
        << MaxCards << 3 << EditorControls::NextCard << int(Qt::Key_G) << ctrl << "200" << MaxCards
        << MaxCards << EditorControls::FrontText;
}

void TestEditorFocus::focusAfterACommandThatDisablesIt() {
    QFETCH(int, count);
    QFETCH(int, card);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, answer);
    QFETCH(int, countAfter);
    QFETCH(int, cardAfter);
    QFETCH(QString, focusAfter);

    // Both files are written for every row, though only two rows open one. The directory is
    // declared before the fixture, so it is removed after the editor is gone.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CardSet full;
    fillCards(full, MaxCards, QStringLiteral("Fronts"), QStringLiteral("Backs"));
    QVERIFY(writeCardSetFile(dir.filePath(QStringLiteral("full.crd")), full).ok);
    CardSet one;
    fillCards(one, 1, QStringLiteral("Fronts"), QStringLiteral("Backs"));
    QVERIFY(writeCardSetFile(dir.filePath(QStringLiteral("one.crd")), one).ok);

    EditorFixture f(count);
    QVERIFY(f.open());
    f.showCard(card);
    QWidget* start = f.editor()->findChild<QWidget*>(focus);
    // A disabled widget ignores setFocus(), so a wrong row is caught here and not as a puzzling
    // focus further down.
    QVERIFY(start && start->isEnabled());
    start->setFocus();
    QCOMPARE(focusName(), focus);
    f.platform.asked.clear();

    // The reply has to be queued before the key press, since the command asks while it runs.
    // "full.crd" becomes a path in the temporary directory, "10" is typed into the input box, and
    // an empty answer queues nothing.
    if (answer == "Yes")
        f.platform.answerMessage(MessageAnswer::Yes);
    else if (answer.endsWith(QStringLiteral(".crd")))
        f.platform.answerFile(dir.filePath(answer));
    else if (!answer.isEmpty())
        f.platform.answerInput(answer);
    f.key(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.cards().count(), countAfter);
    QCOMPARE(f.editor()->currentCard(), cardAfter);
    QCOMPARE(focusName(), focusAfter);
    // The name says nothing about the state, so this makes sure that the next Enter lands on a
    // control that can act.
    QVERIFY(QApplication::focusWidget()->isEnabled());
}

void TestEditorFocus::enterTwiceAtTheEndOfAFullSetDeletesNothing() {
    EditorFixture f(MaxCards);
    QVERIFY(f.open());
    QCOMPARE(focusName(), QLatin1String(EditorControls::NextCard));
    f.key(Qt::Key_Tab);
    QCOMPARE(focusName(), QLatin1String(EditorControls::LastCard));

    // Card 200 of 200 disables ">", ">>|" and "Append Blank Card" at once, which leaves "<" to
    // take the focus.
    f.key(Qt::Key_Return);
    QCOMPARE(f.editor()->currentCard(), MaxCards);
    // A second Enter steps back instead of asking to delete card 200; a question
    // would come unanswered and fail the test.
    f.key(Qt::Key_Return);
    QCOMPARE(f.editor()->currentCard(), MaxCards - 1);
    QCOMPARE(f.cards().count(), MaxCards);
    QCOMPARE(focusName(), QLatin1String(EditorControls::PreviousCard));
    QVERIFY(f.platform.asked.isEmpty());
    QCOMPARE(f.editor()->changesMade(), false);
}

// F4 and F1 run the commands without a button being pressed. "Goto #" stays enabled at both ends
// of a set of 6, so the focus has no reason to move.
void TestEditorFocus::firstAndLastKeepTheFocusOnAButtonTheyLeaveEnabled() {
    EditorFixture f(6);
    QVERIFY(f.open());
    f.showCard(3);
    f.button(EditorControls::GotoCard)->setFocus();
    f.key(Qt::Key_F4);
    QCOMPARE(f.editor()->currentCard(), 6);
    QCOMPARE(focusName(), QLatin1String(EditorControls::GotoCard));
    f.key(Qt::Key_F1);
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(focusName(), QLatin1String(EditorControls::GotoCard));
}

// The macro supplies main() with a QApplication. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestEditorFocus)
#include "test_editorfocus.moc"
