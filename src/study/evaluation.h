// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/memoryscheduler.h"
#include "study/reviewlog.h"

#include <vector>

// How well the scheduler predicts the outcomes in a review log, scored as the open
// benchmark of schedulers scores them: the reviews in time order, every review that is not a card's
// first and not on the same UTC study day as the card's review before it is predicted from the
// state the earlier reviews left (the same-day ones update it unscored); the outcome is whether the
// rating was above Again.
struct EvaluationScores {
    int scored = 0;
    int cards = 0;
    double logLoss = 0; // mean, natural log, predictions kept in [1e-6, 1 − 1e-6]
    double auc = 0;     // area under the ROC curve, ties counted half
    double rmse = 0;    // over 20 equal bins of prediction, weighted by their reviews
    // The days, on average over the cards, from each card's last review to its next at
    // the retention asked for.
    double meanIntervalDays = 0;
};

// With parameters, the scheduler runs on them; from firstScored on (a place in time order),
// only the reviews from there on are scored, the ones before only replayed, as when
// parameters fitted to the reviews before are tried on the ones after.
EvaluationScores
evaluateReviews(const std::vector<ReviewRecord>& records, double retention,
                const MemoryScheduler::Parameters& parameters = MemoryScheduler::DefaultParameters,
                size_t firstScored = 0);
