// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/viewerlauncher.h"

#include "core/cards/settings.h"
#include "shell/appcontext.h"

// Raises the viewer if it is visible and otherwise makes a new one, handing it a callback that
// opens the options dialog. The dialog is built on first need, and its buttons are matched to the
// settings before it is shown.
void ViewerLauncher::open(QWidget* startWindow) {
    if (ViewerWindow* current = window(); current && current->isVisible()) {
        current->raise();
        current->activateWindow();
        return;
    }
    m_window.make(m_app, startWindow, [this]() { showOptions(); }).open();
}

void ViewerLauncher::normalizeViewingOptions() {
    // Comes first, since the buttons are selected from these values.
    normalizeViewingOptionValues(m_app.settings);
    ViewingOptionsDialog& dialog = ensureOptionsDialog();
    dialog.selectFaceOrder(m_app.settings.faceOrder);
    dialog.selectCardOrder(m_app.settings.cardOrder);
}

ViewingOptionsDialog& ViewerLauncher::ensureOptionsDialog() {
    if (ViewingOptionsDialog* dialog = optionsDialog())
        return *dialog;
    return m_options.make(m_app.cards, m_app.settings, [this]() {
        // Looked up when called, as the dialog can outlive a viewer.
        if (ViewerWindow* current = window())
            current->showAgain();
    });
}

void ViewerLauncher::showOptions() {
    normalizeViewingOptions();
    ensureOptionsDialog().open();
}
