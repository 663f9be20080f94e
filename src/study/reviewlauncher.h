// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/reviewwindow.h"

#include <QPointer>

struct AppContext;

// The environment given, with the program's own history and the system's clock where it
// names none (as tests do): looked up when a window opens, so that start-up does not wait.
StudyEnvironment withProgramDefaults(StudyEnvironment environment);

// Opens the review window from the start window: a fresh one each time, on the set in
// memory, which shows the start window again and goes away when the user leaves it.
class ReviewLauncher {
public:
    explicit ReviewLauncher(AppContext& app);
    ~ReviewLauncher();
    ReviewLauncher(const ReviewLauncher&) = delete;
    ReviewLauncher& operator=(const ReviewLauncher&) = delete;

    // The history in the program's data folder and the system's clock, unless a test
    // gives others.
    void setEnvironment(StudyEnvironment environment) { m_environment = std::move(environment); }
    const StudyEnvironment& environment() const { return m_environment; }

    // On the set in memory, or on the sets given, studied together; leaving the window
    // shows startWindow again.
    void open(QWidget* startWindow, std::vector<StudySet> sets = {});
    // The window until the user closes it; otherwise null.
    ReviewWindow* window() const { return m_window.data(); }

private:
    AppContext& m_app;
    StudyEnvironment m_environment;
    QPointer<ReviewWindow> m_window;
};
