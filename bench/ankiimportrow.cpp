// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ankiimportrow.h"

#include "core/import/ankiimport.h"
#include "tests/core/ankifixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

constexpr int Notes = 25'000; // reversed: two cards each
constexpr int ReviewsPerCard = 10;
constexpr int Decks = 20;
constexpr int Runs = 3;

// A learner's collection: twenty decks of reversed vocabulary notes with some markup,
// each card reviewed ten times a few days apart.
QByteArray samplePackage() {
    FixtureCollection collection;
    collection.types = {reversedType()};
    for (int deck = 1; deck <= Decks; ++deck)
        collection.decks.append({deck, QStringLiteral("Language::Lesson %1").arg(deck), false});
    const qint64 start = 1'600'000'000'000;
    for (int i = 0; i < Notes; ++i) {
        const qint64 note = start + i;
        collection.notes.append({note,
                                 1002,
                                 {QStringLiteral("<b>word %1</b>&nbsp;[sound:w%1.mp3]").arg(i),
                                  QStringLiteral("Wort %1 <i>(n.)</i>").arg(i)}});
        for (int ord = 0; ord < 2; ++ord) {
            const qint64 card = 2 * note + ord;
            collection.cards.append({card, note, 1 + i % Decks, ord, 0});
            for (int r = 0; r < ReviewsPerCard; ++r)
                collection.reviews.append({start + (qint64(i) * 2 + ord) * 1000 + r * 259'200'000LL,
                                           card, r % 7 == 3 ? 1 : 3, r == 0 ? 0 : 1, 4000});
        }
    }
    return packageBytes(collection, PackageForm::Latest);
}

} // namespace

BenchRow ankiImportRow(const QDir& folder) {
    const QString package = folder.filePath(QStringLiteral("large.apkg"));
    {
        QFile file(package);
        const QByteArray bytes = samplePackage();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("The package could not be written to %s", qPrintable(package));
    }
    std::vector<double> times;
    int sets = 0;
    for (int run = 0; run < Runs; ++run) {
        const QString into = folder.filePath(QStringLiteral("anki-%1").arg(run));
        QDir(into).removeRecursively();
        folder.mkpath(into);
        QElapsedTimer timer;
        timer.start();
        const AnkiImportResult result =
            AnkiImport::run(package, into, into + QStringLiteral("/reviews.csv"));
        times.push_back(double(timer.nsecsElapsed()) * 1e-9);
        sets = result.counts.sets;
        if (!result.result.ok || result.counts.cards != 2 * Notes ||
            result.counts.reviews != 2 * Notes * ReviewsPerCard)
            qFatal("The import failed: %s", qPrintable(result.result.error));
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const QLocale english(QLocale::English);
    return {QStringLiteral("import an Anki package of %1 cards and %2 reviews (%3 sets)")
                .arg(english.toString(2 * Notes), english.toString(2 * Notes * ReviewsPerCard))
                .arg(sets),
            formatSeconds(median),
            QStringLiteral("—"),
            {Ratio{QStringLiteral("of 5 s"), median, 5.0, QString()}},
            QString()};
}
