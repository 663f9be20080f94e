// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "core/files/cardsetfile.h"
#include "core/files/settingsfile.h"
#include "shell/programtranslations.h"
#include "tests/core/ankifixtures.h"
#include "tests/printing/pdfcontent.h"
#include "tests/support/finishedrun.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/otherprogramsfile.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

// Seven cards "front i" / "back i"; no word that a font could join into a ligature.
CardSet sevenCards() {
    CardSet set;
    newCardSet(set);
    set.header().setFront(QStringLiteral("English"));
    set.header().setBack(QStringLiteral("German"));
    // Cards are numbered from 1, as --from and --to count them, and each text carries its card's
    // number: set[3] holds "front 3" and "back 3". A page's texts therefore tell which cards were
    // printed on it.
    for (int i = 1; i <= 7; ++i) {
        set[i].setFront(QStringLiteral("front %1").arg(i));
        set[i].setBack(QStringLiteral("back %1").arg(i));
    }
    // This count is what the program reports for a card out of range: "it holds 7 cards".
    set.setCount(7);
    return set;
}

// Both ends are included: fronts(4, 6) gives "front 4", "front 5" and "front 6", fronts(7, 7) a
// single text, and a from greater than to an empty list. The wording has to match sevenCards(),
// since the tests compare these lists with the texts read back from a PDF.
QStringList fronts(int from, int to) {
    QStringList texts;
    for (int i = from; i <= to; ++i)
        texts << QStringLiteral("front %1").arg(i);
    return texts;
}

// Counts as fronts() does. otherProgramsFilesPrint() also expects these texts from the decks it
// writes as other programs' files, not just from sevenCards().
QStringList backs(int from, int to) {
    QStringList texts;
    for (int i = from; i <= to; ++i)
        texts << QStringLiteral("back %1").arg(i);
    return texts;
}

using Run = FinishedRun;

// Mnemo Cards started as a user starts it in a terminal with no display: no X server,
// no Wayland, no platform chosen; its home and settings in a temporary folder, and no
// print server.
class Terminal {
public:
    // Both members are declared at the end of the class, yet they are initialised before this body
    // runs: the folder exists by now, and the environment is a copy of the test's own, which the
    // lines below cut down and then fill in.
    Terminal() {
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // The runtime folder has to be the owner's alone. Qt warns on the error output about other
        // permissions, and tests such as versionAndHelp() compare that output with an empty
        // string.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Made before any run, so that a test can put a settings file here without the program
        // having been started first.
        QDir().mkpath(configFolder());
        // The locale of whoever runs the tests would otherwise decide the language of the messages
        // and the default paper. A test that needs one of these variables puts it back into the
        // environment before it calls run().
        for (const char* name :
             {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL",
              "LC_MEASUREMENT", "LANG", "LANGUAGE", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        // Whatever the program keeps below the home folder ends up in the temporary one;
        // importsAnAnkiPackage() looks for the review history there.
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // A path makes CUPS look for a local socket, and nothing here creates one by this name, so
        // the result does not depend on the printers of the machine.
        environment.insert(QStringLiteral("CUPS_SERVER"),
                           dir.filePath(QStringLiteral("runtime/no-print-server.sock")));
    }

    // Joins names only and creates nothing, so it serves as well for files that must be missing,
    // such as "missing.crd".
    QString path(const QString& name) const { return dir.filePath(name); }
    // Has to stay "mnemocards" below the folder given as XDG_CONFIG_HOME above. If the two part,
    // the program no longer sees the settings that a test writes here.
    QString configFolder() const { return dir.filePath(QStringLiteral("config/mnemocards")); }

    // A failed write gives a warning and the path all the same, because a QVERIFY cannot end the
    // calling test from in here. The test then fails at its first check of the run, with the
    // warning above it in the log.
    QString writeSet(const QString& name, const CardSet& set) const {
        QString file = path(name);
        const FileResult result = writeCardSetFile(file, set);
        if (!result.ok)
            qWarning("%s", qPrintable(result.error));
        return file;
    }

    // limitBytes > 0: every file the program writes stops at that size, as on a full disk.
    Run run(const QStringList& arguments, qint64 limitBytes = 0) const {
        QProcess process;
        process.setProcessEnvironment(environment);
        // Relative names in the arguments, such as "set.crd" or "out.pdf", mean files in the
        // temporary folder, and an import without --into puts its sets there.
        process.setWorkingDirectory(dir.path());
        if (limitBytes > 0) {
            // The modifier runs in the child after the fork and before the program is loaded, so
            // the limit binds the program and not the test itself.
            process.setChildProcessModifier([limitBytes]() {
                // By default this signal ends a process that writes past the limit. An ignored
                // signal stays ignored when the program is loaded, so the write fails with an
                // error instead, and the program has the chance to report it and clean up.
                std::signal(SIGXFSZ, SIG_IGN);
                // The soft and the hard limit are the same. The limit holds for each file by
                // itself and not for their sum, and it covers a temporary file as well as the
                // final one.
                const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        return runToTheEnd(process, QStringLiteral(MNEMOCARDS_EXECUTABLE), arguments);
    }

    // The names in the folder, but for the program's own folders.
    QStringList files() const {
        // System brings in FIFOs and dangling links, Hidden a temporary file whose name begins
        // with a dot, so leftovers of a failed export show up. Folders are not listed: a test that
        // cares about one has to ask for it separately.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
        // A plain comparison of the characters, whatever order the folder listing uses. Expected
        // lists have to be in the same order, as "seven.crd" before "seven.pdf".
        names.sort();
        return names;
    }

    // The folder and everything in it go when the Terminal does, so a test has to read its results
    // while the Terminal is still in scope.
    QTemporaryDir dir;
    // Open to the tests, which add variables after the constructor has removed them. Each run()
    // hands over the state of that moment, so a change counts from the next run on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

// The English wording, which holds because the constructor of Terminal removes the language
// variables. It serves two ways: the help has to begin with it, and the error output of a failure
// must not contain it.
QString usageLine() {
    return QStringLiteral("Usage: mnemocards [options] [FILE]");
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls these slots in the order of their declaration. A slot ending in _data fills
    // the table for the test of the same name, which then runs once for each row; the names have
    // to match exactly.
    void versionAndHelp_data();
    void versionAndHelp();
    void setFileForTheStartUp_data();
    void setFileForTheStartUp();
    void badArgumentsPointToTheHelp_data();
    void badArgumentsPointToTheHelp();
    void bothSidesOfSevenCards();
    void otherProgramsFilesPrint_data();
    void otherProgramsFilesPrint();
    void pdfOptions_data();
    void pdfOptions();
    void cardFontOfTheSettingsFile();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void fullDiskKeepsTheOldPdf();
    void filesOfNoTextAreRefused_data();
    void filesOfNoTextAreRefused();
    void outputThatIsNoPdfIsKept_data();
    void outputThatIsNoPdfIsKept();
    void pdfOrEmptyOutputIsReplaced_data();
    void pdfOrEmptyOutputIsReplaced();
    void textsGoThroughTranslation_data();
    void textsGoThroughTranslation();
    void speaksTheUsersLanguage_data();
    void speaksTheUsersLanguage();
    void backOffsetMovesEveryBack_data();
    void backOffsetMovesEveryBack();
    void alignmentSheetInsteadOfASet();
    void importsAnAnkiPackage();
};

void TestCommandLine::versionAndHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QStringList>("holds");

    const QStringList version{"Mnemo Cards 1.4\n"};
    QTest::newRow("--version") << QStringList{"--version"} << "Mnemo Cards 1.4\n" << version;
    QTest::newRow("-v") << QStringList{"-v"} << "Mnemo Cards 1.4\n" << version;
    // Pieces that the help has to contain somewhere, in any order; wording and layout around them
    // may change without touching this test.
    const QStringList help{"--help",
                           "--version",
                           "--print-pdf <OUT.pdf>",
                           "front|back|both",
                           "borders|corners|none",
                           "--from <N>",
                           "--to <M>",
                           "--font <FACE>",
                           "a4|letter",
                           "FILE"};
    QTest::newRow("--help") << QStringList{"--help"} << usageLine() << help;
    // Help wins over the file: set.crd does not exist in this test, and the run still ends with 0.
    QTest::newRow("-h with a file") << QStringList{"-h", "set.crd"} << usageLine() << help;
}

void TestCommandLine::versionAndHelp() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    QFETCH(QStringList, holds);

    Terminal terminal;
    const Run run = terminal.run(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.output.startsWith(begins), qPrintable(run.output));
    for (const QString& text : holds)
        QVERIFY2(run.output.contains(text), qPrintable(text));
    // Nothing may appear here, not even a warning of Qt, which would spoil the output for a user
    // who asked for one line.
    QCOMPARE(run.errors, QString());
    // Only the version line, exactly.
    if (begins.startsWith(QStringLiteral("Mnemo")))
        QCOMPARE(run.output, begins);
}

void TestCommandLine::setFileForTheStartUp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("setFile");

    QTest::newRow("nothing") << QStringList{} << QString();
    QTest::newRow("a file") << QStringList{"/tmp/Spanish words.crd"} << "/tmp/Spanish words.crd";
    // After "--" each argument is a file name, so this one opens a file called "--help" and does
    // not print the help.
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "--help"} << "--help";
    // Qt's own options are QApplication's: a desktop restoring its session starts the
    // program again with -session.
    QTest::newRow("a session to restore")
        << QStringList{"-session", "10d3f2a_1", "set.crd"} << "set.crd";
    // "xcb" and "fusion" are values of the options before them. If the parser did not know these
    // options, it would refuse them, or take their values for card sets.
    QTest::newRow("Qt's platform, style and direction")
        << QStringList{"-platform", "xcb", "-style", "fusion", "-reverse"} << QString();
}

// What main() hands to the start-up; the start-up itself loads it (test_startwithfile).
void TestCommandLine::setFileForTheStartUp() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, setFile);

