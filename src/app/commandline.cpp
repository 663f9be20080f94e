// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "shell/programinfo.h"
#include "study/parameterstext.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const QString ProgramName = QStringLiteral("mnemocards");

// The options that only the PDF export takes, after --print-pdf itself.
const QStringList PdfOptionNames{"side",  "outline",     "from",           "to", "font", "paper",
                                 "stock", "back-offset", "alignment-sheet"};

// The parser of every run, so that --help shows each option.
void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "CommandLine",
            "Edit, drill and print sets of two-sided study cards.\n"
            "With FILE, the card set in FILE is loaded at start-up. With --print-pdf,\n"
            "the cards of FILE are written to OUT.pdf as printed sheets, with no\n"
            "window.") +
        QStringLiteral("\n\n") +
        QCoreApplication::translate(
            "CommandLine", "The Speech menu of the viewer and the review window reads cards aloud\n"
                           "through speech-dispatcher. Install it with voices in many languages:\n"
                           "  sudo apt-get install speech-dispatcher-espeak-ng "
                           "qt6-speech-speechd-plugin"));
    parser.addOptions({
        {{"h", "help"}, QCoreApplication::translate("CommandLine", "Show this help and exit.")},
        {{"v", "version"},
         QCoreApplication::translate("CommandLine", "Show the version and exit.")},
        {"print-pdf",
         QCoreApplication::translate("CommandLine",
                                     "Write the sheets of the card set to the PDF file OUT.pdf."),
         QStringLiteral("OUT.pdf")},
        {"side",
         QCoreApplication::translate(
             "CommandLine", "The face printed: front (default), back, or both: a page of fronts "
                            "and a page of their backs for each sheet, for long-side two-sided "
                            "printing."),
         QStringLiteral("front|back|both")},
        {"outline",
         QCoreApplication::translate("CommandLine",
                                     "The card outlines: borders (default), corners or none."),
         QStringLiteral("borders|corners|none")},
        {"from", QCoreApplication::translate("CommandLine", "The first card printed (default 1)."),
         QStringLiteral("N")},
        {"to",
         QCoreApplication::translate("CommandLine",
                                     "The last card printed (default the set's last)."),
         QStringLiteral("M")},
        {"font",
         QCoreApplication::translate("CommandLine",
                                     "The card font (default the one chosen in the program)."),
         QStringLiteral("FACE")},
        {"paper",
         QCoreApplication::translate("CommandLine",
                                     "The paper: a4 or letter (default the desktop's)."),
         QStringLiteral("a4|letter")},
        {"stock",
         QCoreApplication::translate(
             "CommandLine",
             "What the cards are printed on: three (default; three cards to a sheet of the "
             "paper), index-5x3 or index-6x4 (index cards, one to a page of their size), "
             "business (ten 3.5 x 2 in cards to a Letter sheet) or business-a4 (ten 85 x 55 mm "
             "cards to an A4 sheet)."),
         QStringLiteral("STOCK")},
        {"back-offset",
         QCoreApplication::translate(
             "CommandLine", "Move every back X mm right and Y mm down as seen on the back, "
                            "each from -10 to 10 in steps of 0.1 (default 0,0)."),
         QStringLiteral("X,Y")},
        {"alignment-sheet",
         QCoreApplication::translate("CommandLine",
                                     "Write the alignment sheet, which measures how far the "
                                     "backs miss their fronts, instead of a card set.")},
    });
    parser.addOptions({
        {"due",
         QCoreApplication::translate("CommandLine",
                                     "Print how many cards of the card set SET are due, new and "
                                     "learned, and exit. More card sets and folders may follow: "
                                     "a line for each set, then their total."),
         QStringLiteral("SET")},
        {"evaluate",
         QCoreApplication::translate(
             "CommandLine", "Print how well the scheduler predicts the reviews of the review "
                            "log LOG.csv (columns card_id, review_rating, review_time, "
                            "review_duration), and exit."),
         QStringLiteral("LOG.csv")},
        {"retention",
         QCoreApplication::translate("CommandLine",
                                     "With --evaluate: the desired retention at which the "
                                     "cards' mean next interval is told, 0.70 to 0.97 "
                                     "(default 0.90)."),
         QStringLiteral("R")},
        {"parameters",
         QCoreApplication::translate("CommandLine",
                                     "With --evaluate: the scheduler's 21 parameters, separated "
                                     "by commas (default: the published defaults)."),
         QStringLiteral("W0,...,W20")},
        {"optimize",
         QCoreApplication::translate(
             "CommandLine", "Fit the scheduler's 21 parameters to the review log LOG.csv, print "
                            "them on one line, then the log loss and RMSE of the defaults and of "
                            "the fit on that log, and exit."),
         QStringLiteral("LOG.csv")},
    });
    parser.addOptions({
        {"import-anki",
         QCoreApplication::translate(
             "CommandLine", "Import the Anki package PACKAGE (.apkg or .colpkg): a card set for "
                            "each deck, 200 cards a file, and its reviews into the review "
                            "history; print what was written, and exit."),
         QStringLiteral("PACKAGE")},
        {"into",
         QCoreApplication::translate(
             "CommandLine", "With --import-anki: the folder the card sets are written "
                            "into (default the library's first folder, or the current folder)."),
         QStringLiteral("FOLDER")},
    });
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine", "The card set to load, or with --print-pdf the "
                                                   "set to print (SET.crd)."),
        QStringLiteral("[FILE]"));
}

