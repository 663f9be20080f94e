// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/memoryscheduler.h"
#include "study/trainingset.h"

// The log loss of one predicted review under given parameters of the memory model, and
// how it changes with each parameter. The model is the scheduler's, step for step; the
// derivatives are carried forward through the card's reviews alongside its memory state
// (a state that a bound holds, such as a difficulty of 10, passes no change on).
class ItemLoss {
public:
    using Gradient = MemoryScheduler::Parameters;

    explicit ItemLoss(const MemoryScheduler::Parameters& parameters);

    // The chance of recall the model gives the item's last review.
    double recall(const TrainingSet& set, const TrainingItem& item) const;
    // weight × the item's log loss; weight × its gradient is added to gradient.
    double addGradient(const TrainingSet& set, const TrainingItem& item, double weight,
                       Gradient& gradient) const;
    // weight × the item's log loss.
    double loss(const TrainingSet& set, const TrainingItem& item, double weight) const;

private:
    struct Tangent;
    template <bool Derivatives>
    double lastRecall(const TrainingReview* reviews, int length, Gradient* recallGradient) const;

    MemoryScheduler::Parameters m_w;
    double m_factor;         // of the forgetting curve: 0.9^(−1/w20) − 1
    double m_factorByDecay;  // its derivative by w20
    double m_easyDifficulty; // the unclamped first difficulty of Easy, the mean reverted to
};
