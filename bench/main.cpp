// The benchmark: the program's own routines against what bare Qt costs for the same
// work, as one table. Run it through scripts/bench.sh (release build, offscreen).
//
//   mnemocards_bench [--only ROW]... [--keep]
//
// ROW is one of startup, load, save, print, print-utf8, random, replay. --keep leaves the
// working folder (the card sets, the PDF files, the settings) in place and names it.

#include "filerows.h"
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
                                  QStringLiteral("Leave the working folder in place."));
    parser.addOptions({only, keep});
    parser.addHelpOption();
    parser.process(application);
    const QStringList chosen = parser.values(only);
    auto wanted = [&](const char* row) {
        return chosen.isEmpty() || chosen.contains(QString::fromLatin1(row));
    };
    if (parser.isSet(keep)) {
        working.setAutoRemove(false);
        std::printf("Working folder: %s\n\n", qPrintable(folder.path()));
    }

    const QString here = QCoreApplication::applicationDirPath();
    QList<BenchRow> rows;
    if (wanted("startup"))
        rows << startUpRow(QDir(folder.filePath(QStringLiteral("startup"))),
                           here + QStringLiteral("/bench_startprogram"),
                           here + QStringLiteral("/bench_startfloor"));
    if (wanted("load"))
        rows << loadRow(folder);
    if (wanted("save"))
        rows << saveRow(folder);
    if (wanted("print"))
        rows << printRow(folder, SampleAlphabet::Windows1252);
    if (wanted("print-utf8"))
        rows << printRow(folder, SampleAlphabet::BeyondWindows1252);
    if (wanted("random"))
        rows << viewingOrderRow();
    if (wanted("replay"))
        rows << replayRow(folder);
    return printTable(rows) ? 0 : 1;
}
