// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What a file calls the thing that becomes one card.
enum class ImportUnit {
    Line,  // a line of a word list
    Entry, // an entry of a vocabulary file
};

// What a file from another program held that a card set could not take as it was.
struct ImportCounts {
    int cards = 0;        // cards with some text in the file, kept or not
    int textsCut = 0;     // card texts longer than a card holds, among the cards kept
    int titlesCut = 0;    // face titles longer than the editor takes
    int emptySkipped = 0; // lines or entries without either text, before the last card
    // Among the cards kept:
    int furtherTexts = 0; // lines with texts beyond the front and back
    int sounds = 0;       // sounds taken out of the texts
    int images = 0;       // pictures taken out of the texts
    int emptyBacks = 0;   // cards without a back, in a file of one language
};

// The notice for the user, one sentence a line; empty when everything fit.
QString importNotice(const ImportCounts& counts, ImportUnit unit);
