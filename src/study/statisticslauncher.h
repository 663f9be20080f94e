// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/statisticswindow.h"

#include <QPointer>

struct AppContext;

// Opens the statistics window from the start window, which stays as it is: a fresh one
// each time, read from the history as it stands then.
class StatisticsLauncher {
public:
    explicit StatisticsLauncher(AppContext& app);
    ~StatisticsLauncher();
    StatisticsLauncher(const StatisticsLauncher&) = delete;
    StatisticsLauncher& operator=(const StatisticsLauncher&) = delete;

    // The history in the program's data folder and the system's clock, unless a test
    // gives others.
    void setEnvironment(StudyEnvironment environment) { m_environment = std::move(environment); }

    void open(QWidget* startWindow);
    StatisticsWindow* window() const { return m_window.data(); }

private:
    AppContext& m_app;
    StudyEnvironment m_environment;
    QPointer<StatisticsWindow> m_window;
};
