// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/reviewlog.h"

#include <cstdint>
#include <vector>

// A review as the fit sees it: the rating, and the study days since the card's review
// before (0 for its first and for one on the same day).
struct TrainingReview {
    std::int8_t rating = 0;
    int elapsedDays = 0;
};

// One review the fit learns to predict: the first `length` reviews of card `card`, the
// last of them the one predicted, with how much it counts.
struct TrainingItem {
    int card = 0;
    int length = 0;
    double weight = 1;
};

// What the fit learns from: every card's reviews in time order (days counted as the
// scoring counts them, from 04:00 UTC), and an item for every review that is neither a
// card's first nor on the same day as the one before, oldest first.
struct TrainingSet {
    std::vector<std::vector<TrainingReview>> cards;
    std::vector<TrainingItem> items;

    const TrainingReview* reviews(const TrainingItem& item) const {
        return cards[static_cast<size_t>(item.card)].data();
    }
    const TrainingReview& predicted(const TrainingItem& item) const {
        return reviews(item)[item.length - 1];
    }
    bool remembered(const TrainingItem& item) const { return predicted(item).rating > 1; }

    static TrainingSet fromRecords(const std::vector<ReviewRecord>& records);
};
