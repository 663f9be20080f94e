// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/pdfexport.h"
#include "study/memoryscheduler.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

class QCommandLineParser;

// What the program is asked to do by its arguments, read before any application object
// exists: the PDF export must choose its platform before one is made, and the help,
// the version and the usage need no display at all.
//
//   mnemocards [FILE]                start with the set in FILE, if given
//   mnemocards --help | --version
//   mnemocards --print-pdf OUT.pdf [--side front|back|both] [--outline borders|corners|none]
//              [--from N] [--to M] [--font FACE] [--paper a4|letter]
//              [--stock three|index-5x3|index-6x4|business|business-a4] [--back-offset X,Y]
//              SET.crd | --alignment-sheet
//   mnemocards --due SET [SET | FOLDER]...
//   mnemocards --evaluate LOG.csv [--retention R] [--parameters W0,…,W20]
//   mnemocards --optimize LOG.csv
//   mnemocards --import-anki PACKAGE [--into FOLDER]
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action {
        Start,
        ShowHelp,
        ShowVersion,
        ExportPdf,
        ShowDue,
        Evaluate,
        ImportAnki,
        Optimize,
        Refuse
    };

    // arguments as main() is given them, the program's own name first.
    static CommandLine parse(const QStringList& arguments);
    static QStringList arguments(int argc, char* argv[]);

    Action action() const { return m_action; }
    // Start: the set to load at start-up; empty for none.
    const QString& setFile() const { return m_setFile; }
    // ExportPdf: what to write.
    const PdfExportRequest& pdfExport() const { return m_pdf; }
    // ShowDue: the first card set; Evaluate and Optimize: the review log.
    const QString& studyFile() const { return m_studyFile; }
    // ShowDue: every card set and folder given, the first one first.
    const QStringList& studyFiles() const { return m_studyFiles; }
    // ImportAnki: the package, and the folder the sets go into (empty: the default).
    const QString& ankiPackage() const { return m_ankiPackage; }
    const QString& importFolder() const { return m_importFolder; }
    // Evaluate: the retention the intervals are told at, 0.70 to 0.97.
    double retention() const { return m_retention; }
    // Evaluate: the scheduler's parameters; the published defaults unless given.
    const MemoryScheduler::Parameters& parameters() const { return m_parameters; }
    // Refuse: what is wrong with the arguments.
    const QString& error() const { return m_error; }

    // ShowHelp, ShowVersion and Refuse: prints the help or the version on the output, or
    // the error and where to read the help on the error stream, and returns the exit
    // status.
    int answer(std::FILE* output = stdout, std::FILE* errors = stderr) const;

    static QString helpText();
    static QString versionText(); // "Mnemo Cards 1.4"
    // "Try 'mnemocards --help' for more information."
    static QString tryHelpText();

private:
    void refuse(const QString& why);
    void readPdfOptions(const QCommandLineParser& parser);
    void readStudyOptions(const QCommandLineParser& parser);
    void readImportOptions(const QCommandLineParser& parser);
    void readOptimizeOptions(const QCommandLineParser& parser);

    Action m_action = Action::Start;
    QString m_setFile;
    PdfExportRequest m_pdf;
    QString m_studyFile;
    QStringList m_studyFiles;
    double m_retention = 0.9;
    QString m_ankiPackage;
    QString m_importFolder;
    MemoryScheduler::Parameters m_parameters = MemoryScheduler::DefaultParameters;
    QString m_error;
};