    // Parsed in the test's own process, with the program's name in front as in a real argument
    // list. No program is started, since the rows all lead to the action that would open the
    // window.
    const CommandLine line = CommandLine::parse(QStringList{"mnemocards"} + arguments);
    QCOMPARE(line.action(), CommandLine::Action::Start);
    QCOMPARE(line.setFile(), setFile);
}

void TestCommandLine::badArgumentsPointToTheHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Each message stands here without the "mnemocards: " in front and without the line about the
    // help after it; the test adds both.
    QTest::newRow("a second file")
        << QStringList{"one.crd", "two.crd"} << "One card set only, not 2: one.crd, two.crd.";
    QTest::newRow("an unknown option")
        << QStringList{"--colour", "set.crd"} << "Unknown option 'colour'.";
    QTest::newRow("a PDF option alone")
        << QStringList{"--side", "back", "set.crd"} << "--side is an option of --print-pdf.";
    QTest::newRow("paper alone") << QStringList{"--paper", "a4", "set.crd"}
                                 << "--paper is an option of --print-pdf.";
    // An empty value is not the same as a missing one: here the option has its value, "", and is
    // refused for it. The row "no PDF file name" has nothing at all after the option and gets
    // another message.
    QTest::newRow("an empty PDF file name") << QStringList{"--print-pdf", "", "set.crd"}
                                            << "--print-pdf needs the name of the PDF file.";
    QTest::newRow("an empty side") << QStringList{"--print-pdf", "out.pdf", "--side", "", "set.crd"}
                                   << "--side takes front, back or both, not ''.";
    QTest::newRow("an empty paper")
        << QStringList{"--print-pdf", "out.pdf", "--paper", "", "set.crd"}
        << "--paper takes a4 or letter, not ''.";
    QTest::newRow("no PDF file name")
        << QStringList{"set.crd", "--print-pdf"} << "Missing value after '--print-pdf'.";
    // out.pdf is taken as the value of --print-pdf, so no argument is left over to be the card
    // set.
    QTest::newRow("no set to print")
        << QStringList{"--print-pdf", "out.pdf"} << "--print-pdf needs the card set to print.";
    QTest::newRow("two sets to print") << QStringList{"--print-pdf", "out.pdf", "a.crd", "b.crd"}
                                       << "One card set only, not 2: a.crd, b.crd.";
    QTest::newRow("unknown side") << QStringList{"--print-pdf", "out.pdf", "--side", "top",
                                                 "set.crd"}
                                  << "--side takes front, back or both, not 'top'.";
    QTest::newRow("unknown outline")
        << QStringList{"--print-pdf", "out.pdf", "--outline", "dotted", "set.crd"}
        << "--outline takes borders, corners or none, not 'dotted'.";
    // The first number below the range, since cards count from 1.
    QTest::newRow("card 0") << QStringList{"--print-pdf", "out.pdf", "--from", "0", "set.crd"}
                            << "--from takes a card number from 1 on, not '0'.";
    QTest::newRow("no number") << QStringList{"--print-pdf", "out.pdf", "--to", "x", "set.crd"}
                               << "--to takes a card number from 1 on, not 'x'.";
    // Each number is fine by itself; the refusal comes from comparing the two. Equal numbers are a
    // range of one card and no error.
    QTest::newRow("range backwards")
        << QStringList{"--print-pdf", "out.pdf", "--from", "5", "--to", "3", "set.crd"}
        << "--from 5 comes after --to 3.";
    QTest::newRow("unknown paper")
        << QStringList{"--print-pdf", "out.pdf", "--paper", "a3", "set.crd"}
        << "--paper takes a4 or letter, not 'a3'.";
    QTest::newRow("unknown stock")
        << QStringList{"--print-pdf", "out.pdf", "--stock", "postcard", "set.crd"}
        << "--stock takes three, index-5x3, index-6x4, business or business-a4, not 'postcard'.";
    // The stock fixes the paper, so even a valid --paper is refused with it instead of being
    // ignored.
    QTest::newRow("a paper for a stock of its own paper")
        << QStringList{"--print-pdf", "out.pdf", "--stock", "business", "--paper", "a4", "set.crd"}
        << "--stock business is printed on its own paper; --paper goes with --stock three.";
    QTest::newRow("a stock alone")
        << QStringList{"--stock", "business", "set.crd"} << "--stock is an option of --print-pdf.";
    // One message for all faults of the offset; the %1 takes the value just as it was typed.
    const QString offsetRefused =
        "--back-offset takes two numbers from -10 to 10 in steps of 0.1, separated by a comma, "
        "as 1.5,-2; not '%1'.";
    // Each value breaks one rule: 1.25 is finer than a step of 0.1, 10.1 and -11 lie just outside
    // the range on one side each, "1" and "1,2,3" have the wrong count, "x" is no number, ";" is
    // no separator, and the last is empty.
    for (const char* offset : {"1.25,0", "10.1,0", "0,-11", "1", "1,2,3", "x,1", "1;2", ""})
        QTest::addRow("back offset '%s'", offset)
            << QStringList{"--print-pdf", "out.pdf", "--back-offset", offset, "set.crd"}
            << offsetRefused.arg(QLatin1String(offset));
    QTest::newRow("an alignment sheet with a set")
        << QStringList{"--print-pdf", "out.pdf", "--alignment-sheet", "set.crd"}
        << "--alignment-sheet prints no card set: leave out set.crd.";
    // The complaint is about --to although 2 would be a valid card number: a sheet without cards
    // has no range to choose from.
    QTest::newRow("an alignment sheet with a range")
        << QStringList{"--print-pdf", "out.pdf", "--alignment-sheet", "--to", "2"}
        << "--to is an option of a card set, not of --alignment-sheet.";
    QTest::newRow("an alignment sheet alone")
        << QStringList{"--alignment-sheet"} << "--alignment-sheet is an option of --print-pdf.";
    QTest::newRow("a folder to import into alone")
        << QStringList{"--into", "cards"} << "--into is an option of --import-anki.";
    QTest::newRow("an import with a set") << QStringList{"--import-anki", "a.apkg", "set.crd"}
                                          << "--import-anki takes one package and nothing else.";
    QTest::newRow("an import with the due cards")
        << QStringList{"--import-anki", "a.apkg", "--due", "set.crd"}
        << "--import-anki cannot be given with --due.";
    QTest::newRow("an import with a PDF option")
        << QStringList{"--import-anki", "a.apkg", "--side", "back"}
        << "--side is an option of --print-pdf.";
    QTest::newRow("an import without its package")
        << QStringList{"--import-anki", ""} << "--import-anki needs the package.";
    QTest::newRow("an import into no folder")
        << QStringList{"--import-anki", "a.apkg", "--into", ""} << "--into needs the folder.";
    // Found out only once the set is read.
    QTest::newRow("a card beyond the set")
        << QStringList{"--print-pdf", "out.pdf", "--to", "9", "set.crd"}
        << "There is no card 9 in set.crd: it holds 7 cards.";
    // The first number past the end of seven cards. The message names the card given with --from,
    // as there is no --to here.
    QTest::newRow("a first card beyond the set")
        << QStringList{"--print-pdf", "out.pdf", "--from", "8", "set.crd"}
        << "There is no card 8 in set.crd: it holds 7 cards.";
}

