// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/parametertraining.h"

#include "study/batchorder.h"
#include "study/itemloss.h"
#include "study/pretraining.h"
#include "study/trainingset.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Parameters = MemoryScheduler::Parameters;

// Fits the parameters to a review history in two stages: first the four first stabilities, then
// all 21 by gradient descent on the log loss. In the second stage each batch gets its gradient
// from ItemLoss and addPull, Adam takes a step, and clipParameters brings the result back within
// bounds before the next batch. wholeLoss then judges each pass, and the best one is kept. Short
// histories leave early with what the first stage gave, or with nothing fitted; no value at all
// comes back only when progress stops the work.
constexpr int Passes = 5;
constexpr size_t BatchSize = 512;
constexpr double LearningRate = 0.04;
constexpr int LongestHistory = 1024;
constexpr std::uint64_t Seed = 2023;
// How strongly the parameters are drawn towards their defaults.
constexpr double Pull = 1.0;
// How much learners differ in each parameter: the pull towards the default is the
// weaker the more they do.
constexpr Parameters Spread{6.43, 9.66, 17.58, 27.85, 0.57, 0.28, 0.6,  0.12, 0.39, 0.18, 0.33,
                            0.3,  0.09, 0.16,  0.57,  0.25, 1.03, 0.31, 0.32, 0.14, 0.27};

struct Bounds {
    double low;
    double high;
};
// In the order of the parameters. The lower bounds of the first four and of the last stay above 0
// because the model divides by stability and by w20.
constexpr std::array<Bounds, 21> ParameterBounds{
    {{0.001, 100},  {0.001, 100},  {0.001, 100}, {0.001, 100}, {1, 10},      {0.001, 4},
     {0.001, 4},    {0.001, 0.75}, {0, 4.5},     {0, 0.8},     {0.001, 3.5}, {0.001, 5},
     {0.001, 0.25}, {0.001, 0.9},  {0, 4},       {0, 1},       {1, 6},       {0, 2},
     {0, 2},        {0.01, 0.8},   {0.1, 0.8}}};

// The pull towards the start, for a batch that is `share` of all items; adds its gradient.
double addPull(const Parameters& w, const Parameters& start, double share, Parameters* gradient) {
    // A parameter one Spread away from its start adds 1 × share. The shares of a pass sum to 1, so
    // each pass applies the whole pull once.
    double sum = 0;
    for (size_t k = 0; k < w.size(); ++k) {
        const double gap = w[k] - start[k];
        const double spread2 = Spread[k] * Spread[k];
        sum += gap * gap / spread2;
        if (gradient)
            (*gradient)[k] += 2.0 * gap / spread2 * Pull * share;
    }
    return sum * Pull * share;
}

class Adam {
public:
    void step(Parameters& w, const Parameters& gradient, double rate) {
        // Counted before the corrections, which would be 0 and divide by zero at step 0.
        ++m_steps;
        const double firstCorrection = 1.0 - std::pow(Beta1, m_steps);
        const double secondCorrection = 1.0 - std::pow(Beta2, m_steps);
        for (size_t k = 0; k < w.size(); ++k) {
            m_first[k] = Beta1 * m_first[k] + (1.0 - Beta1) * gradient[k];
            m_second[k] = Beta2 * m_second[k] + (1.0 - Beta2) * gradient[k] * gradient[k];
            // The averages start at 0 and are too small at first; the correction undoes that.
            // After one step first is 0.1 × gradient / 0.1, the gradient itself, so the first move
            // is about rate in size however steep the loss is.
            const double first = m_first[k] / firstCorrection;
            const double second = m_second[k] / secondCorrection;
            w[k] -= rate * first / (std::sqrt(second) + Epsilon);
        }
    }

private:
    static constexpr double Beta1 = 0.9;
    static constexpr double Beta2 = 0.999;
    static constexpr double Epsilon = 1e-8;
    Parameters m_first{};
    Parameters m_second{};
    int m_steps = 0;
};

// The mean loss over all items, with the whole pull: what picks the best pass.
double wholeLoss(const TrainingSet& set, const std::vector<TrainingItem>& items,
                 const Parameters& w, const Parameters& start) {
    // items must not be empty, as their number is the divisor. The sum is weighted but divided by
    // the plain count, which is the same for each pass, so passes compare fairly.
    const ItemLoss model(w);
    double sum = 0;
    for (const TrainingItem& item : items)
        sum += model.loss(set, item, item.weight);
    sum += addPull(w, start, 1.0, nullptr);
    return sum / double(items.size());
}

} // namespace

MemoryScheduler::Parameters clipParameters(MemoryScheduler::Parameters parameters) {
    for (size_t k = 0; k < parameters.size(); ++k)
        parameters[k] = std::clamp(parameters[k], ParameterBounds[k].low, ParameterBounds[k].high);
    return parameters;
}

