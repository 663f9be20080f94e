// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "core/import/importnotice.h"

#include <QList>
#include <QStringList>
#include <QStringView>

// The changes the table of a set makes to it, without widgets. Each works in place,
// moves cards whole and keeps the set between 1 and MaxCards cards.

// The rows of text copied from a spreadsheet or a text editor: records parted by line
// ends, cells by tabs, a cell in double quotes as spreadsheets write one that holds a
// tab or a line end. A line end at the very end starts no row.
QList<QStringList> pastedRows(QStringView text);

// What a paste wrote into the set.
struct PasteOutcome {
    int rowsPasted = 0;  // rows written, each into one card
    int cardsAdded = 0;  // of those, cards appended after the last one
    ImportCounts counts; // further cells left out, texts cut
};

// How many cards a set would hold if rowCount rows were pasted from card firstCard on.
int cardsAfterPaste(const CardSet& set, int firstCard, int rowCount);

// Writes rows into the set from card firstCard on (up to the count plus one: a paste into
// the empty row after the last card appends), the first cell of each into face
// firstFace and the next into the back when firstFace is the front; further cells are
// counted as left out. Rows beyond MaxCards cards are not pasted.
PasteOutcome pasteRows(CardSet& set, int firstCard, CardFace firstFace,
                       const QList<QStringList>& rows);

// Removes the given cards (numbers 1 to the count, in any order, repeats ignored).
// Returns the number of the card to show next, or 0 without a change when that would
// leave no card.
int deleteCards(CardSet& set, const QList<int>& cards);

// Moves the given cards one place up (step -1) or down (+1), each past its neighbour,
// and returns their new numbers; unchanged when a card is already at that end.
QList<int> moveCards(CardSet& set, const QList<int>& cards, int step);