// Qt's own options, which QApplication takes from the same arguments: a desktop that
// restores its session starts the program again with -session, and -platform or -style
// are how Qt programs are run in another way. They are read past, not refused.
const QStringList QtValueOptions{
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry",
    "qwindowicon", "qwindowtitle",       "title",         "session", "display",         "name",
    "style",       "stylesheet"};
const QStringList QtFlagOptions{"reverse", "widgetcount", "nograb", "dograb", "sync"};

void acceptQtOptions(QCommandLineParser& parser) {
    // Qt's options are single words after one dash, as -h and -v are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name : QtValueOptions) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : QtFlagOptions) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A card number of --from or --to: 1 or more.
std::optional<int> cardNumber(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1)
        return std::nullopt;
    return number;
}

} // namespace

QStringList CommandLine::arguments(int argc, char* argv[]) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine line;
    QCommandLineParser parser;
    describeOptions(parser);
    acceptQtOptions(parser);
    if (!parser.parse(arguments)) {
        line.refuse(parser.errorText());
        return line;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        line.m_action = Action::ShowHelp;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.m_action = Action::ShowVersion;
        return line;
    }
    const QStringList files = parser.positionalArguments();
    // --due counts the sets of every file and folder it is given.
    if (parser.isSet(QStringLiteral("due")) && !parser.isSet(QStringLiteral("evaluate")) &&
        !parser.isSet(QStringLiteral("import-anki"))) {
        line.m_studyFiles = files;
        line.readStudyOptions(parser);
        return line;
    }
    if (files.size() > 1) {
        line.refuse(tr("One card set only, not %1: %2.")
                        .arg(files.size())
                        .arg(files.join(QStringLiteral(", "))));
        return line;
    }
    line.m_setFile = files.value(0);
    if (parser.isSet(QStringLiteral("import-anki"))) {
        line.readImportOptions(parser);
        return line;
    }
    if (parser.isSet(QStringLiteral("into"))) {
        line.refuse(tr("--into is an option of --import-anki."));
        return line;
    }
    if (parser.isSet(QStringLiteral("due")) || parser.isSet(QStringLiteral("evaluate")) ||
        parser.isSet(QStringLiteral("optimize"))) {
        line.readStudyOptions(parser);
        return line;
    }
    for (const char* name : {"retention", "parameters"}) {
        if (parser.isSet(QLatin1String(name))) {
            line.refuse(tr("--%1 is an option of --evaluate.").arg(QLatin1String(name)));
            return line;
        }
    }
    if (parser.isSet(QStringLiteral("print-pdf"))) {
        line.m_action = Action::ExportPdf;
        line.readPdfOptions(parser);
        return line;
    }
    for (const QString& name : PdfOptionNames) {
        if (parser.isSet(name)) {
            line.refuse(tr("--%1 is an option of --print-pdf.").arg(name));
            return line;
        }
    }
    return line;
}

