// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/memoryscheduler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LeastStability = 0.001;

double clampDifficulty(double difficulty) {
    return std::clamp(difficulty, 1.0, 10.0);
}

double grade(Rating rating) {
    return static_cast<double>(static_cast<int>(rating));
}

} // namespace

const MemoryScheduler::Parameters MemoryScheduler::DefaultParameters{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

bool isRating(int number) {
    return number >= 1 && number <= 4;
}

MemoryScheduler::MemoryScheduler(const Parameters& parameters)
    : m_w(parameters)
    , m_decay(-parameters[20])
    , m_factor(std::pow(0.9, 1.0 / m_decay) - 1.0) {}

double MemoryScheduler::retrievability(double elapsedDays, double stability) const {
    return std::pow(1.0 + m_factor * std::max(elapsedDays, 0.0) / stability, m_decay);
}

int MemoryScheduler::intervalDays(double stability, double retention) const {
    const double days = stability / m_factor * (std::pow(retention, 1.0 / m_decay) - 1.0);
    return static_cast<int>(std::clamp(std::round(days), 1.0, double(LongestInterval)));
}

// Unclamped: the mean that difficulty reverts to is the formula's value for Easy, below 1.
double MemoryScheduler::initialDifficulty(Rating rating) const {
    return m_w[4] - std::exp(m_w[5] * (grade(rating) - 1.0)) + 1.0;
}

MemoryState MemoryScheduler::firstReview(Rating rating) const {
    return {std::max(m_w[static_cast<int>(rating) - 1], LeastStability),
            clampDifficulty(initialDifficulty(rating))};
}

double MemoryScheduler::nextDifficulty(double difficulty, Rating rating) const {
    const double damped = difficulty - m_w[6] * (grade(rating) - 3.0) * (10.0 - difficulty) / 9.0;
    return clampDifficulty(m_w[7] * initialDifficulty(Rating::Easy) + (1.0 - m_w[7]) * damped);
}

double MemoryScheduler::stabilityAfterRecall(const MemoryState& state, double recall,
                                             Rating rating) const {
    const double hardPenalty = rating == Rating::Hard ? m_w[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? m_w[16] : 1.0;
    return state.stability *
           (1.0 + std::exp(m_w[8]) * (11.0 - state.difficulty) *
                      std::pow(state.stability, -m_w[9]) *
                      (std::exp(m_w[10] * (1.0 - recall)) - 1.0) * hardPenalty * easyBonus);
}

double MemoryScheduler::stabilityAfterLapse(const MemoryState& state, double recall) const {
    const double relearned = m_w[11] * std::pow(state.difficulty, -m_w[12]) *
                             (std::pow(state.stability + 1.0, m_w[13]) - 1.0) *
                             std::exp(m_w[14] * (1.0 - recall));
    return std::min(relearned, state.stability / std::exp(m_w[17] * m_w[18]));
}

double MemoryScheduler::stabilitySameDay(double stability, Rating rating) const {
    const double next = stability * std::exp(m_w[17] * (grade(rating) - 3.0 + m_w[18])) *
                        std::pow(stability, -m_w[19]);
    // A recalled card is no less stable for a second look on the same day.
    return rating >= Rating::Hard ? std::max(next, stability) : next;
}

MemoryState MemoryScheduler::nextState(const MemoryState& state, Rating rating,
                                       int elapsedDays) const {
    double stability = 0;
    if (elapsedDays <= 0) {
        stability = stabilitySameDay(state.stability, rating);
    } else {
        const double recall = retrievability(elapsedDays, state.stability);
        stability = rating == Rating::Again ? stabilityAfterLapse(state, recall)
                                            : stabilityAfterRecall(state, recall, rating);
    }
    return {std::max(stability, LeastStability), nextDifficulty(state.difficulty, rating)};
}
