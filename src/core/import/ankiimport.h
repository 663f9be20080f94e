// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// What an import wrote and what it left out.
struct AnkiImportCounts {
    int sets = 0;    // card-set files written
    int cards = 0;   // cards in them
    int reviews = 0; // reviews added to the history
    int pictures = 0;
    int sounds = 0;
    int textsCut = 0;            // card texts cut to the 128 characters a card holds
    int emptyCards = 0;          // cards that showed no text, or whose note could not be read
    int reviewsWithoutCard = 0;  // reviews of cards the package does not hold (or left out)
    int otherReviews = 0;        // manual and rescheduling entries, and ones without a rating
    int reviewsAlreadyThere = 0; // the same card at the same time was in the history
};

struct AnkiImportResult {
    FileResult result; // ok, or why nothing was written
    AnkiImportCounts counts;
    QStringList files; // the card-set files written, in their order
};

// Imports an Anki package (.apkg or .colpkg): one card set per deck, 200 cards a file,
// written into folder as new files (a subdeck "A::B" as "A/B.crd", a second file of a
// deck as "B (2).crd"; a name that is taken gets the next number, nothing is replaced),
// each through the safe replace; the reviews of the imported cards are added to the
// review history at reviewLog. Either everything is written or, on any failure, nothing:
// files already written are removed again.
class AnkiImport {
    Q_DECLARE_TR_FUNCTIONS(AnkiImport)

public:
    // Told the share done, 0 to 100, between the steps.
    using Progress = std::function<void(int percent)>;

    static AnkiImportResult run(const QString& package, const QString& folder,
                                const QString& reviewLog, const Progress& progress = {},
                                FileOperations& files = systemFileOperations());

    // "15 sets, 2,913 cards and 41,220 reviews from Japanese.apkg; left out: 37 pictures,
    // 4 sounds, 12 reviews without a card, 61 texts cut to 128 characters"
    static QString summary(const AnkiImportCounts& counts, const QString& packageName);
};
