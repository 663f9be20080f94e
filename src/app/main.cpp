// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/pdfexport.h"
#include "app/program.h"
#include "core/import/ankiimportcommand.h"
#include "library/duecommand.h"
#include "platform/consoleplatform.h"
#include "platform/qtplatform.h"
#include "shell/programtranslations.h"
#include "study/studycommands.h"
#include "study/studysettings.h"

#include <QApplication>
#include <QDateTime>

namespace {

// No window and no display: the offscreen platform is chosen before the application
// object exists, whatever the environment asks for, and no desktop theme is loaded
// (some end the program when there is no display).
// The application is given the program's name alone, so that no -platform among the
// arguments can ask for a display either.
int runPdfExport(char* programName, const PdfExportRequest& request) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QGuiApplication application(argc, argv);
    Program::nameApplication();
    ProgramTranslations translations;
    translations.install();
    ConsolePlatform console;
    return exportPdf(console, request);
}

// The study mode's answers need neither a display nor the desktop: the application
// gives the folders of the settings and the review history their names.
int runStudyCommand(char* programName, const CommandLine& command) {
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QCoreApplication application(argc, argv);
    Program::nameApplication();
    ProgramTranslations translations;
    translations.install();
    if (command.action() == CommandLine::Action::ImportAnki)
        return AnkiImportCommand::run(command.ankiPackage(), command.importFolder(),
                                      reviewLogPath());
    if (command.action() == CommandLine::Action::ShowDue)
        return printDueCountsOf(command.studyFiles(), reviewLogPath(),
                                QDateTime::currentMSecsSinceEpoch());
    if (command.action() == CommandLine::Action::Optimize)
        return printOptimization(command.studyFile());
    return printEvaluation(command.studyFile(), command.retention(), command.parameters());
}

// The help, the version or what is wrong with the arguments, in the user's language:
// the arguments are read again once the translations are in, with an application
// object that needs no display. It is given the program's name alone, which the usage
// line shows.
int answerInTheUsersLanguage(int argc, char* argv[]) {
    int applicationArgc = 1;
    char programName[] = "mnemocards";
    char* applicationArgv[] = {programName, nullptr};
    QCoreApplication application(applicationArgc, applicationArgv);
    ProgramTranslations translations;
    translations.install();
    return CommandLine::parse(CommandLine::arguments(argc, argv)).answer();
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine command = CommandLine::parse(CommandLine::arguments(argc, argv));
    switch (command.action()) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
    case CommandLine::Action::Refuse:
        return answerInTheUsersLanguage(argc, argv);
    case CommandLine::Action::ExportPdf:
        return runPdfExport(argv[0], command.pdfExport());
    case CommandLine::Action::ShowDue:
    case CommandLine::Action::Evaluate:
    case CommandLine::Action::ImportAnki:
    case CommandLine::Action::Optimize:
        return runStudyCommand(argv[0], command);
    case CommandLine::Action::Start:
        break;
    }

    Program::prepareApplication();
    QApplication application(argc, argv);
    Program::configureApplication();
    ProgramTranslations translations;
    translations.install();
    QtPlatform desktop;
    Program program(desktop);
    program.startUp(command.setFile());
    program.show();
    return QApplication::exec();
}
