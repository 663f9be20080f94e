// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/memoryscheduler.h"
#include "study/reviewlog.h"

#include <functional>
#include <optional>

// The memory model's 21 parameters fitted to a learner's history, as the open trainer
// of FSRS-6 fits them: the first stabilities from the first reviews on a later day, then
// every parameter by Adam on the log loss of every review that is neither a card's first
// nor on the same day as the one before (later reviews counting up to four times as much
// as early ones, and every parameter drawn towards its default in proportion to how much
// learners differ in it), in five passes of batches of 512 at a learning rate that falls
// from 0.04 along a cosine, each parameter kept within its bounds after each step. The
// batches come in an order drawn from a fixed seed: a history always gives the same
// parameters.
struct ParameterFit {
    enum class Kind {
        Defaults,         // fewer than 8 reviews to learn from, or no first review on a later day
        FirstStabilities, // fewer than 64: only w0–w3 fitted
        Trained,
    };
    Kind kind = Kind::Defaults;
    MemoryScheduler::Parameters parameters = MemoryScheduler::DefaultParameters;
    int reviews = 0; // the reviews it learnt from
};

// Told how many of the reviews to go through are done; returns false to stop the fit.
using FitProgress = std::function<bool(qint64 done, qint64 total)>;

inline constexpr int LeastReviewsToFit = 8;
inline constexpr int LeastReviewsToTrain = 64;

// The fit of the reviews in records (in any order); nothing when progress stopped it.
std::optional<ParameterFit> fitParameters(const std::vector<ReviewRecord>& records,
                                          const FitProgress& progress = {});

// parameters, each kept within the bounds the fit keeps it in.
MemoryScheduler::Parameters clipParameters(MemoryScheduler::Parameters parameters);
// Whether every parameter is a finite number within those bounds (w19 may be 0, as for a
// learner fitted without same-day reviews).
bool parametersInBounds(const MemoryScheduler::Parameters& parameters);