void TestCommandLine::badArgumentsPointToTheHelp() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    Terminal terminal;
    // Most rows are refused before any file is read. The set is needed by the rows with a card
    // beyond its end, whose message can be given only when the cards have been counted.
    terminal.writeSet(QStringLiteral("set.crd"), sevenCards());
    const Run run = terminal.run(arguments);
    // 2 stands for arguments that do not fit; a failure while the work is done gives 1, as in
    // failuresLeaveNoFile(). Scripts can tell the two apart.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.output, QString());
    // The reason stays in sight: where the arguments alone tell the fault, one line
    // after it says where the help is, and the help itself is not printed.
    if (message.startsWith(QStringLiteral("There is no card")))
        QCOMPARE(run.errors, QStringLiteral("mnemocards: %1\n").arg(message));
    else
        QCOMPARE(run.errors,
                 QStringLiteral("mnemocards: %1\nTry 'mnemocards --help' for more information.\n")
                     .arg(message));
    QVERIFY(!run.errors.contains(usageLine()));
    // The set is still the only file, so no refused command has left an out.pdf, whole or partial.
    QCOMPARE(terminal.files(), QStringList{"set.crd"});
}

void TestCommandLine::bothSidesOfSevenCards() {
    Terminal terminal;
    const QString set = terminal.writeSet(QStringLiteral("seven.crd"), sevenCards());
    const QString out = terminal.path(QStringLiteral("seven.pdf"));
    const Run run = terminal.run({"--print-pdf", out, "--side", "both", set});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(run.output, QString());

    const PdfContent pdf(out);
    // Three cards go on a sheet, so seven cards need sheets of 3, 3 and 1; with both sides that
    // makes 6 pages.
    QCOMPARE(pdf.pageCount(), 6);
    // Each page of fronts is followed at once by the page of its backs, the order a two-sided
    // printer needs to put them on the same sheet.
    QCOMPARE(pdf.pageTexts(), (QList<QStringList>{fronts(1, 3), backs(1, 3), fronts(4, 6),
                                                  backs(4, 6), fronts(7, 7), backs(7, 7)}));
    // Long side: each back sits in its front's slot.
    const auto strokes = pdf.strokes();
    // One border for each card on each side: 7 + 7.
    QCOMPARE(strokes.size(), 14);
    // Strokes are counted through all pages. The first page has 0 to 2 and its backs 3 to 5, so 3
    // is the back of card 1. Four full pages use up 0 to 11, which leaves 12 for the front of card
    // 7 and 13 for its back.
    QCOMPARE(strokes.at(3).rectangle, strokes.at(0).rectangle);
    QCOMPARE(strokes.at(13).rectangle, strokes.at(12).rectangle);
    QCOMPARE(terminal.files(), (QStringList{"seven.crd", "seven.pdf"}));
}

void TestCommandLine::otherProgramsFilesPrint_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a tab-separated word list") << "deck.txt";
    QTest::newRow("a vocabulary file") << "deck.kvtml";
}

