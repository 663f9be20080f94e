// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/trainingset.h"

#include <array>
#include <optional>
#include <vector>

// The first step of the fit: the four first stabilities (w0–w3, for a first Again, Hard,
// Good and Easy) read off how often each was remembered at its first review on a later
// day, before the whole model is fitted.

// The items a fit learns from, and those with which the first stabilities begin: the
// reviews that are a card's first on a later day. A first interval that few cards of a
// first rating had (the rarest, up to 5 % of them and at least 20), or one of more than
// 100 days (365 after Easy), says little: its cards are left out of both.
struct PreparedItems {
    std::vector<TrainingItem> forFirstStabilities;
    std::vector<TrainingItem> training; // in time order
};
PreparedItems prepareItems(const TrainingSet& set);

// The share of the items' reviews that were remembered.
double averageRecall(const TrainingSet& set, const std::vector<TrainingItem>& items);

struct FirstStabilities {
    std::array<double, 4> stabilities{};
    std::array<int, 4> cards{}; // how many cards of each first rating they come from
};

// For each first rating some card had: the stability that fits its cards' outcomes best
// (each interval's share of recall smoothed towards averageRecall as if by one more card,
// and drawn towards the default by 1/16 of the distance), ordered and filled in by
// smoothAndFill. Nothing when no item was a card's first review on a later day.
std::optional<FirstStabilities> pretrainFirstStabilities(const TrainingSet& set,
                                                         const std::vector<TrainingItem>& items,
                                                         double averageRecall);

// Puts the stabilities of the ratings seen in order (a first Again never steadier than a
// first Good: where two disagree, the one seen on more cards holds), then fills in those
// of ratings never seen from the others, as the published defaults relate them (ln S of
// Hard is 0.41 ln S(Again) + 0.59 ln S(Good); ln S of Good is 0.46 ln S(Hard) + 0.54 ln
// S(Easy)), each at last kept within 0.001 to 100 days. Nothing when no rating was seen.
std::optional<std::array<double, 4>> smoothAndFill(std::array<std::optional<double>, 4> seen,
                                                   const std::array<int, 4>& cards);
