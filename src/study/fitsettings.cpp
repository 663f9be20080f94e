// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/fitsettings.h"

#include "study/parameterstext.h"

#include "core/files/programsettings.h"

#include <algorithm>

namespace {

// Loads and saves FitSettings under four keys of the program's settings. The parameters and the
// number of reviews they were fitted to travel as a pair, while the last fit's count and the
// choice of defaults are kept whether or not there are parameters.
const QString ParametersKey = QStringLiteral("Fit/Parameters");
const QString FittedReviewsKey = QStringLiteral("Fit/FittedReviews");
const QString LastFitReviewsKey = QStringLiteral("Fit/LastFitReviews");
const QString UseDefaultsKey = QStringLiteral("Fit/UseDefaultParameters");

} // namespace

FitSettings loadFitSettings() {
    const ProgramSettings store;
    FitSettings loaded;
    loaded.parameters = parseParameters(store.value(ParametersKey).toString());
    // A stored count without usable parameters is ignored and stays 0.
    if (loaded.parameters)
        loaded.fittedReviews = std::max(0, store.value(FittedReviewsKey).toInt());
    // A missing or unreadable number becomes 0 through toInt(), and a negative one is raised to 0.
    loaded.lastFitReviews = std::max(0, store.value(LastFitReviewsKey).toInt());
    loaded.useDefaults = store.value(UseDefaultsKey).toBool();
    return loaded;
}

bool saveFitSettings(const FitSettings& fit) {
    ProgramSettings store;
    if (fit.parameters) {
        store.setValue(ParametersKey, parametersText(*fit.parameters, ParametersPrecision::Exact));
        store.setValue(FittedReviewsKey, fit.fittedReviews);
    } else {
        // Removed rather than left alone, or the next load would bring back an earlier fit.
        store.remove(ParametersKey);
        store.remove(FittedReviewsKey);
    }
    store.setValue(LastFitReviewsKey, fit.lastFitReviews);
    store.setValue(UseDefaultsKey, fit.useDefaults);
    return store.save().ok;
}
