// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarylauncher.h"

#include "study/studysettings.h"

#include <QDateTime>

LibraryLauncher::LibraryLauncher(AppContext& app)
    : m_app(app) {}

LibraryLauncher::~LibraryLauncher() {
    delete m_window.data();
}

void LibraryLauncher::open(QWidget* startWindow) {
    if (LibraryWindow* current = window(); current && current->isVisible()) {
        current->raise();
        current->activateWindow();
        return;
    }
    delete m_window.data();
    LibraryEnvironment environment = m_environment;
    if (environment.logPath.isEmpty())
        environment.logPath = reviewLogPath();
    if (!environment.now)
        environment.now = []() {
            return QDateTime::currentMSecsSinceEpoch();
        };
    auto* window = new LibraryWindow(m_app, startWindow, environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_window = window;
    window->open();
}
