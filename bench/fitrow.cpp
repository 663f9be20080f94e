// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fitrow.h"

#include "study/evaluation.h"
#include "study/parametertraining.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int Reviews = 10000;
constexpr int Runs = 5;

// A learner with two buttons: 1,000 cards learnt over 100 days, each reviewed again after
// gaps that grow as the card is remembered and start over when it is forgotten.
std::vector<ReviewRecord> sampleHistory() {
    std::vector<ReviewRecord> records;
    const qint64 start = 1735729200000; // 2025-01-01 11:00 UTC
    constexpr qint64 Day = 86400000;
    std::uint32_t state = 2027;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    };
    for (int card = 0; int(records.size()) < Reviews; ++card) {
        qint64 day = card / 10;
        double gap = 1;
        for (int review = 0; review < 10 && int(records.size()) < Reviews; ++review) {
            const bool remembered =
                review == 0 ? next() < 0.7 : next() < std::exp(-gap / 40.0) + 0.05;
            records.push_back({quint64(card + 1), remembered ? 3 : 1,
                               start + day * Day + (card % 500) * 60000, 3000});
            gap = remembered ? gap * 2.5 : 1;
            day += qint64(gap);
        }
    }
    return records;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

BenchRow fitRow() {
    const std::vector<ReviewRecord> history = sampleHistory();
    std::vector<double> ours;
    std::vector<double> floor;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto fit = fitParameters(history);
        ours.push_back(double(timer.nsecsElapsed()) * 1e-9);
        if (!fit || fit->kind != ParameterFit::Kind::Trained)
            qFatal("The fit did not train");
        // Floor: the scheduler scoring the same history once, as the fit does 5 times
        // over with its derivatives.
        timer.restart();
        if (evaluateReviews(history, 0.9).scored == 0)
            qFatal("Nothing was scored");
        floor.push_back(double(timer.nsecsElapsed()) * 1e-9);
    }
    const double oursMedian = median(ours);
    return {QStringLiteral("fit the 21 parameters to a history of %1 reviews")
                .arg(QLocale(QLocale::English).toString(Reviews)),
            formatSeconds(oursMedian),
            formatSeconds(median(floor)) + QStringLiteral(" (score it once)"),
            {Ratio{QStringLiteral("of 1 s"), oursMedian, 1.0, QString()}},
            QString()};
}
