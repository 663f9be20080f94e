// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/typedkeys.h"

#include <QTest>

// Which key presses count as typing a character in the editor's text boxes.
class TestTypedKeys : public QObject {
    Q_OBJECT
private slots:
    void deliversCharacter_data();
    void deliversCharacter();
};

void TestTypedKeys::deliversCharacter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("delivers");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;

    QTest::newRow("letter") << int(Qt::Key_A) << none << true;
    QTest::newRow("capital") << int(Qt::Key_A) << shift << true;
    QTest::newRow("digit") << int(Qt::Key_7) << none << true;
    QTest::newRow("keypad digit") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << true;
    QTest::newRow("punctuation") << int(Qt::Key_Comma) << none << true;
    QTest::newRow("shifted punctuation") << int(Qt::Key_Exclam) << shift << true;
    QTest::newRow("blank") << int(Qt::Key_Space) << none << true;
    QTest::newRow("accented letter") << int(Qt::Key_Aacute) << none << true;
    QTest::newRow("sharp s") << int(Qt::Key_ssharp) << none << true;
    QTest::newRow("character beyond Latin-1") << 0x20AC << none << true;
    QTest::newRow("layout switch")
        << int(Qt::Key_At) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << true;
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << true;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << true;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << true;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << true;
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (ctrl | shift) << true;
    QTest::newRow("Ctrl+Alt+letter (AltGr)") << int(Qt::Key_S) << (ctrl | alt) << true;
    QTest::newRow("Ctrl+Alt+digit (AltGr)") << int(Qt::Key_2) << (ctrl | alt) << true;

    QTest::newRow("Return") << int(Qt::Key_Return) << none << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << false;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << false;
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift << false;
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift << false;
    QTest::newRow("arrow") << int(Qt::Key_Left) << none << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << false;
    QTest::newRow("F5") << int(Qt::Key_F5) << none << false;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << false;
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << ctrl << false;
    QTest::newRow("dead accent") << int(Qt::Key_Dead_Acute) << none << false;
    QTest::newRow("Ctrl+digit") << int(Qt::Key_5) << ctrl << false;
    QTest::newRow("Ctrl+comma") << int(Qt::Key_Comma) << ctrl << false;
    QTest::newRow("Alt+letter (menu access)") << int(Qt::Key_F) << alt << false;
    QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << alt << false;
    QTest::newRow("Meta+letter") << int(Qt::Key_L) << Qt::KeyboardModifiers(Qt::MetaModifier)
                                 << false;
}

void TestTypedKeys::deliversCharacter() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, delivers);

    QCOMPARE(::deliversCharacter(key, modifiers), delivers);
}

QTEST_GUILESS_MAIN(TestTypedKeys)
#include "test_typedkeys.moc"
