// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmark: the program's own routines against what bare Qt costs for the same
// work, as one table. Run it through scripts/bench.sh (release build, offscreen).
//
//   mnemocards_bench [--only ROW]... [--keep] [--desktop]
//
// ROW is one of startup, startup-desktop, load, load-utf8, save, save-disk, import-tsv,
// import-kvtml, print, print-utf8, random, replay, library, import-anki, fit. --keep leaves the
// working folders (the card sets, the PDF files, the settings) in place and names them. --desktop
// says that DISPLAY is an X server with a window manager (scripts/bench.sh starts Xvfb and Openbox
// where they are installed); without it the startup-desktop row is left out.

#include "ankiimportrow.h"
#include "filerows.h"
#include "fitrow.h"
#include "libraryrow.h"
#include "printrow.h"
#include "replayrow.h"
#include "startuprow.h"
#include "viewingorderrow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A RAM disk where the machine has one, so that no row waits for a disk.
QString workingFolderBase() {
    const QString ramDisk = QStringLiteral("/dev/shm");
    return QFileInfo(ramDisk).isWritable() ? ramDisk : QDir::tempPath();
}

// Nothing of the machine's is touched: the settings and the runtime folder are the
// working folder's, and CUPS is pointed at a socket that does not exist.
void keepToFolder(const QDir& folder) {
    folder.mkpath(QStringLiteral("config"));
    folder.mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(folder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath(QStringLiteral("runtime"))));
    qputenv("CUPS_SERVER",
            QFile::encodeName(folder.filePath(QStringLiteral("runtime/no-print-server.sock"))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORMTHEME", "");
}

// A folder on a real disk, for the rows that time the waits for it: beside the
// benchmark, in the build tree.
QString diskFolderBase() {
    return QCoreApplication::applicationDirPath();
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir working(workingFolderBase() + QStringLiteral("/mnemocards-bench-XXXXXX"));
    if (!working.isValid())
        qFatal("No working folder could be made");
    const QDir folder(working.path());
    keepToFolder(folder);

    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Run only this row."),
                                  QStringLiteral("row"));
    const QCommandLineOption keep(QStringLiteral("keep"),
                                  QStringLiteral("Leave the working folders in place."));
    const QCommandLineOption desktop(
        QStringLiteral("desktop"),
        QStringLiteral("DISPLAY has a window manager: time the start-up there too."));
    parser.addOptions({only, keep, desktop});
    parser.addHelpOption();
    parser.process(application);
    const QStringList chosen = parser.values(only);
    auto wanted = [&](const char* row) {
        return chosen.isEmpty() || chosen.contains(QString::fromLatin1(row));
    };
    QTemporaryDir onDisk(diskFolderBase() + QStringLiteral("/bench-work-XXXXXX"));
    if (!onDisk.isValid())
        qFatal("No working folder could be made on the disk");
    const QDir diskFolder(onDisk.path());
    if (parser.isSet(keep)) {
        working.setAutoRemove(false);
        onDisk.setAutoRemove(false);
        std::printf("Working folders: %s, %s\n\n", qPrintable(folder.path()),
                    qPrintable(diskFolder.path()));
    }

    const QString here = QCoreApplication::applicationDirPath();
    QList<BenchRow> rows;
    const QString program = here + QStringLiteral("/bench_startprogram");
    const QString floor = here + QStringLiteral("/bench_startfloor");
    if (wanted("startup"))
        rows << startUpRow(QDir(diskFolder.filePath(QStringLiteral("startup"))), program, floor,
                           StartUpDisplay::Offscreen);
    if (wanted("startup-desktop") && parser.isSet(desktop))
        rows << startUpRow(QDir(diskFolder.filePath(QStringLiteral("startup-desktop"))), program,
                           floor, StartUpDisplay::Desktop);
    if (wanted("load"))
        rows << loadRow(folder);
    if (wanted("load-utf8"))
        rows << loadUtf8Row(folder);
    if (wanted("save"))
        rows << saveRow(folder);
    if (wanted("save-disk"))
        rows << syncedSaveRow(diskFolder);
    if (wanted("import-tsv"))
        rows << tabSeparatedImportRow(folder);
    if (wanted("import-kvtml"))
        rows << vocabularyImportRow(folder);
    if (wanted("print"))
        rows << printRow(folder, SampleAlphabet::Windows1252);
    if (wanted("print-utf8"))
        rows << printRow(folder, SampleAlphabet::BeyondWindows1252);
    if (wanted("random"))
        rows << viewingOrderRow();
    if (wanted("replay"))
        rows << replayRow(folder);
    if (wanted("library"))
        rows << libraryRow(folder);
    if (wanted("import-anki"))
        rows << ankiImportRow(folder);
    if (wanted("fit"))
        rows << fitRow();
    return printTable(rows) ? 0 : 1;
}