bool parametersInBounds(const MemoryScheduler::Parameters& parameters) {
    for (size_t k = 0; k < parameters.size(); ++k) {
        // Index 19 is accepted down to 0, although clipParameters holds it at 0.01 or more. At 0
        // the same-day growth no longer depends on the stability.
        const double low = k == 19 ? 0.0 : ParameterBounds[k].low;
        // The test for finite numbers is needed for NaN, which passes both comparisons.
        if (!std::isfinite(parameters[k]) || parameters[k] < low ||
            parameters[k] > ParameterBounds[k].high)
            return false;
    }
    return true;
}

std::optional<ParameterFit> fitParameters(const std::vector<ReviewRecord>& records,
                                          const FitProgress& progress) {
    const TrainingSet set = TrainingSet::fromRecords(records);
    PreparedItems prepared = prepareItems(set);
    std::vector<TrainingItem>& items = prepared.training;
    ParameterFit fit;
    // Counted before the overlong histories are dropped below, so it may exceed the number trained
    // on.
    fit.reviews = int(items.size());
    if (items.size() < size_t(LeastReviewsToFit))
        return fit;
    const auto first =
        pretrainFirstStabilities(set, prepared.forFirstStabilities, averageRecall(set, items));
    if (!first)
        return fit;
    Parameters start = MemoryScheduler::DefaultParameters;
    std::copy(first->stabilities.begin(), first->stabilities.end(), start.begin());
    fit.parameters = start;
    fit.kind = ParameterFit::Kind::FirstStabilities;
    if (items.size() == prepared.forFirstStabilities.size() ||
        items.size() < size_t(LeastReviewsToTrain))
        return fit;

    // Later reviews count more: from 1/4 for the oldest to 1 for the latest.
    const double last = std::max(1.0, double(items.size()) - 1.0);
    // The weight goes by position, so this must run before items are removed or sorted by length.
    // The item halfway gets 0.25 + 0.75 × 0.125 ≈ 0.34.
    for (size_t i = 0; i < items.size(); ++i)
        items[i].weight = 0.25 + 0.75 * std::pow(double(i) / last, 3);
    items.erase(
        std::remove_if(items.begin(), items.end(),
                       [](const TrainingItem& item) { return item.length > LongestHistory; }),
        items.end());
    if (items.empty())
        return fit;
    // Batches of histories of about one length, so that each batch is much alike.
    std::stable_sort(items.begin(), items.end(), [](const TrainingItem& a, const TrainingItem& b) {
        return a.length < b.length;
    });
    const size_t total = items.size();
    // Rounded up: 1,100 items make batches of 512, 512 and 76.
    const size_t batches = (total + BatchSize - 1) / BatchSize;
    // For 1,100 items this is (2 + 1) × 5 = 15. step counts from 0, so the last rate is small but
    // above 0: about 0.0004.
    const double steps = double((total / BatchSize + 1) * Passes);

    BatchOrder order(Seed);
    Adam adam;
    Parameters w = start;
    Parameters best = start;
    double bestLoss = std::numeric_limits<double>::infinity();
    int step = 0;
    qint64 done = 0;
    const qint64 work = qint64(total) * Passes;
    for (int pass = 0; pass < Passes; ++pass) {
        for (const size_t batch : order.next(batches)) {
            const size_t begin = batch * BatchSize;
            const size_t end = std::min(total, begin + BatchSize);
            // Built anew for each batch, because w changed in the step before and the model keeps
            // values derived from it.
            const ItemLoss model(w);
            Parameters gradient{};
            for (size_t i = begin; i < end; ++i)
                model.addGradient(set, items[i], items[i].weight, gradient);
            addPull(w, start, double(end - begin) / double(total), &gradient);
            // The rate falls along a cosine from its start to 0 after `steps` steps.
            const double rate =
                LearningRate * (1.0 + std::cos(std::numbers::pi * step / steps)) / 2.0;
            ++step;
            adam.step(w, gradient, rate);
            w = clipParameters(w);
            done += qint64(end - begin);
            // Asked after every batch; false abandons the fit, including the best pass so far.
            // done reaches work with the last batch.
            if (progress && !progress(done, work))
                return std::nullopt;
        }
        const double loss = wholeLoss(set, items, w, start);
        // On a tie the earlier pass stays. A loss that is NaN fails the comparison and is not
        // taken, so best then remains at the start or an earlier pass.
        if (loss < bestLoss) {
            bestLoss = loss;
            best = w;
        }
    }

    // The first stabilities of ratings no card began with were learnt from nothing: they
    // are filled in from the others again.
    std::array<std::optional<double>, 4> learnt;
    for (size_t rating = 0; rating < 4; ++rating)
        learnt[rating] = best[rating];
    // If nothing comes back, the trained first stabilities stay as they are.
    if (const auto filled = smoothAndFill(learnt, first->cards))
        std::copy(filled->begin(), filled->end(), best.begin());
    fit.parameters = best;
    fit.kind = ParameterFit::Kind::Trained;
    return fit;
}
