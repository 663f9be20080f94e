// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/librarywindow.h"

#include <QPointer>

struct AppContext;

// Opens the library from the start window: a fresh window each time, which shows the
// start window again and goes away when the user leaves it.
class LibraryLauncher {
public:
    explicit LibraryLauncher(AppContext& app);
    ~LibraryLauncher();
    LibraryLauncher(const LibraryLauncher&) = delete;
    LibraryLauncher& operator=(const LibraryLauncher&) = delete;

    // The history in the program's data folder and the system's clock, unless a test
    // gives others; openReview is how the library hands its sets to the review window.
    void setEnvironment(LibraryEnvironment environment) { m_environment = std::move(environment); }

    void open(QWidget* startWindow);
    // The window until the user closes it; otherwise null.
    LibraryWindow* window() const { return m_window.data(); }

private:
    AppContext& m_app;
    LibraryEnvironment m_environment;
    QPointer<LibraryWindow> m_window;
};
