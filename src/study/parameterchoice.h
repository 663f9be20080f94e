// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/memoryscheduler.h"
#include "study/reviewlog.h"

#include <vector>

// When to fit again and whether to take the fit.

// Whether a history of `reviews` to learn from (reviews neither a card's first nor on the
// same day as the one before) is worth a new fit: at least 64, and a tenth more than the
// last fit had.
bool fitIsDue(int reviews, int reviewsAtLastFit);

struct FitComparison {
    double currentLogLoss = 0;
    double fittedLogLoss = 0;
    // Fitted parameters replace the current ones only when they predict the same
    // reviews better.
    bool fittedIsBetter() const { return fittedLogLoss < currentLogLoss; }
};
FitComparison compareFit(const std::vector<ReviewRecord>& records,
                         const MemoryScheduler::Parameters& current,
                         const MemoryScheduler::Parameters& fitted);
