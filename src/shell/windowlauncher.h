// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/ownedwindow.h"

struct AppContext;

// What each launcher through which the start window opens a main window holds: the
// program's state that the window works on, and the window once it is made.
template <typename Window> class WindowLauncher {
public:
    explicit WindowLauncher(AppContext& app)
        : m_app(app) {}

    // The window, shown or hidden, until the user closes it; otherwise null.
    Window* window() const { return m_window.get(); }

protected:
    AppContext& m_app;
    OwnedWindow<Window> m_window;
};
