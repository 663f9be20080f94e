// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editor/editorwindow.h"
#include "editor/textbox.h"
#include "tests/support/testprogram.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

// The editor as the start window opens it, on a scripted desktop, with a set of
// `cardCount` cards titled "Fronts"/"Backs" whose card i reads "front i"/"back i".
class EditorFixture : public TestProgram {
public:
    explicit EditorFixture(int cardCount = 1);

    // Opens the editor from the start window and waits until it is the active window.
    // Returns null (and the test has failed) when it did not come up.
    EditorWindow* open();

    EditorWindow* editor() const { return m_editor; }

    QPushButton* button(const char* name) const;
    QAction* action(const char* name) const;
    TextBox* box(const char* name) const;
    QLabel* label(const char* name) const;

    // Each fails the running test if the control is missing or disabled.
    void click(const char* buttonName);
    void trigger(const char* actionName);
    // Keys to whatever holds the focus, the way a user's keyboard reaches it.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    // Moves to card n with the "Goto #" box, or with the first-card command for card 1.
    void showCard(int n);

private:
    QPointer<EditorWindow> m_editor;
};
