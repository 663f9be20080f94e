// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editor/editorwindow.h"
#include "shell/windowlauncher.h"

// Opens the card editor from the start window: a fresh window each time, which shows
// the start window again and goes away when the user leaves it.
class EditorLauncher : public WindowLauncher<EditorWindow> {
public:
    using WindowLauncher::WindowLauncher;

    void open(QWidget* startWindow);
};
