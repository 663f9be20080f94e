// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "libraryrow.h"

#include "core/cards/cardset.h"
#include "core/import/anycardsetfile.h"
#include "library/librarycount.h"
#include "library/libraryfiles.h"
#include "study/cardid.h"
#include "study/reviewlog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int Sets = 1000;
constexpr int CardsPerSet = 200;
constexpr int Reviews = 1000000;
constexpr int Runs = 5;

QString front(int set, int card) {
    return QStringLiteral("Wort %1 aus Lektion %2").arg(card).arg(set);
}

QString back(int set, int card) {
    return QStringLiteral("word %1 of lesson %2").arg(card).arg(set);
}

// Ten folders of a hundred sets each, as a course's lessons.
void writeSets(const QDir& library) {
    for (int set = 0; set < Sets; ++set) {
        QByteArray bytes = "Deutsch\r\nEnglish\r\n";
        for (int card = 1; card <= CardsPerSet; ++card)
            bytes += (front(set, card) + QStringLiteral("\r\n") + back(set, card) +
                      QStringLiteral("\r\n"))
                         .toLatin1();
        const QString folder = library.filePath(QStringLiteral("unit-%1").arg(set / 100));
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(QStringLiteral("lesson-%1.crd").arg(set)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("A set could not be written to %s", qPrintable(file.fileName()));
    }
}

// A year of reviews of the collection's cards, five of each, one every 30 seconds.
void writeHistory(const QString& path) {
    std::vector<quint64> ids;
    ids.reserve(size_t(Sets) * CardsPerSet);
    for (int set = 0; set < Sets; ++set) {
        for (int card = 1; card <= CardsPerSet; ++card)
            ids.push_back(cardId(front(set, card), back(set, card)));
    }
    QByteArray log = QByteArray(ReviewLogHeader) + '\n';
    log.reserve(qsizetype(Reviews) * 56);
    const qint64 start = 1735689600000; // 2025-01-01
    for (int i = 0; i < Reviews; ++i)
        log += reviewLogLine(
            {ids[size_t(i) % ids.size()], i % 10 == 7 ? 1 : 3, start + qint64(i) * 30000, 4000});
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size())
        qFatal("The review log could not be written to %s", qPrintable(path));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) * 1e-9;
}

} // namespace

BenchRow libraryRow(const QDir& folder) {
    const QDir library(folder.filePath(QStringLiteral("library")));
    const QString logPath = folder.filePath(QStringLiteral("library-reviews.csv"));
    writeSets(library);
    writeHistory(logPath);
    LibraryRequest request;
    request.folders = {library.path()};
    request.logPath = logPath;
    request.nowMs = 1735689600000 + qint64(Reviews) * 30000;

    std::vector<double> ours;
    std::vector<double> floor;
    for (int run = 0; run < Runs; ++run) {
        ours.push_back(timed([&]() {
            const LibraryCount count = countLibrary(request);
            if (count.sets.size() != size_t(Sets) || count.sets[0].standing.cards != CardsPerSet ||
                count.sets[0].standing.fresh != 0)
                qFatal("The library's count lost sets or reviews");
        }));
        // Floor: the history read into its records and every set read, one after another,
        // with nothing replayed or counted.
        floor.push_back(timed([&]() {
            ReviewLogContents contents;
            QString error;
            if (!readReviewLogFile(logPath, contents, error) ||
                contents.records.size() != size_t(Reviews))
                qFatal("The review log could not be read back");
            int cards = 0;
            for (const QString& path : findLibraryFiles({library.path()})) {
                CardSet set;
                if (!readAnyCardSetFile(path, set).ok)
                    qFatal("A set could not be read back");
                cards += set.count();
            }
            if (cards != Sets * CardsPerSet)
                qFatal("The floor did not read every card");
        }));
    }
    const double oursMedian = median(ours);
    const double floorMedian = median(floor);
    return {QStringLiteral("library: count 1,000 sets of 200 cards against 1,000,000 reviews"),
            formatSeconds(oursMedian),
            formatSeconds(floorMedian) + QStringLiteral(" (read the history and the sets)"),
            {Ratio{QStringLiteral("of 1 s"), oursMedian, 1.0, QString()},
             Ratio{QStringLiteral("of reading"), oursMedian / floorMedian, 1.5, QString()}},
            QString()};
}
