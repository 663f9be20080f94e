// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/textbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

// The typing limit binds what the user types, pastes or drops, never what the program
// puts in; the box tells which keys deliver characters and leaves menu keys to the menu.
class TestTextBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typingStopsAtTheLimit();
    void programTextIsShownWhole();
    void overlongTextCanBeShortenedButNotLengthened();
    void typingReplacesTheSelectionWhenFull();
    void pasteIsCutToTheRoomLeft_data();
    void pasteIsCutToTheRoomLeft();
    void pasteFromTheContextMenuIsCut();
    void everyWayInKeepsOneLineAndTheLimit_data();
    void everyWayInKeepsOneLineAndTheLimit();
    void typedCharactersCountAsTheUserSeesThem();
    void inputMethodRangeIsCutToTheText_data();
    void inputMethodRangeIsCutToTheText();
    void keysAreReported_data();
    void keysAreReported();
    void enterIsNotPutIntoTheText();
    void menuKeysReachTheMenu_data();
    void menuKeysReachTheMenu();

private:
    QMainWindow* m_window = nullptr;
    TextBox* m_box = nullptr;
    QAction* m_item = nullptr; // a menu item that a test gives a key
};

void TestTextBox::init() {
    m_window = new QMainWindow;
    m_box = new TextBox(5, m_window);
    m_window->setCentralWidget(m_box);
    m_item =
        m_window->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Item"));
    m_window->show();
    m_box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(QApplication::focusWidget(), m_box);
}

void TestTextBox::cleanup() {
    delete m_window;
    m_window = nullptr;
    m_box = nullptr;
}

void TestTextBox::typingStopsAtTheLimit() {
    QTest::keyClicks(m_box, QStringLiteral("abcdefgh"));
    QCOMPARE(m_box->text(), QStringLiteral("abcde"));
    // Typing in the middle of a full box changes nothing either.
    m_box->setCursorPosition(2);
    QTest::keyClick(m_box, Qt::Key_X);
    QCOMPARE(m_box->text(), QStringLiteral("abcde"));
}

void TestTextBox::programTextIsShownWhole() {
    const QString title = QStringLiteral("A title of thirty characters!!");
    QCOMPARE(title.size(), 30);
    m_box->setText(title);
    QCOMPARE(m_box->text(), title);
}

void TestTextBox::overlongTextCanBeShortenedButNotLengthened() {
    m_box->setText(QStringLiteral("abcdefgh"));
    QTest::keyClick(m_box, Qt::Key_Z);
    QCOMPARE(m_box->text(), QStringLiteral("abcdefgh"));
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("abcdefg"));
    m_box->setCursorPosition(0);
    QTest::keyClick(m_box, Qt::Key_Delete);
    QCOMPARE(m_box->text(), QStringLiteral("bcdefg"));
    // Still above the limit: no room.
    QTest::keyClick(m_box, Qt::Key_Z);
    QCOMPARE(m_box->text(), QStringLiteral("bcdefg"));
}

void TestTextBox::typingReplacesTheSelectionWhenFull() {
    m_box->setText(QStringLiteral("abcde"));
    m_box->setSelection(1, 3); // "bcd"
    QTest::keyClick(m_box, Qt::Key_X);
    QCOMPARE(m_box->text(), QStringLiteral("axe"));
}

void TestTextBox::pasteIsCutToTheRoomLeft_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");

    const int ctrl = int(Qt::ControlModifier);
    const int shift = int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+V into an empty box") << "" << 0 << 0 << int(Qt::Key_V) << ctrl << "12345";
    QTest::newRow("Shift+Insert at the end")
        << "ab" << 2 << 0 << int(Qt::Key_Insert) << shift << "ab123";
    QTest::newRow("over a selection") << "abcde" << 1 << 2 << int(Qt::Key_V) << ctrl << "a12de";
    QTest::newRow("full box") << "abcde" << 5 << 0 << int(Qt::Key_V) << ctrl << "abcde";
    // A longer text put in by the program: the selection is replaced only by what fits,
    // and where nothing fits it stays.
    QTest::newRow("over a selection of an overlong text, room left")
        << "abcdefgh" << 1 << 5 << int(Qt::Key_V) << ctrl << "a12gh";
    QTest::newRow("over a selection of an overlong text, no room")
        << "abcdefgh" << 2 << 2 << int(Qt::Key_V) << ctrl << "abcdefgh";
}

