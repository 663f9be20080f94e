// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/tableedits.h"

#include "core/import/delimitedrecords.h"
#include "editor/cardshape.h"
#include "editor/typinglimit.h"

#include <algorithm>
#include <limits>

// Turns tab-separated text into rows and carries out the table's changes to several cards at once:
// pasting, deleting and moving. Card numbers count from 1, and the functions change the set in
// place. Deleting and moving first drop numbers out of range and duplicates, then work in an order
// that keeps the numbers still to come valid.
QList<QStringList> pastedRows(QStringView text) {
    QList<QStringList> rows;
    DelimitedRecords records(text, QLatin1Char('\t'));
    while (!records.atEnd())
        rows.append(records.next(std::numeric_limits<qsizetype>::max()));
    return rows;
}

int cardsAfterPaste(const CardSet& set, int firstCard, int rowCount) {
    // The last row lands on firstCard + rowCount - 1: 4 rows from card 9 of 10 end on card 12,
    // while 2 rows from card 3 leave the count at 10.
    return std::max(set.count(), firstCard + rowCount - 1);
}

namespace {

// Puts a pasted cell into a card as the table's boxes would take it: on one line and cut
// to a card's length, which is counted.
void pasteCell(Card& card, CardFace face, const QString& cell, ImportCounts& counts) {
    const QString fitted = fittedInput(cell, CardTextLength);
    // Tests the cell as pasted, since the fitted text is already cut.
    if (exceedsRoom(cell, CardTextLength))
        ++counts.textsCut;
    if (face == CardFace::Front)
        card.setFront(fitted);
    else
        card.setBack(fitted);
}

bool holdsText(const QStringList& cells, qsizetype from) {
    // The min keeps the start within a row that has fewer cells than from.
    return std::any_of(cells.begin() + std::min(from, cells.size()), cells.end(),
                       [](const QString& cell) { return !cell.trimmed().isEmpty(); });
}

} // namespace

PasteOutcome pasteRows(CardSet& set, int firstCard, CardFace firstFace,
                       const QList<QStringList>& rows) {
    PasteOutcome outcome;
    // A paste that starts on the back has room for one cell a row; the front takes two.
    const qsizetype cellsKept = firstFace == CardFace::Front ? 2 : 1;
    int card = std::clamp(firstCard, 1, set.count() + 1);
    for (const QStringList& cells : rows) {
        if (card > MaxCards)
            break;
        // The card number is at most one past the count, so one blank card is enough.
        if (card > set.count()) {
            appendBlankCard(set);
            ++outcome.cardsAdded;
        }
        if (!cells.isEmpty())
            pasteCell(set[card], firstFace, cells[0], outcome.counts);
        if (cellsKept == 2 && cells.size() > 1)
            pasteCell(set[card], CardFace::Back, cells[1], outcome.counts);
        // Counts a row once, however many further cells hold text.
        if (holdsText(cells, cellsKept))
            ++outcome.counts.furtherTexts;
        ++outcome.rowsPasted;
        ++card;
    }
    outcome.counts.cards = outcome.rowsPasted;
    return outcome;
}

int deleteCards(CardSet& set, const QList<int>& cards) {
    QList<int> doomed;
    for (int card : cards)
        if (card >= 1 && card <= set.count() && !doomed.contains(card))
            doomed.append(card);
    // Refuses to remove every card; 0 is no card number, so it tells the caller nothing was
    // deleted.
    if (doomed.isEmpty() || doomed.size() >= set.count())
        return 0;
    // Highest first, so a removal doesn't shift the cards still to be deleted.
    std::sort(doomed.begin(), doomed.end(), std::greater<>());
    for (int card : doomed)
        deleteCard(set, card);
    // The card that followed the first one removed has moved down into its place.
    return std::min(doomed.last(), set.count());
}

QList<int> moveCards(CardSet& set, const QList<int>& cards, int step) {
    QList<int> moving;
    for (int card : cards)
        if (card >= 1 && card <= set.count() && !moving.contains(card))
            moving.append(card);
    std::sort(moving.begin(), moving.end());
    if (moving.isEmpty() || (step < 0 && moving.first() == 1) ||
        (step > 0 && moving.last() == set.count()))
        return moving;
    // The card nearest the target goes first. Moving 2 and 3 down by 1 swaps 3 with 4, then 2 with
    // 3, giving 3 and 4 with their order kept.
    if (step > 0)
        std::reverse(moving.begin(), moving.end());
    for (int& card : moving) {
        std::swap(set[card], set[card + step]);
        card += step;
    }
    std::sort(moving.begin(), moving.end());
    return moving;
}
