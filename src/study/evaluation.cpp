// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/evaluation.h"

#include "study/cardmemory.h"
#include "study/memoryscheduler.h"
#include "study/studyday.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Replays a review log through one CardMemory per card and scores the recall each review was given
// against what the learner then did. evaluateReviews gathers the predictions in time order and
// hands the same list to three independent measures: log loss, area under the curve and binned
// error. Log loss and binned error divide by the list's size, so an empty list returns before any
// of them is called.
struct Prediction {
    double recall;
    bool remembered;
};

double meanLogLoss(const std::vector<Prediction>& predictions) {
    double sum = 0;
    for (const Prediction& p : predictions) {
        // Keeps the logarithm finite: a forgotten review predicted at 1.0 costs about 13.8 instead
        // of infinity.
        const double recall = std::clamp(p.recall, 1e-6, 1.0 - 1e-6);
        sum -= std::log(p.remembered ? recall : 1.0 - recall);
    }
    return sum / double(predictions.size());
}

// The chance that a remembered review was predicted higher than a forgotten one, from
// the ranks of all predictions (tied ones share their mean rank).
double areaUnderCurve(std::vector<Prediction> predictions) {
    // Sorting brings equal predictions together, which the tie search below relies on. The list
    // was taken by value, so the caller's order is untouched.
    std::sort(predictions.begin(), predictions.end(),
              [](const Prediction& a, const Prediction& b) { return a.recall < b.recall; });
    double rankSum = 0;
    double remembered = 0;
    const size_t count = predictions.size();
    for (size_t first = 0; first < count;) {
        size_t last = first;
        while (last + 1 < count && predictions[last + 1].recall == predictions[first].recall)
            ++last;
        // Ranks count from 1: ties at indexes 1 and 2 share (1 + 2) / 2 + 1 = 2.5.
        const double rank = (double(first) + double(last)) / 2.0 + 1.0;
        for (size_t i = first; i <= last; ++i) {
            if (predictions[i].remembered) {
                rankSum += rank;
                remembered += 1;
            }
        }
        first = last + 1;
    }
    const double forgotten = double(count) - remembered;
    // With only one kind of outcome there is no pair to compare, and the division below would be
    // by zero; 0.5 is the score of chance.
    if (remembered == 0 || forgotten == 0)
        return 0.5;
    // Takes off the smallest rank sum the remembered reviews could have, leaving the pairs they
    // win. With 0.2 forgotten and 0.4 and 0.6 remembered, the ranks sum to 5, and (5 - 3) / (2 ×
    // 1) = 1.
    return (rankSum - remembered * (remembered + 1) / 2.0) / (remembered * forgotten);
}

double binnedRmse(const std::vector<Prediction>& predictions) {
    constexpr int Bins = 20;
    struct Bin {
        double predicted = 0;
        double remembered = 0;
        double count = 0;
    };
    std::array<Bin, Bins> bins{};
    for (const Prediction& p : predictions) {
        // A recall of 0.93 falls in bin 18; 1.0 would give 20 and is held in the last bin, 19.
        Bin& bin = bins[static_cast<size_t>(std::clamp(int(p.recall * Bins), 0, Bins - 1))];
        bin.predicted += p.recall;
        bin.remembered += p.remembered ? 1 : 0;
        bin.count += 1;
    }
    double sum = 0;
    for (const Bin& bin : bins) {
        if (bin.count > 0) {
            // Mean prediction less the share remembered: ten reviews predicted at 0.9 with eight
            // remembered leave a gap of 0.1.
            const double gap = (bin.predicted - bin.remembered) / bin.count;
            sum += gap * gap * bin.count;
        }
    }
    return std::sqrt(sum / double(predictions.size()));
}

} // namespace

EvaluationScores evaluateReviews(const std::vector<ReviewRecord>& records, double retention,
                                 const MemoryScheduler::Parameters& parameters,
                                 size_t firstScored) {
    const std::vector<const ReviewRecord*> inTimeOrder = recordsInTimeOrder(records);
    const MemoryScheduler scheduler(parameters);
    QHash<quint64, CardMemory> memories;
    std::vector<Prediction> predictions;
    for (size_t place = 0; place < inTimeOrder.size(); ++place) {
        const ReviewRecord& record = *inTimeOrder[place];
        const Rating rating = static_cast<Rating>(record.rating);
        // Runs for every record, scored or not, because later predictions depend on the state it
        // leaves. A card id seen for the first time gets a new CardMemory here.
        const double recall = memories[record.cardId].review(scheduler, rating, record.timeMs,
                                                             utcStudyDay(record.timeMs));
        if (!std::isnan(recall) && place >= firstScored)
            predictions.push_back({recall, rating != Rating::Again});
    }
    EvaluationScores scores;
    scores.cards = int(memories.size());
    scores.scored = int(predictions.size());
    double intervals = 0;
    // Averages over every card in the log, including those without a scored review. The const view
    // keeps the loop from detaching the hash.
    for (const CardMemory& memory : std::as_const(memories))
        intervals += scheduler.intervalDays(memory.state().stability, retention);
    if (!memories.isEmpty())
        scores.meanIntervalDays = intervals / double(memories.size());
    if (predictions.empty())
        return scores;
    scores.logLoss = meanLogLoss(predictions);
    scores.auc = areaUnderCurve(predictions);
    scores.rmse = binnedRmse(predictions);
    return scores;
}