void CommandLine::readPdfOptions(const QCommandLineParser& parser) {
    m_pdf.output = parser.value(QStringLiteral("print-pdf"));
    m_pdf.setFile = m_setFile;
    if (m_pdf.output.isEmpty())
        return refuse(tr("--print-pdf needs the name of the PDF file."));
    m_pdf.alignmentSheet = parser.isSet(QStringLiteral("alignment-sheet"));
    if (m_pdf.alignmentSheet) {
        if (!m_pdf.setFile.isEmpty())
            return refuse(
                tr("--alignment-sheet prints no card set: leave out %1.").arg(m_pdf.setFile));
        for (const char* name : {"from", "to"}) {
            if (parser.isSet(QLatin1String(name)))
                return refuse(tr("--%1 is an option of a card set, not of --alignment-sheet.")
                                  .arg(QLatin1String(name)));
        }
    } else if (m_pdf.setFile.isEmpty()) {
        return refuse(tr("--print-pdf needs the card set to print."));
    }

    const QString side = parser.value(QStringLiteral("side"));
    if (side == QLatin1String("back"))
        m_pdf.faces = PrintedFaces::Back;
    else if (side == QLatin1String("both"))
        m_pdf.faces = PrintedFaces::Both;
    else if (parser.isSet(QStringLiteral("side")) && side != QLatin1String("front"))
        return refuse(tr("--side takes front, back or both, not '%1'.").arg(side));

    const QString outline = parser.value(QStringLiteral("outline"));
    if (outline == QLatin1String("corners"))
        m_pdf.outline = OutlineStyle::CornersOnly;
    else if (outline == QLatin1String("none"))
        m_pdf.outline = OutlineStyle::NoOutlines;
    else if (parser.isSet(QStringLiteral("outline")) && outline != QLatin1String("borders"))
        return refuse(tr("--outline takes borders, corners or none, not '%1'.").arg(outline));

    for (const char* name : {"from", "to"}) {
        const QString option = QLatin1String(name);
        if (!parser.isSet(option))
            continue;
        const std::optional<int> number = cardNumber(parser.value(option));
        if (!number)
            return refuse(tr("--%1 takes a card number from 1 on, not '%2'.")
                              .arg(option, parser.value(option)));
        if (option == QLatin1String("from"))
            m_pdf.first = *number;
        else
            m_pdf.last = number;
    }
    if (m_pdf.last && m_pdf.first > *m_pdf.last)
        return refuse(tr("--from %1 comes after --to %2.").arg(m_pdf.first).arg(*m_pdf.last));

    if (parser.isSet(QStringLiteral("font")))
        m_pdf.cardFont = parser.value(QStringLiteral("font"));

    const QString paper = parser.value(QStringLiteral("paper")).toLower();
    if (paper == QLatin1String("a4"))
        m_pdf.paper = QPageSize::A4;
    else if (paper == QLatin1String("letter"))
        m_pdf.paper = QPageSize::Letter;
    else if (parser.isSet(QStringLiteral("paper")))
        return refuse(
            tr("--paper takes a4 or letter, not '%1'.").arg(parser.value(QStringLiteral("paper"))));

    if (parser.isSet(QStringLiteral("stock"))) {
        const QString name = parser.value(QStringLiteral("stock"));
        const std::optional<CardStock> stock = stockNamed(name.toLower());
        if (!stock)
            return refuse(tr("--stock takes three, index-5x3, index-6x4, business or "
                             "business-a4, not '%1'.")
                              .arg(name));
        m_pdf.stock = *stock;
        // The paper is the stock's own; the sheet of three alone is cut from any paper.
        if (stockLayout(*stock).paper && m_pdf.paper)
            return refuse(tr("--stock %1 is printed on its own paper; --paper goes with "
                             "--stock three.")
                              .arg(stockName(*stock)));
    }

    if (parser.isSet(QStringLiteral("back-offset"))) {
        const QString offset = parser.value(QStringLiteral("back-offset"));
        const std::optional<BackOffset> read = BackOffset::fromText(offset);
        if (!read)
            return refuse(tr("--back-offset takes two numbers from -10 to 10 in steps of 0.1, "
                             "separated by a comma, as 1.5,-2; not '%1'.")
                              .arg(offset));
        m_pdf.backOffset = *read;
    }
}

void CommandLine::readStudyOptions(const QCommandLineParser& parser) {
    const bool due = parser.isSet(QStringLiteral("due"));
    if (due && parser.isSet(QStringLiteral("evaluate")))
        return refuse(tr("--due and --evaluate cannot be given together."));
    if (parser.isSet(QStringLiteral("optimize"))) {
        if (due || parser.isSet(QStringLiteral("evaluate")))
            return refuse(tr("--optimize cannot be given with --due or --evaluate."));
        return readOptimizeOptions(parser);
    }
    if (parser.isSet(QStringLiteral("print-pdf")) || (!due && !m_setFile.isEmpty()))
        return refuse(due ? tr("--due takes card sets and folders, and nothing else.")
                          : tr("--evaluate takes one review log and nothing else."));
    for (const QString& name : PdfOptionNames) {
        if (parser.isSet(name))
            return refuse(tr("--%1 is an option of --print-pdf.").arg(name));
    }
    m_studyFile = parser.value(due ? QStringLiteral("due") : QStringLiteral("evaluate"));
    if (due)
        m_studyFiles.prepend(m_studyFile);
    if (m_studyFile.isEmpty())
        return refuse(due ? tr("--due needs the card set.")
                          : tr("--evaluate needs the review log."));
    m_action = due ? Action::ShowDue : Action::Evaluate;
    if (parser.isSet(QStringLiteral("parameters"))) {
        if (due)
            return refuse(tr("--parameters is an option of --evaluate."));
        const QString text = parser.value(QStringLiteral("parameters"));
        const std::optional<MemoryScheduler::Parameters> read = parseParameters(text);
        if (!read)
            return refuse(tr("--parameters takes the scheduler's 21 parameters separated by "
                             "commas, each within the bounds a fit keeps it in; not '%1'.")
                              .arg(text));
        m_parameters = *read;
    }
    if (!parser.isSet(QStringLiteral("retention")))
        return;
    if (due)
        return refuse(tr("--retention is an option of --evaluate."));
    // 0.9 or 90, as the learner thinks of it.
    const QString text = parser.value(QStringLiteral("retention"));
    bool ok = false;
    double retention = text.toDouble(&ok);
    if (ok && retention > 1)
        retention /= 100;
    if (!ok || retention < 0.695 || retention > 0.975)
        return refuse(tr("--retention takes 0.70 to 0.97, not '%1'.").arg(text));
    m_retention = retention;
}

