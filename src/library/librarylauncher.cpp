// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarylauncher.h"

#include "study/reviewlauncher.h"

// Keeps at most one library window: open() brings a visible one to the front and otherwise builds
// a fresh one.
LibraryLauncher::LibraryLauncher(AppContext& app)
    : m_app(app) {}

LibraryLauncher::~LibraryLauncher() {
    // The QPointer is null once the window has deleted itself on closing, so nothing is deleted
    // twice.
    delete m_window.data();
}

void LibraryLauncher::open(QWidget* startWindow) {
    if (LibraryWindow* current = window(); current && current->isVisible()) {
        current->raise();
        current->activateWindow();
        return;
    }
    delete m_window.data();
    // The same history and clock as the review window's.
    const StudyEnvironment study =
        withProgramDefaults({m_environment.logPath, m_environment.now, nullptr});
    // The defaults go into a copy; m_environment stays as it was set.
    LibraryEnvironment environment = m_environment;
    environment.logPath = study.logPath;
    environment.now = study.now;
    auto* window = new LibraryWindow(m_app, startWindow, environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_window = window;
    window->open();
}
