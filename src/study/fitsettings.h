// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/memoryscheduler.h"

#include <optional>

// What the review window keeps of the parameter fit, in the program's own settings: the
// parameters fitted to the learner (none until a fit was better than the defaults), how
// many reviews they were fitted to, how many the last fit had (kept or not), and whether
// the learner chose the defaults instead.
struct FitSettings {
    std::optional<MemoryScheduler::Parameters> parameters;
    int fittedReviews = 0;
    int lastFitReviews = 0;
    bool useDefaults = false;

    // The parameters the scheduler runs on.
    MemoryScheduler::Parameters inUse() const {
        return parameters && !useDefaults ? *parameters : MemoryScheduler::DefaultParameters;
    }
};

// Stored parameters that are not 21 numbers within the fit's bounds are none.
FitSettings loadFitSettings();
// Whether they were written.
bool saveFitSettings(const FitSettings& settings);
