// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/fixedlayoutwindow.h"

#include <QPointer>

#include <utility>

// The window of one kind that a launcher has made. It goes when the user closes it:
// Qt deletes it once its close handling is done. Otherwise it goes with this, since the
// program ends without closing its windows.
template <typename Window> class OwnedWindow {
public:
    OwnedWindow() = default;
    ~OwnedWindow() { delete m_window.data(); }
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;

    // The window, shown or hidden, until the user closes it; otherwise null.
    Window* get() const { return m_window.data(); }

    // Makes a fresh window; one that is still there, hidden, goes first.
    template <typename... Arguments> Window& make(Arguments&&... arguments) {
        delete m_window.data();
        auto* window = new Window(std::forward<Arguments>(arguments)...);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &FixedLayoutWindow::closed, window,
                         [this]() { m_window.clear(); });
        m_window = window;
        return *window;
    }

private:
    QPointer<Window> m_window;
};