void CommandLine::readImportOptions(const QCommandLineParser& parser) {
    if (!m_setFile.isEmpty())
        return refuse(tr("--import-anki takes one package and nothing else."));
    for (const char* name :
         {"print-pdf", "due", "evaluate", "retention", "optimize", "parameters"}) {
        if (parser.isSet(QLatin1String(name)))
            return refuse(tr("--import-anki cannot be given with --%1.").arg(QLatin1String(name)));
    }
    for (const QString& name : PdfOptionNames) {
        if (parser.isSet(name))
            return refuse(tr("--%1 is an option of --print-pdf.").arg(name));
    }
    m_ankiPackage = parser.value(QStringLiteral("import-anki"));
    if (m_ankiPackage.isEmpty())
        return refuse(tr("--import-anki needs the package."));
    m_importFolder = parser.value(QStringLiteral("into"));
    if (parser.isSet(QStringLiteral("into")) && m_importFolder.isEmpty())
        return refuse(tr("--into needs the folder."));
    m_action = Action::ImportAnki;
}

void CommandLine::readOptimizeOptions(const QCommandLineParser& parser) {
    if (parser.isSet(QStringLiteral("print-pdf")) || !m_setFile.isEmpty())
        return refuse(tr("--optimize takes one review log and nothing else."));
    for (const QString& name : PdfOptionNames) {
        if (parser.isSet(name))
            return refuse(tr("--%1 is an option of --print-pdf.").arg(name));
    }
    for (const char* name : {"retention", "parameters"}) {
        if (parser.isSet(QLatin1String(name)))
            return refuse(tr("--%1 is an option of --evaluate.").arg(QLatin1String(name)));
    }
    m_studyFile = parser.value(QStringLiteral("optimize"));
    if (m_studyFile.isEmpty())
        return refuse(tr("--optimize needs the review log."));
    m_action = Action::Optimize;
}

void CommandLine::refuse(const QString& why) {
    m_action = Action::Refuse;
    m_error = why;
}

QString CommandLine::helpText() {
    QCommandLineParser parser;
    describeOptions(parser);
    // Read before any application object, the parser does not know the program's name.
    return parser.helpText().replace(QStringLiteral("<executable_name>"), ProgramName);
}

QString CommandLine::tryHelpText() {
    return tr("Try '%1 --help' for more information.").arg(ProgramName);
}

QString CommandLine::versionText() {
    return tr("Mnemo Cards %1").arg(QLatin1String(ProgramInfo::Version));
}

int CommandLine::answer(std::FILE* output, std::FILE* errors) const {
    switch (m_action) {
    case Action::ShowHelp:
        std::fputs(helpText().toLocal8Bit().constData(), output);
        return ExitSuccess;
    case Action::ShowVersion:
        std::fprintf(output, "%s\n", versionText().toLocal8Bit().constData());
        return ExitSuccess;
    case Action::Refuse:
        // The reason stays in sight, with where to read more, as other command-line
        // tools do: the whole help would scroll it away.
        std::fprintf(errors, "%s: %s\n%s\n", ProgramName.toLocal8Bit().constData(),
                     m_error.toLocal8Bit().constData(), tryHelpText().toLocal8Bit().constData());
        return ExitBadArguments;
    case Action::Start:
    case Action::ExportPdf:
    case Action::ShowDue:
    case Action::Evaluate:
    case Action::ImportAnki:
    case Action::Optimize:
        break;
    }
    return ExitSuccess;
}
