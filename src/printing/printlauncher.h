// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printwindow.h"
#include "shell/windowlauncher.h"

// Opens the print window from the start window. The window is made at the first
// opening and kept while it is only hidden, so that its choices stay; once the user
// closes it, the next opening makes a fresh one.
class PrintLauncher : public WindowLauncher<PrintWindow> {
public:
    using WindowLauncher::WindowLauncher;

    void open(QWidget* startWindow);
};