void TestCommandLine::otherProgramsFilesPrint() {
    QFETCH(QString, name);
    Terminal terminal;
    const QString set = terminal.path(name);
    {
        // The braces around this end the life of the file object, which writes out its buffer and
        // closes the file before the program reads it.
        QFile file(set);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The ending of the name chooses the format of the content, so a new row needs an ending
        // that otherProgramsFile() knows. The check stops the test if there was nothing to write.
        QCOMPARE_GT(file.write(otherProgramsFile(QFileInfo(name).suffix(), 4)), 0);
    }
    const QString out = terminal.path(QStringLiteral("deck.pdf"));
    const Run run = terminal.run({"--print-pdf", out, "--side", "back", set});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // Four cards on sheets of three leave the last one alone on a second page.
    QCOMPARE(PdfContent(out).pageTexts(), (QList<QStringList>{backs(1, 3), backs(4, 4)}));
    // The other program's file is only read.
    QStringList files{"deck.pdf", name};
    // The order depends on the row: "deck.kvtml" comes before "deck.pdf", but "deck.txt" after it.
    files.sort();
    QCOMPARE(terminal.files(), files);
}

void TestCommandLine::pdfOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("environment"); // settings of the terminal
    QTest::addColumn<QList<QStringList>>("pages");
    QTest::addColumn<int>("rectangles");
    QTest::addColumn<int>("dots");
    QTest::addColumn<QSize>("paper"); // in whole points

    // 210 by 297 mm are 595.28 by 841.89 points, and Letter, 8.5 by 11 inches, is 612 by 792. The
    // test rounds the size it finds before it compares.
    const QSize a4(595, 842);
    const QSize letter(612, 792);
    // The environment gives a locale although the row is about defaults, since the default paper
    // depends on it.
    QTest::newRow("defaults: fronts, borders, all cards, A4")
        << QStringList{} << QStringList{"LANG=de_DE.UTF-8"}
        << QList<QStringList>{fronts(1, 3), fronts(4, 6), fronts(7, 7)} << 7 << 0 << a4;
    // Corners are drawn as dots in place of a border, four to a card: 7 * 4 = 28.
    QTest::newRow("backs with corners")
        << QStringList{"--side", "back", "--outline", "corners"} << QStringList{}
        << QList<QStringList>{backs(1, 3), backs(4, 6), backs(7, 7)} << 0 << 28 << a4;
    // The sheets are filled from the first card chosen, not from where the cards would sit in a
    // print of the whole set: 2, 3 and 4 share a page, and 5 starts the next.
    QTest::newRow("fronts 2 to 5 without outlines")
        << QStringList{"--side", "front", "--outline", "none", "--from", "2", "--to", "5"}
        << QStringList{} << QList<QStringList>{fronts(2, 4), fronts(5, 5)} << 0 << 0 << a4;
    QTest::newRow("from 7 on, both sides")
        << QStringList{"--from", "7", "--side", "both"} << QStringList{}
        << QList<QStringList>{fronts(7, 7), backs(7, 7)} << 2 << 0 << a4;
    // The country of the locale chooses the paper when neither --paper nor the stock does.
    QTest::newRow("a US desktop prints on Letter")
        << QStringList{"--to", "1"} << QStringList{"LC_ALL=en_US.UTF-8"}
        << QList<QStringList>{fronts(1, 1)} << 1 << 0 << letter;
    QTest::newRow("--paper letter")
        << QStringList{"--to", "1", "--paper", "letter"} << QStringList{"LANG=de_DE.UTF-8"}
        << QList<QStringList>{fronts(1, 1)} << 1 << 0 << letter;
    // The value is taken in either case, and it wins over the locale.
    QTest::newRow("--paper A4 on a US desktop")
        << QStringList{"--to", "1", "--paper", "A4"} << QStringList{"LC_ALL=en_US.UTF-8"}
        << QList<QStringList>{fronts(1, 1)} << 1 << 0 << a4;
    // A sheet has room for ten, so seven cards stay on one page. The stock brings its own paper,
    // whatever the locale asks for.
    QTest::newRow("business cards, ten to a Letter sheet, on a German desktop")
        << QStringList{"--stock", "business"} << QStringList{"LANG=de_DE.UTF-8"}
        << QList<QStringList>{fronts(1, 7)} << 7 << 0 << letter;
    QTest::newRow("business cards, ten to an A4 sheet, on a US desktop")
        << QStringList{"--stock", "business-a4", "--side", "both"}
        << QStringList{"LC_ALL=en_US.UTF-8"} << QList<QStringList>{fronts(1, 7), backs(1, 7)} << 14
        << 0 << a4;
    // The page is as large as the card: 5 * 72 = 360 and 3 * 72 = 216 points. The offset concerns
    // backs only, so with fronts alone it is accepted and changes neither the pages nor the count.
    QTest::newRow("index cards 5 x 3 in, a card to a page")
        << QStringList{"--stock", "index-5x3", "--to", "2", "--back-offset=-1.5,2"} << QStringList{}
        << QList<QStringList>{fronts(1, 1), fronts(2, 2)} << 2 << 0 << QSize(360, 216);
    QTest::newRow("index cards 6 x 4 in, their backs")
        << QStringList{"--stock", "INDEX-6x4", "--side", "back", "--from", "7"} << QStringList{}
        << QList<QStringList>{backs(7, 7)} << 1 << 0 << QSize(432, 288);
    QTest::newRow("the sheet of three, named")
        << QStringList{"--stock", "three", "--paper", "letter", "--to", "1"} << QStringList{}
        << QList<QStringList>{fronts(1, 1)} << 1 << 0 << letter;
    // Neither is there without a display; the export needs neither.
    QTest::newRow("a desktop platform and theme asked for")
        << QStringList{"--to", "1"}
        << QStringList{"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORMTHEME=gtk3"}
        << QList<QStringList>{fronts(1, 1)} << 1 << 0 << a4;
    // The option has to be taken away together with its value; "xcb" left behind would count as a
    // second card set and the command would be refused.
    QTest::newRow("a desktop platform asked for in the arguments")
        << QStringList{"--to", "1", "-platform", "xcb"} << QStringList{}
        << QList<QStringList>{fronts(1, 1)} << 1 << 0 << a4;
}

