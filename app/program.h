#pragma once

#include "core/settings.h"
#include "editor/editorlauncher.h"
#include "platform/commondialog.h"
#include "platform/qtplatform.h"
#include "printing/printlauncher.h"
#include "shell/appcontext.h"
#include "viewer/viewerlauncher.h"

#include <memory>

struct CardSet;
class frmStart;

// The program on the desktop: the one card set, the shared settings, the desktop's
// dialogs and printer, and the main windows wired to the start window. Making it runs
// the start-up sequence, About box included; show() then brings up the start window.
class Program {
public:
    // Before the QApplication is made.
    static void prepareApplication();
    // Right after it is made.
    static void configureApplication();

    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void show();

    QtPlatform& platform() { return m_platform; }
    frmStart& startWindow() { return *m_startWindow; }

private:
    std::unique_ptr<CardSet> m_cards;
    Settings m_settings;
    QtPlatform m_platform;
    CommonDialog m_startDialog; // the start window's, shared by the font and print dialogs
    AppContext m_app;
    ViewerLauncher m_viewer;
    PrintLauncher m_printing;
    EditorLauncher m_editor;
    std::unique_ptr<frmStart> m_startWindow;
};
