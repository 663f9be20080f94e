// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/program.h"
#include "tests/doubles/scriptedplatform.h"

class CardSet;
class EditorWindow;
class PrintWindow;
class ViewerWindow;

// A set of `count` cards whose card i reads "front i" / "back i", under the titles given.
void fillCards(CardSet& set, int count, const QString& frontTitle, const QString& backTitle);

// The desktop a TestProgram runs on, made before the program that uses it.
struct ScriptedDesktop {
    ScriptedPlatform platform;
};

// The program wired as main() wires it, on a scripted desktop: the real windows, the
// launchers and the start window. Nothing is shown and nothing asked until a test does
// it, and the start-up sequence runs only when a test calls startUp(). When the test
// ends, the scripted desktop checks that every answer queued for it was used.
class TestProgram : private ScriptedDesktop, public Program {
public:
    // The program as a run begins, before start-up.
    TestProgram();
    // As a run stands once start-up found no settings file, with a set of cardCount
    // cards filled by fillCards instead of the default set.
    explicit TestProgram(int cardCount, const QString& frontTitle = QStringLiteral("English"),
                         const QString& backTitle = QStringLiteral("German"));
    // On another desktop, for a test of the desktop's own dialogs; before start-up.
    explicit TestProgram(Platform& desktop);

    using ScriptedDesktop::platform;

    // Each clicks the start window's button for its window (showing the start window
    // first when it is hidden) and returns the window once it is the active one; null,
    // and the test has failed, when it did not come up.
    EditorWindow* openEditor();
    ViewerWindow* openViewer();
    PrintWindow* openPrintWindow();

private:
    bool clickOnStartWindow(const char* buttonName);
};