void TestCommandLine::pdfOptions() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, environment);
    QFETCH(QList<QStringList>, pages);
    QFETCH(int, rectangles);
    QFETCH(int, dots);
    QFETCH(QSize, paper);

    Terminal terminal;
    // Each setting is split at its first "=": "LANG=de_DE.UTF-8" becomes LANG and de_DE.UTF-8, and
    // a further "=" would stay in the value.
    for (const QString& setting : environment)
        terminal.environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    const QString set = terminal.writeSet(QStringLiteral("seven.crd"), sevenCards());
    const QString out = terminal.path(QStringLiteral("cards.pdf"));
    const Run run = terminal.run(QStringList{"--print-pdf", out} + options + QStringList{set});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(run.output, QString());

    const PdfContent pdf(out);
    QCOMPARE(pdf.pageTexts(), pages);
    int drawnRectangles = 0, drawnDots = 0;
    // The condition picks which of the two counters goes up, so each stroke of any page counts
    // exactly once, as a dot or as a rectangle.
    for (const auto& stroke : pdf.strokes())
        ++(stroke.dot ? drawnDots : drawnRectangles);
    QCOMPARE(drawnRectangles, rectangles);
    QCOMPARE(drawnDots, dots);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Reads the size from the PDF's own text. Only the first match is used, which is enough
    // because the rows expect one paper for the whole file.
    static const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
    const auto box = mediaBox.match(QString::fromLatin1(file.readAll()));
    QVERIFY(box.hasMatch());
    QCOMPARE(QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()).toSize(), paper);
    // Written at 300 dpi: Qt scales its device pixels to points by 72 / 300.
    QVERIFY(pdf.commands().contains("0.240000000 0 0 -0.240000000"));
}

// The card font chosen in the program comes from its settings file; --font overrides it.
void TestCommandLine::cardFontOfTheSettingsFile() {
    Terminal terminal;
    Settings settings;
    normalizeViewingOptionValues(settings);
    // Both fonts named in this test have to be installed where it runs. Otherwise Qt puts in
    // another font, and the names looked for below are not in the PDF.
    settings.cardFont = QStringLiteral("DejaVu Serif");
    QVERIFY(writeSettingsFile(terminal.configFolder() + QStringLiteral("/") +
                                  QLatin1String(SettingsFileName),
                              settings)
                .ok);
    const QString set = terminal.writeSet(QStringLiteral("seven.crd"), sevenCards());

    const QString chosen = terminal.path(QStringLiteral("chosen.pdf"));
    QCOMPARE(terminal.run({"--print-pdf", chosen, "--to", "1", set}).exitCode, 0);
    const QString given = terminal.path(QStringLiteral("given.pdf"));
    QCOMPARE(terminal.run({"--print-pdf", given, "--to", "1", "--font", "DejaVu Sans Mono", set})
                 .exitCode,
             0);

    // A file that cannot be read gives empty bytes. That makes the two checks for a font's
    // presence fail, but it would satisfy the check for absence, which therefore needs the one
    // before it.
    auto fontsOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(fontsOf(chosen).contains("/BaseFont /DejaVuSerif"));
    QVERIFY(fontsOf(given).contains("/BaseFont /DejaVuSansMono"));
    QVERIFY(!fontsOf(given).contains("/BaseFont /DejaVuSerif"));
}

void TestCommandLine::failuresLeaveNoFile_data() {
    QTest::addColumn<QString>("set");    // in the test's folder
    QTest::addColumn<QString>("output"); // in the test's folder
    QTest::addColumn<QString>("message");

    // The %1 is the temporary folder, known only when the test runs, so the message is completed
    // there.
    QTest::newRow("a set that is not there")
        << "missing.crd"
        << "out.pdf"
        << "The card set could not be loaded from %1/missing.crd";
    QTest::newRow("a folder that is not there")
        << "seven.crd"
        << "no folder/out.pdf"
        << "The PDF file could not be written to %1/no folder/out.pdf";
    // A FIFO stands for any file that cannot take a PDF: it is not even opened.
    QTest::newRow("a FIFO") << "seven.crd"
                            << "fifo"
                            << "The PDF file could not be written to %1/fifo";
}

void TestCommandLine::failuresLeaveNoFile() {
    QFETCH(QString, set);
    QFETCH(QString, output);
    QFETCH(QString, message);

    Terminal terminal;
    terminal.writeSet(QStringLiteral("seven.crd"), sevenCards());
    // A FIFO opened for writing waits until somebody reads from it, and nobody does here: a
    // program that tried would hang and not end with status 1. It is made for every row, so that
    // each starts from the same folder.
    QCOMPARE_EQ(
        ::mkfifo(QFile::encodeName(terminal.path(QStringLiteral("fifo"))).constData(), 0600), 0);
    // Taken after the set and the FIFO are in place, so that any difference later comes from the
    // run.
    const QStringList before = terminal.files();
    const Run run = terminal.run({"--print-pdf", terminal.path(output), terminal.path(set)});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
    // Without the trimming, the last line end would add an empty entry to the list.
    const QStringList lines = run.errors.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("mnemocards: ") + message.arg(terminal.dir.path()));
    // The reason follows, and no usage: the arguments were right.
    QVERIFY2(lines.size() >= 2 && !lines.at(1).isEmpty(), qPrintable(run.errors));
    QVERIFY(!run.errors.contains(usageLine()));
    QCOMPARE(terminal.files(), before);
    // files() does not list folders, so a missing folder that the program created on the way to
    // its output has to be looked for here.
    QVERIFY(!QFileInfo::exists(terminal.path(QStringLiteral("no folder"))));
}

// A file that holds no text is no card set to print or to count due cards of, whatever
// its name: the reason is told, the exit status is 1 and no PDF is made.
void TestCommandLine::filesOfNoTextAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray pdf("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n");
    // The length is given because the bytes contain zeros: without it the array would end before
    // the first of them, after 5 bytes instead of 10.
    const QByteArray zip("PK\x03\x04\x14\0\0\0\x08\0", 10);
    // The length counts the zero in the middle: 9 bytes for the first line with its end, 3 for
    // "Ger", 1 for the zero and 5 for the rest make 18. Without it the content would stop at "Ger"
    // and be plain text.
    const QByteArray nul("English\r\nGer\0man\r\n", 18);
    // The names differ on purpose from what the bytes are: two of the three end in .crd, and the
    // refusal has to come from the content.
    const QList<std::tuple<const char*, QString, QByteArray, QString>> files{
        {"a PDF document", "cards.pdf", pdf, "It is not a card set: it is a PDF document."},
        {"a zip archive named as a card set", "deck.crd", zip,
         "It is not a card set: it is a zip archive (an Anki package can be brought in with "
         "the library's Anki import)."},
        {"NUL bytes", "words.crd", nul,
         "It is not a card set: it holds NUL bytes, which no text file holds."},
    };
    for (const auto& [what, name, bytes, reason] : files)
        QTest::newRow(what) << name << bytes << reason;
}

