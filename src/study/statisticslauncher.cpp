// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/statisticslauncher.h"

#include "study/studysettings.h"

#include <QDateTime>

StatisticsLauncher::StatisticsLauncher(AppContext& app)
    : m_app(app) {}

StatisticsLauncher::~StatisticsLauncher() {
    delete m_window.data();
}

void StatisticsLauncher::open(QWidget* startWindow) {
    delete m_window.data();
    StudyEnvironment environment = m_environment;
    if (environment.logPath.isEmpty())
        environment.logPath = reviewLogPath();
    if (!environment.now)
        environment.now = []() {
            return QDateTime::currentMSecsSinceEpoch();
        };
    auto* window = new StatisticsWindow(m_app, environment, startWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_window = window;
    window->show();
    window->activateWindow();
}