void TestTextBox::pasteIsCutToTheRoomLeft() {
    QFETCH(QString, before);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);

    QApplication::clipboard()->setText(QStringLiteral("1234567"));
    m_box->setText(before);
    if (selectLength > 0)
        m_box->setSelection(selectFrom, selectLength);
    else
        m_box->setCursorPosition(selectFrom);
    QTest::keyClick(m_box, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_box->text(), after);
}

void TestTextBox::pasteFromTheContextMenuIsCut() {
    QApplication::clipboard()->setText(QStringLiteral("1234567"));
    m_box->setText(QStringLiteral("ab"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            m_box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(m_box, &event);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(m_box->text(), QStringLiteral("ab123"));
}

namespace {

enum class Way { Paste, Drop, InputMethod };

// Brings text into the box the way the user would, at the end of its text.
void bringIn(TextBox& box, Way way, const QString& text) {
    box.setCursorPosition(static_cast<int>(box.text().size()));
    switch (way) {
    case Way::Paste:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Drop: {
        QMimeData dropped;
        dropped.setText(text);
        // The application passes on a drop only to a widget the drag has entered.
        const QPoint end(box.width() - 2, box.height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        break;
    }
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&box, &commit);
        break;
    }
    }
}

// A key that delivers text, as a keyboard or an input method without composition does.
void typeCharacter(QWidget* box, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

const QString Smile = QString::fromUcs4(U"\U0001F600");
const QString AccentedE = QStringLiteral(u"e\u0301");

} // namespace

void TestTextBox::everyWayInKeepsOneLineAndTheLimit_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");

    const QList<std::pair<Way, const char*>> ways{
        {Way::Paste, "paste"}, {Way::Drop, "drop"}, {Way::InputMethod, "input method"}};
    for (const auto& entry : ways) {
        const Way way = entry.first;
        const char* name = entry.second;
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(name, what))) << int(way);
        };
        row("CR LF, CR and LF become single blanks") << ""
                                                     << "a\r\nb\rc"
                                                     << "a b c";
        row("tab and a line break at the end") << "x"
                                               << "d\te\n"
                                               << "xd e ";
        row("cut after the blanks are made") << "ab"
                                             << "\r\n\r\n\r\n\r\n"
                                             << "ab   ";
        row("an emoji counts once") << "ab" << Smile.repeated(4) << "ab" + Smile.repeated(3);
        row("a letter whose accent does not fit stays out") << "abcd" << AccentedE << "abcd";
        row("an accented letter that fits comes in whole")
            << "abc" << AccentedE << "abc" + AccentedE;
        row("nothing comes into a full box") << "abcde"
                                             << "x"
                                             << "abcde";
    }
}

void TestTextBox::everyWayInKeepsOneLineAndTheLimit() {
    QFETCH(int, way);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, after);

    m_box->setText(before);
    bringIn(*m_box, static_cast<Way>(way), input);
    QCOMPARE(m_box->text(), after);
}

void TestTextBox::typedCharactersCountAsTheUserSeesThem() {
    m_box->setText(QStringLiteral("abcd"));
    typeCharacter(m_box, Smile);
    QCOMPARE(m_box->text(), "abcd" + Smile);
    typeCharacter(m_box, Smile);
    QCOMPARE(m_box->text(), "abcd" + Smile);
    // A combining accent is a character of its own: a full box refuses it.
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("abcd"));
    QTest::keyClick(m_box, Qt::Key_E);
    typeCharacter(m_box, QStringLiteral(u"\u0301"));
    QCOMPARE(m_box->text(), QStringLiteral("abcde"));
}