void TestCommandLine::filesOfNoTextAreRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Terminal terminal;
    const QString set = terminal.path(name);
    QVERIFY(writeBytes(set, bytes));
    const QString out = terminal.path(QStringLiteral("out.pdf"));
    // Both ways of reading a set have to refuse it alike. The second does not make a PDF, but the
    // checks below hold for it too.
    for (const QStringList& arguments : {QStringList{"--print-pdf", out, set}, {"--due", set}}) {
        const Run run = terminal.run(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.output, QString());
        QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
        QVERIFY(!run.errors.contains(usageLine()));
        QVERIFY(!QFileInfo::exists(out));
        // The refused file may be something the user values, so it has to be the same to the byte
        // after each command.
        QCOMPARE(readBytes(set), bytes);
    }
}

// The disk fills up while the PDF is written: the old PDF stays as it was, and nothing
// of the new one is left beside it.
void TestCommandLine::fullDiskKeepsTheOldPdf() {
    Terminal terminal;
    const QString set = terminal.writeSet(QStringLiteral("seven.crd"), sevenCards());
    const QString out = terminal.path(QStringLiteral("cards.pdf"));
    {
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-1.4 an older PDF");
    }
    // The PDF of seven cards has to be larger than these 4096 bytes for the limit to be reached; a
    // set that made a smaller file would turn this into a successful export.
    const Run run = terminal.run({"--print-pdf", out, set}, 4096);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(
        run.errors.startsWith(QStringLiteral("mnemocards: The PDF file could not be written to ") +
                              out + QLatin1Char('\n')),
        qPrintable(run.errors));
    // The system's own text for a write past the limit set in run(). It shows that the real cause
    // reaches the user and not just the fact that writing failed.
    QVERIFY2(run.errors.contains(QStringLiteral("File too large")), qPrintable(run.errors));
    QFile old(out);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // Equal to the byte, so the new content cannot have been written over the old file, not even
    // its beginning.
    QCOMPARE(old.readAll(), QByteArray("%PDF-1.4 an older PDF"));
    QCOMPARE(terminal.files(), (QStringList{"cards.pdf", "seven.crd"}));

    // With room on the disk the same command replaces it.
    QCOMPARE(terminal.run({"--print-pdf", out, set}).exitCode, 0);
    // Fronts only, as no side was asked for: seven cards on sheets of three.
    QCOMPARE(PdfContent(out).pageCount(), 3);
}

// Arguments in the wrong order, or a slip of the name, must not turn the set or another
// file into pages.
void TestCommandLine::outputThatIsNoPdfIsKept_data() {
    QTest::addColumn<QString>("output"); // in the test's folder
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    // The content is null in the rows about the set, which tells the test to write nothing to that
    // name. Writing through one of the links would destroy the set before the program runs.
    QTest::newRow("the set itself") << "seven.crd" << QByteArray() << "It is the card set itself.";
    QTest::newRow("the set through a link")
        << "link.crd" << QByteArray() << "It is the card set itself.";
    QTest::newRow("the set through a hard link")
        << "hard.crd" << QByteArray() << "It is the card set itself.";
    QTest::newRow("a text file")
        << "notes.pdf" << QByteArray("my notes\n")
        << "The file is there and is not a PDF file, so it was left as it was.";
    // One character short of "%PDF-", the start of a PDF: a file cut off there is kept, too.
    QTest::newRow("almost a PDF")
        << "cut.pdf" << QByteArray("%PDF")
        << "The file is there and is not a PDF file, so it was left as it was.";
}

void TestCommandLine::outputThatIsNoPdfIsKept() {
    QFETCH(QString, output);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    Terminal terminal;
    const QString set = terminal.writeSet(QStringLiteral("seven.crd"), sevenCards());
    QVERIFY(QFile::link(set, terminal.path(QStringLiteral("link.crd"))));
    // A hard link is a second name for the same file and points to no path, so comparing names,
    // even after following links, does not reveal it. The program has to recognise the file
    // itself.
    QVERIFY(::link(QFile::encodeName(set).constData(),
                   QFile::encodeName(terminal.path(QStringLiteral("hard.crd"))).constData()) == 0);
    // Null and empty differ here: null leaves the name alone, while an empty content that is not
    // null would be written as an empty file.
    if (!content.isNull())
        QVERIFY(writeBytes(terminal.path(output), content));
    // For the links this reads the set itself, through the other name.
    const QByteArray before = readBytes(terminal.path(output));
    const QByteArray setBytes = readBytes(set);
    const QStringList files = terminal.files();

    const Run run = terminal.run({"--print-pdf", terminal.path(output), set});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errors, QStringLiteral("mnemocards: The PDF file could not be written to %1\n%2\n")
                             .arg(terminal.path(output), reason));
    QCOMPARE(readBytes(terminal.path(output)), before);
    QCOMPARE(readBytes(set), setBytes);
    QCOMPARE(terminal.files(), files);
    // Equal bytes would not show a link replaced by a copy of the set, so the link itself is
    // checked as well.
    QVERIFY(QFileInfo(terminal.path(QStringLiteral("link.crd"))).isSymLink());
}

// A PDF is replaced, and so is an empty file, which holds nothing to lose.
void TestCommandLine::pdfOrEmptyOutputIsReplaced_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("an older PDF") << QByteArray("%PDF-1.7\nold pages");
    // Empty but not null. writeBytes() has to create the file here, for a missing output would
    // test nothing about replacing one.
    QTest::newRow("an empty file") << QByteArray("");
}

void TestCommandLine::pdfOrEmptyOutputIsReplaced() {
    QFETCH(QByteArray, content);

    Terminal terminal;
    const QString set = terminal.writeSet(QStringLiteral("seven.crd"), sevenCards());
    const QString out = terminal.path(QStringLiteral("out.pdf"));
    QVERIFY(writeBytes(out, content));
    const Run run = terminal.run({"--print-pdf", out, set});
    // Compared before the exit status, so that a failing run shows its message in the test's log.
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(PdfContent(out).pageCount(), 3);
}

void TestCommandLine::textsGoThroughTranslation_data() {
    QTest::addColumn<QString>("language");
    // The empty language is the sign for the mode in which the translator marks every text itself,
    // with no translation loaded.
    QTest::newRow("every text marked") << QString();
    // The rows follow the program's own list, so a language added there is tested without a change
    // here.
    for (const QString& language : ProgramTranslations::languages())
        QTest::newRow(qPrintable(language)) << language;
}

