// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/statisticslauncher.h"

#include "study/reviewlauncher.h"

// Keeps at most one statistics window: open() deletes the last one before building the next, and
// the QPointer turns null when a closed window deletes itself, so nothing is deleted twice.
StatisticsLauncher::StatisticsLauncher(AppContext& app)
    : m_app(app) {}

StatisticsLauncher::~StatisticsLauncher() {
    delete m_window.data();
}

void StatisticsLauncher::open(QWidget* startWindow) {
    delete m_window.data();
    auto* window = new StatisticsWindow(m_app, withProgramDefaults(m_environment), startWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_window = window;
    window->show();
    window->activateWindow();
}