void TestTextBox::inputMethodRangeIsCutToTheText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");    // characters selected from the cursor on
    QTest::addColumn<int>("replaceFrom"); // relative to the cursor
    QTest::addColumn<int>("replaceLength");
    QTest::addColumn<QString>("after");

    QTest::newRow("range past the end of a full box") << "abcde" << 5 << 0 << 0 << 3 << "abcde";
    QTest::newRow("range before the start of a full box")
        << "abcde" << 0 << 0 << -3 << 2 << "abcde";
    QTest::newRow("range partly past the end") << "abcde" << 3 << 0 << 0 << 9 << "abcxy";
    QTest::newRow("range beyond both ends") << "abc" << 1 << 0 << -5 << 20 << "xyz";
    QTest::newRow("range inside the text") << "abcde" << 4 << 0 << -3 << 2 << "axyde";
    // The selection goes first, then the range after what is left of the text.
    QTest::newRow("selection and a range") << "abcde" << 1 << 2 << 0 << 1 << "axyze";
}

void TestTextBox::inputMethodRangeIsCutToTheText() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(int, replaceFrom);
    QFETCH(int, replaceLength);
    QFETCH(QString, after);

    m_box->setText(before);
    m_box->setCursorPosition(cursor);
    if (selected > 0)
        m_box->setSelection(cursor, selected);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("xyz"), replaceFrom, replaceLength);
    QApplication::sendEvent(m_box, &commit);
    QCOMPARE(m_box->text(), after);
}

void TestTextBox::keysAreReported_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("reported");

    QTest::newRow("letter") << int(Qt::Key_Q) << 0 << true;
    QTest::newRow("Backspace in an empty box") << int(Qt::Key_Backspace) << 0 << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << true;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << false;
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false;
    QTest::newRow("arrow") << int(Qt::Key_Right) << 0 << false;
}

void TestTextBox::keysAreReported() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, reported);

    QSignalSpy typed(m_box, &TextBox::characterKeyPressed);
    QTest::keyClick(m_box, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(typed.count(), reported ? 1 : 0);
}

void TestTextBox::enterIsNotPutIntoTheText() {
    QSignalSpy typed(m_box, &TextBox::characterKeyPressed);
    QSignalSpy enter(m_box, &TextBox::enterPressed);
    m_box->setText(QStringLiteral("ab"));
    QTest::keyClick(m_box, Qt::Key_Return);
    QTest::keyClick(m_box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.count(), 2);
    QCOMPARE(typed.count(), 0);
    QCOMPARE(m_box->text(), QStringLiteral("ab"));
    // A key at the limit is still reported even though it adds nothing.
    m_box->setText(QStringLiteral("abcde"));
    QTest::keyClick(m_box, Qt::Key_F);
    QCOMPARE(typed.count(), 1);
}

void TestTextBox::menuKeysReachTheMenu_data() {
    QTest::addColumn<int>("key");
    // Whether a plain line edit keeps the key from the menu here; Ctrl+E is the line
    // edit's end-of-line key only under some desktop themes.
    QTest::addColumn<bool>("claimed");
    QTest::newRow("Ctrl+A (select all)") << int(Qt::Key_A) << true;
    QTest::newRow("Ctrl+V (paste)") << int(Qt::Key_V) << true;
    QTest::newRow("Ctrl+E (end of line)") << int(Qt::Key_E) << false;
}

void TestTextBox::menuKeysReachTheMenu() {
    QFETCH(int, key);
    QFETCH(bool, claimed);
    const QKeySequence sequence(Qt::CTRL | static_cast<Qt::Key>(key));
    m_item->setShortcut(sequence);
    QSignalSpy triggered(m_item, &QAction::triggered);
    QApplication::clipboard()->setText(QStringLiteral("zz"));
    m_box->setText(QStringLiteral("ab"));

    if (claimed) {
        // Without the key in the box's menu keys, the line edit keeps it.
        QTest::keyClick(m_box, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(triggered.count(), 0);
    }

    m_box->setText(QStringLiteral("ab"));
    m_box->setMenuKeys({sequence});
    QSignalSpy typed(m_box, &TextBox::characterKeyPressed);
    QTest::keyClick(m_box, static_cast<Qt::Key>(key), Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(typed.count(), 0);
    QCOMPARE(m_box->text(), QStringLiteral("ab"));
}

QTEST_MAIN(TestTextBox)
#include "test_textbox.moc"
