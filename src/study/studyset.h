// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"

#include <QString>

#include <vector>

// A set studied in a review of several sets, and the file it was read from.
struct StudySet {
    CardSet cards;
    QString path;
};

// The sets as studyCards() takes them.
inline std::vector<const CardSet*> cardSetsOf(const std::vector<StudySet>& sets) {
    std::vector<const CardSet*> list;
    list.reserve(sets.size());
    for (const StudySet& set : sets)
        list.push_back(&set.cards);
    return list;
}
