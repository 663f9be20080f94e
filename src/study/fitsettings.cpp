// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/fitsettings.h"

#include "study/parameterstext.h"

#include <QSettings>

#include <memory>

namespace {

const QString ParametersKey = QStringLiteral("Fit/Parameters");
const QString FittedReviewsKey = QStringLiteral("Fit/FittedReviews");
const QString LastFitReviewsKey = QStringLiteral("Fit/LastFitReviews");
const QString UseDefaultsKey = QStringLiteral("Fit/UseDefaultParameters");

std::unique_ptr<QSettings> settings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("mnemocards"), QStringLiteral("mnemocards"));
}

} // namespace

FitSettings loadFitSettings() {
    const auto store = settings();
    FitSettings loaded;
    loaded.parameters = parseParameters(store->value(ParametersKey).toString());
    if (loaded.parameters)
        loaded.fittedReviews = std::max(0, store->value(FittedReviewsKey).toInt());
    loaded.lastFitReviews = std::max(0, store->value(LastFitReviewsKey).toInt());
    loaded.useDefaults = store->value(UseDefaultsKey).toBool();
    return loaded;
}

bool saveFitSettings(const FitSettings& fit) {
    const auto store = settings();
    if (fit.parameters) {
        store->setValue(ParametersKey, parametersText(*fit.parameters, ParametersPrecision::Exact));
        store->setValue(FittedReviewsKey, fit.fittedReviews);
    } else {
        store->remove(ParametersKey);
        store->remove(FittedReviewsKey);
    }
    store->setValue(LastFitReviewsKey, fit.lastFitReviews);
    store->setValue(UseDefaultsKey, fit.useDefaults);
    store->sync();
    return store->status() == QSettings::NoError;
}
