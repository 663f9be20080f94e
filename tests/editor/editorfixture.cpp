// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/editor/editorfixture.h"
#include "editor/editorcontrols.h"

#include "tests/support/controls.h"

#include <QApplication>
#include <QTest>

EditorFixture::EditorFixture(int cardCount)
    : TestProgram(cardCount, QStringLiteral("Fronts"), QStringLiteral("Backs")) {}

EditorWindow* EditorFixture::open() {
    m_editor = openEditor();
    return m_editor;
}

QPushButton* EditorFixture::button(const char* name) const {
    return child<QPushButton>(m_editor, name);
}

QAction* EditorFixture::action(const char* name) const {
    return child<QAction>(m_editor, name);
}

TextBox* EditorFixture::box(const char* name) const {
    return child<TextBox>(m_editor, name);
}

QLabel* EditorFixture::label(const char* name) const {
    return child<QLabel>(m_editor, name);
}

void EditorFixture::click(const char* buttonName) {
    ::click(m_editor, buttonName);
}

void EditorFixture::trigger(const char* actionName) {
    ::trigger(m_editor, actionName);
}

void EditorFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        QTest::qFail("no widget has the focus", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(focus, key, modifiers);
}

void EditorFixture::type(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        QTest::qFail("no widget has the focus", __FILE__, __LINE__);
        return;
    }
    QTest::keyClicks(focus, text);
}

void EditorFixture::showCard(int n) {
    if (n == m_editor->currentCard())
        return;
    if (n == 1) {
        trigger(EditorControls::FirstCardItem);
        return;
    }
    platform.answerInput(QString::number(n));
    trigger(EditorControls::GotoItem);
}
