// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewlauncher.h"

#include "study/studysettings.h"

#include <QDateTime>

// Keeps at most one review window: opening again raises the visible one, and otherwise builds a
// new one with defaults filled in for whatever the environment leaves out.
StudyEnvironment withProgramDefaults(StudyEnvironment environment) {
    if (environment.logPath.isEmpty())
        environment.logPath = reviewLogPath();
    if (!environment.now)
        environment.now = []() {
            return QDateTime::currentMSecsSinceEpoch();
        };
    return environment;
}

ReviewLauncher::ReviewLauncher(AppContext& app)
    : m_app(app) {}

ReviewLauncher::~ReviewLauncher() {
    // The QPointer is null once the window has gone, and deleting null does nothing.
    delete m_window.data();
}

void ReviewLauncher::open(QWidget* startWindow, std::vector<StudySet> sets) {
    // A visible window keeps its own sets; those passed in are dropped.
    if (ReviewWindow* current = window(); current && current->isVisible()) {
        current->raise();
        current->activateWindow();
        return;
    }
    delete m_window.data();
    auto* window =
        new ReviewWindow(m_app, startWindow, withProgramDefaults(m_environment), std::move(sets));
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_window = window;
    window->open();
}