// What the terminal shows goes through Qt's translation, as the windows' texts do: with
// every text marked, and with each of the program's languages (and Qt's own for it, which
// gives the usage line and the parser's messages), where every text is translated.
void TestCommandLine::textsGoThroughTranslation() {
    QFETCH(QString, language);
    // Declared ahead of the translator, which is given pointers to the translations held in here,
    // so that these are still alive for as long as it uses them.
    ProgramTranslations translations;
    if (!language.isEmpty())
        QVERIFY(translations.load(QLocale(language)));
    MarkingTranslator translator =
        language.isEmpty() ? MarkingTranslator()
                           : MarkingTranslator({&translations.program(), &translations.qt()});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The checks below leave the function at once when they fail, and the guard takes the
    // translator out on that way too. It is declared after the translator and so runs before that
    // one is destroyed.
    const auto removeTranslator =
        qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    // Collects what it finds and lets the test go on; the verdict comes at the very end, so one
    // run reports all the texts that were missed.
    TranslationCheck check;
    check.check(QStringLiteral("version"), CommandLine::versionText());
    check.check(QStringLiteral("where the help is"), CommandLine::tryHelpText());
    // Argument lists that are refused by parsing alone, with no file needed. The last one is an
    // unknown option, whose message is the parser's own and so depends on Qt's translation.
    const QStringList refused[] = {
        {"one.crd", "two.crd"},
        {"--side", "back", "set.crd"},
        {"--print-pdf", "out.pdf"},
        {"--print-pdf", "out.pdf", "--side", "top", "set.crd"},
        {"--print-pdf", "out.pdf", "--outline", "dotted", "set.crd"},
        {"--print-pdf", "out.pdf", "--from", "0", "set.crd"},
        {"--print-pdf", "out.pdf", "--from", "5", "--to", "3", "set.crd"},
        {"--print-pdf", "out.pdf", "--paper", "a3", "set.crd"},
        {"--bogus"},
    };
    for (const QStringList& arguments : refused) {
        const CommandLine line = CommandLine::parse(QStringList{"mnemocards"} + arguments);
        QCOMPARE(line.action(), CommandLine::Action::Refuse);
        check.check(arguments.join(QLatin1Char(' ')), line.error());
    }

    // Outside the marks the help holds only the options' own spelling: the descriptions,
    // wrapped over several lines, are marked whole.
    QString help = CommandLine::helpText();
    // Matches a pair of marks with no other mark between them. The class between them also takes
    // line ends, so a description wrapped over several lines goes as a whole.
    static const QRegularExpression marked(
        QStringLiteral("\\x{27E6}[^\\x{27E6}\\x{27E7}]*\\x{27E7}"));
    // Innermost first: Qt's usage line marks "[options]" inside its own mark.
    for (qsizetype size = -1; size != help.size();) {
        // Runs until a pass removes nothing. With one mark inside another, the first pass takes
        // the inner, the second the outer, and the third finds the length unchanged and ends the
        // loop. The start at -1 makes sure of a first pass.
        size = help.size();
        help.remove(marked);
    }
    // What may remain of a line: nothing, "FILE", or an option such as "-h, --help" or "--from
    // <N>". An option spelled in another way, say with two values, needs a change here.
    static const QRegularExpression syntax(
        QStringLiteral("^\\s*((-\\w, )?--[\\w-]+( <[^>]+>)?|FILE)?\\s*$"));
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        // A line with anything else on it has text that went around the translation, and is handed
        // to the check to be reported.
        if (!syntax.match(line).hasMatch())
            check.check(QStringLiteral("help"), line);
    }
    QVERIFY2(check.passed(), qPrintable(check.report()));
}

void TestCommandLine::backOffsetMovesEveryBack_data() {
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QPointF>("moved"); // millimetres, right and down on the back
    QTest::newRow("none given") << QString() << QPointF(0, 0);
    QTest::newRow("1.5 right, 2 up") << QStringLiteral("1.5,-2") << QPointF(1.5, -2);
    // The ends of the range belong to it, and a plus sign and a zero after the point are accepted.
    QTest::newRow("the largest, left and down") << QStringLiteral("-10,+10.0") << QPointF(-10, 10);
    // Space in front, a missing zero before the point and a second decimal are accepted as long as
    // the value is a whole number of tenths; 1.25 is refused in badArgumentsPointToTheHelp().
    QTest::newRow("written with two decimals")
        << QStringLiteral(" 0.30, -.50") << QPointF(0.3, -0.5);
}

// The back of each card is its front's place moved by the offset, and the file's title
// names the set and the faces as a print job would be named.
void TestCommandLine::backOffsetMovesEveryBack() {
    QFETCH(QString, offset);
    QFETCH(QPointF, moved);
    Terminal terminal;
    const QString set = terminal.writeSet(QStringLiteral("words.crd"), sevenCards());
    const QString out = terminal.path(QStringLiteral("words.pdf"));
    QStringList arguments{"--print-pdf", out, "--side", "both", "--to", "2"};
    // With no offset the option is left out altogether, because an empty value for it is an error.
    if (!offset.isEmpty())
        arguments << QStringLiteral("--back-offset") << offset;
    const Run run = terminal.run(arguments + QStringList{set});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    const PdfContent pdf(out);
    QCOMPARE(pdf.title(), QStringLiteral("words.crd \u2013 fronts and backs"));
    const QList<QList<PdfContent::Stroke>> pages = pdf.pageStrokes();
    // One page of fronts and one of backs, with two borders on each, so that the same index below
    // means the same card.
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(1).size(), 2);
    // Points in a millimetre, about 2.835: an offset of 1.5 mm has to show as 4.25 points, and -2
    // mm as -5.67.
    const double points = 72 / 25.4;
    for (int card = 0; card < 2; ++card) {
        const QRectF front = pages.at(0).at(card).rectangle;
        const QRectF back = pages.at(1).at(card).rectangle;
        const QPointF shift = back.topLeft() - front.topLeft();
        // The tolerance is finer than a device pixel, 0.24 points at 300 dpi. 1.5 mm are 17.7
        // pixels; rounded to 18 they would be 4.32 points, 0.07 off, and fail. The sizes are
        // compared as well, since an offset moves a card and must not stretch it.
        QVERIFY2(qAbs(shift.x() - moved.x() * points) < 0.03 &&
                     qAbs(shift.y() - moved.y() * points) < 0.03 &&
                     qAbs(back.width() - front.width()) < 0.01 &&
                     qAbs(back.height() - front.height()) < 0.01,
                 qPrintable(QStringLiteral("card %1 moved by %2, %3 pt")
                                .arg(card + 1)
                                .arg(shift.x())
                                .arg(shift.y())));
    }
}

