// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "editor/editorlauncher.h"
#include "library/librarylauncher.h"
#include "platform/dialogmemory.h"
#include "printing/printlauncher.h"
#include "shell/appcontext.h"
#include "shell/startwindow.h"
#include "speech/speaker.h"
#include "study/reviewlauncher.h"
#include "study/statisticslauncher.h"
#include "viewer/viewerlauncher.h"

class Platform;
class QSessionManager;

// The program: the one card set, the shared settings, the start window's dialog memory
// and the main windows wired to the start window, on the desktop it is given. Making
// it shows nothing and asks nothing; startUp() runs the start-up sequence, and show()
// then brings up the start window.
class Program {
public:
    // Before the QApplication is made.
    static void prepareApplication();
    // Right after it is made.
    static void configureApplication();
    // The program's name and version, for a run without windows too.
    static void nameApplication();

    explicit Program(Platform& platform);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start-up sequence, in its order: the default card set, the settings file, the
    // About box, the random source seeded from the clock, and the viewing options put in
    // range with the options dialog built hidden to match them. Then, when setFile is
    // given, the set is loaded from it as Load Set loads one: a file that cannot be read
    // is told in a message, and the program goes on with the new set.
    void startUp(const QString& setFile = QString());
    void show();

    // The desktop ends the session: the editor's unsaved cards are asked about when the
    // user may be asked (mayAsk). Returns whether the session may end.
    bool settleForSessionEnd(bool mayAsk);

    AppContext& context() { return m_app; }
    CardSet& cards() { return m_cards; }
    Settings& settings() { return m_settings; }
    StartWindow& startWindow() { return m_startWindow; }
    EditorLauncher& editorLauncher() { return m_editor; }
    ViewerLauncher& viewerLauncher() { return m_viewer; }
    PrintLauncher& printLauncher() { return m_printing; }
    ReviewLauncher& reviewLauncher() { return m_review; }
    LibraryLauncher& libraryLauncher() { return m_library; }
    Speaker& speaker() { return m_speaker; }
    StatisticsLauncher& statisticsLauncher() { return m_statistics; }

private:
    StartWindow::Openers openers();
    void openLibrary(QWidget* startWindow);
    // Answers the desktop's request to save before the session ends.
    void commitData(QSessionManager& manager);

    Platform& m_platform;
    CardSet m_cards;
    Settings m_settings;
    DialogMemory m_sharedDialog;
    Speaker m_speaker;
    AppContext m_app;
    ViewerLauncher m_viewer;
    PrintLauncher m_printing;
    EditorLauncher m_editor;
    ReviewLauncher m_review;
    LibraryLauncher m_library;
    StatisticsLauncher m_statistics;
    StartWindow m_startWindow;
};
