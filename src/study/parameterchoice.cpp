// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/parameterchoice.h"

#include "study/evaluation.h"
#include "study/parametertraining.h"

bool fitIsDue(int reviews, int reviewsAtLastFit) {
    return reviews >= LeastReviewsToTrain && qint64(reviews) * 10 >= qint64(reviewsAtLastFit) * 11;
}

FitComparison compareFit(const std::vector<ReviewRecord>& records,
                         const MemoryScheduler::Parameters& current,
                         const MemoryScheduler::Parameters& fitted) {
    // The retention asked for plays no part in the log loss.
    constexpr double AnyRetention = 0.9;
    return {evaluateReviews(records, AnyRetention, current).logLoss,
            evaluateReviews(records, AnyRetention, fitted).logLoss};
}
