// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/windowlauncher.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionsdialog.h"

// Opens the viewer from the start window and keeps its options dialog: a fresh viewer
// each time, which shows the start window again and goes away when the user leaves it,
// and one options dialog that lives, hidden, from start-up until the user closes it.
// window() is the viewer, also while it is hidden behind its options dialog.
class ViewerLauncher : public WindowLauncher<ViewerWindow> {
public:
    using WindowLauncher::WindowLauncher;

    void open(QWidget* startWindow);

    // Forces the two order settings into range and selects the matching buttons of the
    // options dialog, building it hidden when there is none.
    void normalizeViewingOptions();

    // The options dialog, shown or hidden, or null while there is none.
    ViewingOptionsDialog* optionsDialog() const { return m_options.get(); }

private:
    ViewingOptionsDialog& ensureOptionsDialog();
    void showOptions();

    // Declared after the viewer's: the dialog goes first.
    OwnedWindow<ViewingOptionsDialog> m_options;
};
