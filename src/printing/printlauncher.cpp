// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printlauncher.h"

// Reuses a kept window, ignoring startWindow then; shows it before activating, since a hidden
// window cannot be activated.
void PrintLauncher::open(QWidget* startWindow) {
    PrintWindow* current = window();
    if (!current)
        current = &m_window.make(m_app, startWindow);
    current->show();
    current->activateWindow();
}
