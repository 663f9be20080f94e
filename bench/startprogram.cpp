// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's side of the start-up benchmark: what main() does, with the same
// ScriptedRun as the floor program answering the About box and clicking Exit. Exit
// writes the settings file, as it does for the user.

#include "app/program.h"
#include "platform/qtplatform.h"
#include "scriptedrun.h"
#include "shell/programtranslations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    Program::prepareApplication();
    QApplication application(argc, argv);
    ScriptedRun run;
    application.installEventFilter(&run);
    Program::configureApplication();
    ProgramTranslations translations;
    translations.install();
    QtPlatform desktop;
    Program program(desktop);
    program.startUp();
    program.show();
    return QApplication::exec();
}
