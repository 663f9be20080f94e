// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// How well a card is known: the days until recall falls to 90 % (stability) and how hard
// the card is to learn, from 1 to 10 (difficulty).
struct MemoryState {
    double stability = 0;
    double difficulty = 0;
};

// The learner's answers, as the review logs of the open scheduling tools number them.
// The review window gives Again and Good; a log may hold all four.
enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// Whether number is one of the four ratings.
bool isRating(int number);

// The FSRS-6 memory model with its published default parameters: what a review does to
// a card's memory state, and how likely the card is recalled after so many days.
class MemoryScheduler {
public:
    using Parameters = std::array<double, 21>;
    static const Parameters DefaultParameters;

    static constexpr int LongestInterval = 36500;

    explicit MemoryScheduler(const Parameters& parameters = DefaultParameters);

    // The chance of recall elapsedDays after the last review.
    double retrievability(double elapsedDays, double stability) const;
    // The days until recall falls to retention (0.70 to 0.97), from 1 to LongestInterval.
    int intervalDays(double stability, double retention) const;

    // The state after a card's first review.
    MemoryState firstReview(Rating rating) const;
    // The state after a later review, elapsedDays (whole days, 0 on the same day) after
    // the one before.
    MemoryState nextState(const MemoryState& state, Rating rating, int elapsedDays) const;

private:
    double initialDifficulty(Rating rating) const;
    double nextDifficulty(double difficulty, Rating rating) const;
    double stabilityAfterRecall(const MemoryState& state, double recall, Rating rating) const;
    double stabilityAfterLapse(const MemoryState& state, double recall) const;
    double stabilitySameDay(double stability, Rating rating) const;

    Parameters m_w;
    double m_decay;
    double m_factor;
};
