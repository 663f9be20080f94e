// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"

#include <vector>

// Where the table's cursor stood: a card (1 to the count, or the empty row after it) and
// a face.
struct TablePlace {
    int card = 1;
    CardFace face = CardFace::Front;
    bool operator==(const TablePlace&) const = default;
};

// The undo and redo history of the table: the whole set as it stood before each change,
// with the place of the change. A set is small and its texts are shared copies, so a
// state costs a few kilobytes.
class SetHistory {
public:
    // Keeps the set as it is before a change made at place.
    void record(const CardSet& before, TablePlace place);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // Puts the set back as it was before the last change still done, keeping the present
    // state for redo, and returns the place of that change. Does nothing without one.
    TablePlace undo(CardSet& set, TablePlace current);
    // Makes the last change undone again and returns its place.
    TablePlace redo(CardSet& set, TablePlace current);

private:
    struct State {
        CardSet cards;
        TablePlace place;
    };
    std::vector<State> m_undo;
    std::vector<State> m_redo;
};
