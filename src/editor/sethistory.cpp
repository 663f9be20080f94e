// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/sethistory.h"

#include <utility>

// Two stacks of whole sets: a new change empties the redo stack, and undo and redo swap the
// caller's set with the newest state on one stack, pushing the present set onto the other.
void SetHistory::record(const CardSet& before, TablePlace place) {
    m_undo.push_back({before, place});
    m_redo.clear();
}

TablePlace SetHistory::undo(CardSet& set, TablePlace current) {
    if (m_undo.empty())
        return current;
    State state = std::move(m_undo.back());
    m_undo.pop_back();
    // The set is copied here before the next line overwrites it; the place travels with the
    // change.
    m_redo.push_back({set, state.place});
    set = std::move(state.cards);
    return state.place;
}

TablePlace SetHistory::redo(CardSet& set, TablePlace current) {
    if (m_redo.empty())
        return current;
    State state = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back({set, state.place});
    set = std::move(state.cards);
    return state.place;
}
