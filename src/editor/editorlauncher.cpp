// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editorlauncher.h"

void EditorLauncher::open(QWidget* startWindow) {
    if (EditorWindow* current = window()) {
        current->raise();
        current->activateWindow();
        return;
    }
    m_window.make(m_app, startWindow).open();
}
