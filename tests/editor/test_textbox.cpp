#include "editor/textbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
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
