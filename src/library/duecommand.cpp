// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/duecommand.h"

#include "core/cards/cardset.h"
#include "core/import/anycardsetfile.h"
#include "library/libraryfiles.h"
#include "study/reviewhistory.h"
#include "study/reviewlog.h"
#include "study/reviewsession.h"
#include "study/studycommands.h"
#include "study/studysettings.h"
#include "study/studytexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The temporary byte array from toLocal8Bit() lives until fprintf returns. The text goes in
// through %s, so a percent sign in a file name is printed and not read as a format.
void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// A file as it was given, or as found in a folder given: "decks/spanish/words.crd".
struct NamedFile {
    QString path;
    QString shown;
};

// A path that is no folder is kept as given, and reading it later decides what is told. Nothing is
// dropped as a duplicate across the paths: a folder given twice lists its files twice.
QList<NamedFile> filesOf(const QStringList& paths) {
    QList<NamedFile> files;
    for (const QString& given : paths) {
        if (!QFileInfo(given).isDir()) {
            files.push_back({given, given});
            continue;
        }
        // findLibraryFiles returns paths below the folder's canonical path, so the relative part
        // must be taken from that too. If "decks" is a link to /data/cards,
        // /data/cards/spanish/words.crd gives "spanish/words.crd" and is shown as
        // "decks/spanish/words.crd".
        const QDir folder(QFileInfo(given).canonicalFilePath());
        for (const QString& path : findLibraryFiles({given})) {
            const QString relative = folder.relativeFilePath(path);
            // cleanPath removes the doubled slash that a folder given as "decks/" would leave.
            files.push_back({path, QDir::cleanPath(given + QLatin1Char('/') + relative)});
        }
    }
    return files;
}

} // namespace

int printDueCountsOf(const QStringList& paths, const QString& logPath, qint64 nowMs,
                     std::FILE* output, std::FILE* errors) {
    if (paths.size() == 1 && !QFileInfo(paths.first()).isDir())
        return printDueCounts(paths.first(), logPath, nowMs, output, errors);
    ReviewLogContents contents;
    QString error;
    // Without the history no set can be counted, so this ends the run before anything reaches
    // output.
    if (!readReviewLogFile(logPath, contents, error)) {
        printLine(errors, QStringLiteral("mnemocards: %1").arg(error));
        return 1;
    }
    // Skipped lines are only told; the status stays 0.
    if (contents.skippedLines > 0)
        printLine(errors, QStringLiteral("mnemocards: %1")
                              .arg(StudyTexts::skippedLines(contents.skippedLines, logPath)));
    ReviewHistory history;
    // The history is replayed once, before the loop, and every set's session counts against it.
    history.replay(contents.records);
    const StudyOptions options = loadStudyOptions();
    int status = 0;
    int sets = 0;
    StudyCounts total;
    for (const NamedFile& file : filesOf(paths)) {
        CardSet cards;
        const LoadResult loaded = readAnyCardSetFile(file.path, cards);
        if (!loaded.ok) {
            printLine(errors, QStringLiteral("mnemocards: %1: %2").arg(file.shown, loaded.error));
            status = 1;
            continue;
        }
        const StudyCounts counts = ReviewSession(history, studyCards(cards), options).counts(nowMs);
        printLine(output, QStringLiteral("%1: %2").arg(file.shown, StudyTexts::dueCounts(counts)));
        ++sets;
        // The total adds up the lines printed above it, with no check for a card that stands in
        // two sets.
        total.due += counts.due;
        total.learning += counts.learning;
        total.learningDue += counts.learningDue;
        total.fresh += counts.fresh;
        total.learned += counts.learned;
    }
    const QString setsText = sets == 1
                                 ? QCoreApplication::translate("DueCommand", "1 set")
                                 : QCoreApplication::translate("DueCommand", "%1 sets").arg(sets);
    // Printed even when no set was read: an empty folder gives "0 sets" with zero counts and
    // status 0.
    printLine(output, QStringLiteral("%1: %2").arg(setsText, StudyTexts::dueCounts(total)));
    return status;
}