void TestCommandLine::alignmentSheetInsteadOfASet() {
    Terminal terminal;
    const QString out = terminal.path(QStringLiteral("alignment.pdf"));
    // The side and the stock may go with the sheet, as they decide what is drawn; a set or a range
    // of cards may not, as badArgumentsPointToTheHelp() shows.
    const Run run = terminal.run(
        {"--print-pdf", out, "--alignment-sheet", "--side", "both", "--stock", "business"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(run.output, QString());
    const PdfContent pdf(out);
    QCOMPARE(pdf.title(), QStringLiteral("Alignment sheet \u2013 both sides"));
    const QList<QList<PdfContent::Stroke>> pages = pdf.pageStrokes();
    QCOMPARE(pages.size(), 2);
    // Ten card places, each with its outline and two scales: 41 marks each on the front,
    // 21 on the back, and their axes.
    for (int side = 0; side < 2; ++side) {
        const int marks = side == 0 ? 41 : 21;
        const auto lines = std::count_if(pages.at(side).begin(), pages.at(side).end(),
                                         [](const PdfContent::Stroke& s) { return s.line; });
        // Two scales of marks and two axes for each place: 10 * (2 * 41 + 2) = 840 lines on the
        // front and 10 * (2 * 21 + 2) = 440 on the back.
        QCOMPARE(lines, 10 * (2 * marks + 2));
        // The strokes that are not lines are the outlines, one for each of the ten places.
        QCOMPARE(pages.at(side).size() - lines, 10);
    }
    // Four texts for each of the ten places on the front.
    QCOMPARE(pdf.pageTexts().at(0).size(), 40);
    // Letter, the paper of the business stock, although no locale asks for it.
    QCOMPARE(pdf.pageSizes().at(0), QSizeF(612, 792));
    QCOMPARE(terminal.files(), QStringList{"alignment.pdf"});
}

void TestCommandLine::speaksTheUsersLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("helpHolds");
    QTest::addColumn<QString>("refusalHolds");
    QTest::addColumn<QString>("failureHolds");

    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"}
                            << "Aufruf: mnemocards [Optionen] [FILE]\n"
                            << "mnemocards: --side nimmt front, back oder both, nicht „top“."
                            << "Der Kartensatz konnte nicht aus";
    // LC_MESSAGES wins over LANG, and French of Canada is served by the program's French.
    QTest::newRow("French of Canada, from LC_MESSAGES")
        << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=fr_CA.UTF-8"}
        << "  -h, --help                        Afficher cette aide et quitter.\n"
        << "--side accepte front, back ou both, pas"
        << "Le jeu de cartes n'a pas pu être chargé";
    // LC_ALL wins over LANG, so no German may appear.
    QTest::newRow("Spanish, LC_ALL over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"} << "Uso: mnemocards [opciones]"
        << "--side admite front, back o both, no «top»."
        << "No se pudo cargar el juego";
    // The first of the user's languages that the program has.
    QTest::newRow("LANGUAGE: Portuguese, then French")
        << QStringList{"LANG=pt_BR.UTF-8", "LANGUAGE=pt_BR:fr"} << "Utilisation : mnemocards"
        << "--side accepte"
        << "Le jeu de cartes n'a pas pu être chargé";
    // A language the program does not have: everything as written, Qt's texts too,
    // though Qt has Portuguese.
    const QString english =
        usageLine() + QStringLiteral("\nEdit, drill and print sets of two-sided study cards.\n");
    QTest::newRow("Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << english
                                << "mnemocards: --side takes front, back or both, not 'top'.\n"
                                << "The card set could not be loaded from";
    QTest::newRow("C") << QStringList{"LANG=C"} << english
                       << "mnemocards: --side takes front, back or both, not 'top'.\n"
                       << "The card set could not be loaded from";
}

// The help, the refusals and the PDF export's messages in the language the environment
// asks for.
void TestCommandLine::speaksTheUsersLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QString, helpHolds);
    QFETCH(QString, refusalHolds);
    QFETCH(QString, failureHolds);

    Terminal terminal;
    for (const QString& variable : environment)
        terminal.environment.insert(variable.section(QLatin1Char('='), 0, 0),
                                    variable.section(QLatin1Char('='), 1));
    // Three runs, because the texts come up at different points: the help, a refusal of the
    // arguments, and a failure once the work has begun.
    const Run help = terminal.run({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.output.contains(helpHolds), qPrintable(help.output));
    // There is no set.crd in the folder. The unknown side is refused before the file matters,
    // hence the status 2 and not 1.
    const Run refused = terminal.run({"--print-pdf", "out.pdf", "--side", "top", "set.crd"});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.errors.contains(refusalHolds), qPrintable(refused.errors));
    const Run failed = terminal.run({"--print-pdf", "out.pdf", terminal.path("missing.crd")});
    QCOMPARE(failed.exitCode, 1);
    QVERIFY2(failed.errors.contains(failureHolds), qPrintable(failed.errors));
}

void TestCommandLine::importsAnAnkiPackage() {
    Terminal terminal;
    // The deck's name holds its path: "German::Animals" becomes the folder German with the set
    // Animals.crd in it.
    FixtureCollection collection =
        simpleCollection({{"der Hund", "the dog"}, {"die Katze", "the cat"}}, "German::Animals");
    // Two entries for the same card, made so that one counts as a review and the other as a manual
    // or rescheduling entry; the summary below has to tell them apart.
    collection.reviews = {{1'700'000'000'000, collection.cards.at(1).id, 3, 0, 4000},
                          {1'700'000'060'000, collection.cards.at(1).id, 4, 5, 0}};
    QFile package(terminal.path(QStringLiteral("German.apkg")));
    QVERIFY(package.open(QIODevice::WriteOnly));
    package.write(packageBytes(collection, PackageForm::Latest));
    package.close();
    QFile broken(terminal.path(QStringLiteral("broken.apkg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Begins with the letters of a zip file and is none, so looking at the first two bytes is not
    // enough to accept it.
    broken.write("PK but no zip");
    broken.close();

    // Without --into, into the current folder.
    Run run = terminal.run({"--import-anki", "German.apkg"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(run.output, "1 set, 2 cards and 1 review from German.apkg; left out: 1 manual or "
                         "rescheduling entry\n");
    QCOMPARE(run.errors, QString());
    QVERIFY(QFileInfo(terminal.path("German/Animals.crd")).isFile());
    const QString history = terminal.path(".local/share/mnemocards/reviews.csv");
    QFile log(history);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll().count('\n'), 2);

    // The deck's folders are made anew below the one given, hence German/German/Animals.crd. The
    // history is shared by both imports, so the review is recognised and left out instead of being
    // counted twice.
    run = terminal.run({"--import-anki", "German.apkg", "--into", terminal.path("German")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.output.endsWith("left out: 1 manual or rescheduling entry, 1 review already in "
                                "the history\n"));
    QVERIFY(QFileInfo(terminal.path("German/German/Animals.crd")).isFile());

    run = terminal.run({"--import-anki", "broken.apkg", "--into", terminal.path("elsewhere")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
    QCOMPARE(run.errors, "mnemocards: This is not an Anki package that can be read: it is not a "
                         "zip file.\nNothing was written.\n");
    // Not even the target folder is created, so the package has to be read before anything is
    // written.
    QVERIFY(!QFileInfo::exists(terminal.path("elsewhere")));
}

// Provides the main function with an application object, which installing a translator requires.
// Its own platform and locale come from the real environment; the settings of Terminal reach only
// the programs started by run().
QTEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
