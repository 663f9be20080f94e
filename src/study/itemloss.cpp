// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/itemloss.h"

#include <algorithm>
#include <cmath>

namespace {

// Works out how well one set of parameters predicts the last review of an item, as a log loss, and
// the gradient of that loss by the 21 parameters. lastRecall walks the reviews in order, carrying
// stability and difficulty forward; compiled with Derivatives, it carries their gradients along by
// the chain rule. recall and loss use the form without gradients, addGradient the form with them.
// The constructor derives its values from the parameters once, so changed parameters need a new
// object.
constexpr double LeastStability = 0.001;
constexpr double MostStability = 36500;
constexpr double Ln09 = -0.10536051565782628; // ln 0.9

// Predictions kept off 0 and 1, so that one sure prediction that fails costs much, not
// everything.
constexpr double LeastRecall = 1e-9;

} // namespace

// A quantity with its derivatives by the 21 parameters.
struct ItemLoss::Tangent {
    double value = 0;
    Gradient by{};

    void clear() { by.fill(0); }
};

// m_factorByDecay is computed from m_factor, so m_factor must stay declared before it in the
// class. w20 is a divisor and must not be 0. With the default parameters m_factor is
// 0.9^(−1/0.1542) − 1 ≈ 0.980 and m_easyDifficulty is 6.4133 − e^(3 × 0.8334) + 1 ≈ −4.77.
ItemLoss::ItemLoss(const MemoryScheduler::Parameters& parameters)
    : m_w(parameters)
    , m_factor(std::pow(0.9, -1.0 / parameters[20]) - 1.0)
    , m_factorByDecay((m_factor + 1.0) * Ln09 / (parameters[20] * parameters[20]))
    , m_easyDifficulty(parameters[4] - std::exp(3.0 * parameters[5]) + 1.0) {}

// Needs at least one review, with ratings from 1 to 4, since the first rating serves as an index.
// With Derivatives, recallGradient must point to a gradient, whose old contents are overwritten;
// without, it is not touched and may be null.
template <bool Derivatives>
double ItemLoss::lastRecall(const TrainingReview* reviews, int length,
                            Gradient* recallGradient) const {
    const MemoryScheduler::Parameters& w = m_w;
    Tangent s;
    Tangent d;

    // The first review.
    const int first = reviews[0].rating;
    s.value = w[static_cast<size_t>(first - 1)];
    const double firstGrowth = std::exp(w[5] * (first - 1));
    const double firstDifficulty = w[4] - firstGrowth + 1.0;
    d.value = std::clamp(firstDifficulty, 1.0, 10.0);
    if constexpr (Derivatives) {
        s.by[static_cast<size_t>(first - 1)] = 1;
        // A difficulty that the clamp changed does not move with w4 or w5, so its derivatives stay
        // 0. With the defaults Easy starts this way: −4.77 is raised to 1.
        if (d.value == firstDifficulty) {
            d.by[4] = 1;
            d.by[5] = -(first - 1) * firstGrowth;
        }
    }

    // Recall after t days at stability sv, with its derivatives by the stability and by w20.
    auto forgetting = [&](double t, double sv, double& byStability, double& byDecay) {
        // At t = 0 this is 1 and recall is 1; at t = sv it is m_factor + 1 and recall is 0.9,
        // whatever w20 is.
        const double u = 1.0 + m_factor * t / sv;
        const double r = std::pow(u, -w[20]);
        if constexpr (Derivatives) {
            byStability = r * w[20] * m_factor * t / (u * sv * sv);
            byDecay = r * (-std::log(u) - w[20] * (t / sv) * m_factorByDecay / u);
        }
        return r;
    };

    // The last review is left out: it is the one to predict, so its rating must not reach the
    // state.
    for (int i = 1; i < length - 1; ++i) {
        const int g = reviews[i].rating;
        const int t = reviews[i].elapsedDays;
        const double sv = s.value;
        const double dv = d.value;
        // The new stability's derivatives: by the old stability, the old difficulty, and
        // directly by the parameters (in direct, for those that take part).
        double byS = 0;
        double byD = 0;
        Gradient direct{};
        double next = 0;
        if (t == 0) {
            const double growth = std::exp(w[17] * (g - 3 + w[18])) * std::pow(sv, -w[19]);
            if (g >= 3 && growth < 1.0) {
                next = sv;
                byS = 1;
            } else {
                next = sv * growth;
                // growth itself holds sv to the power −w19, hence the factor 1 − w19 instead of
                // growth alone.
                byS = growth * (1.0 - w[19]);
                direct[17] = next * (g - 3 + w[18]);
                direct[18] = next * w[17];
                direct[19] = -next * std::log(sv);
            }
        } else {
            double rByS = 0;
            double rByDecay = 0;
            const double r = forgetting(t, sv, rByS, rByDecay);
            if (g == 1) {
                const double dPower = std::pow(dv, -w[12]);
                const double sPower = std::pow(sv + 1.0, w[13]);
                const double boost = std::exp(w[14] * (1.0 - r));
                const double relearned = w[11] * dPower * (sPower - 1.0) * boost;
                const double shortTermFloor = std::exp(w[17] * w[18]);
                // The most stability a lapse can leave. With the defaults the divisor is e^(0.5425
                // × 0.0912) ≈ 1.051, so at least about 5 % is lost.
                const double cap = sv / shortTermFloor;
                if (relearned < cap) {
                    next = relearned;
                    // The old stability acts twice, through sPower and through the recall r; the
                    // second term is the part through r.
                    byS = w[11] * dPower * boost * w[13] * sPower / (sv + 1.0) -
                          relearned * w[14] * rByS;
                    byD = -relearned * w[12] / dv;
                    direct[11] = dPower * (sPower - 1.0) * boost;
                    direct[12] = -relearned * std::log(dv);
                    direct[13] = w[11] * dPower * boost * sPower * std::log(sv + 1.0);
                    direct[14] = relearned * (1.0 - r);
                    direct[20] = -relearned * w[14] * rByDecay;
                } else {
                    // At the cap neither difficulty nor recall plays a part, so byD and the other
                    // entries of direct stay 0.
                    next = cap;
                    byS = 1.0 / shortTermFloor;
                    direct[17] = -cap * w[18];
                    direct[18] = -cap * w[17];
                }
            } else {
                const double hard = g == 2 ? w[15] : 1.0;
                const double easy = g == 4 ? w[16] : 1.0;
                const double base = std::exp(w[8]) * (11.0 - dv) * std::pow(sv, -w[9]);
                const double scale = base * hard * easy;
                const double boost = std::exp(w[10] * (1.0 - r));
                const double increase = scale * (boost - 1.0);
                next = sv * (1.0 + increase);
                byS = 1.0 + increase * (1.0 - w[9]) - sv * scale * boost * w[10] * rByS;
                // dv is clamped to 1 to 10, so the divisor is at least 1.
                byD = -sv * increase / (11.0 - dv);
                direct[8] = sv * increase;
                direct[9] = -sv * increase * std::log(sv);
                direct[10] = sv * scale * boost * (1.0 - r);
                // The derivative by w15 or w16 is the increase with that factor left out. For
                // other ratings the factor is the constant 1 and the entry stays 0.
                if (g == 2)
                    direct[15] = sv * base * easy * (boost - 1.0);
                if (g == 4)
                    direct[16] = sv * base * hard * (boost - 1.0);
                direct[20] = -sv * scale * boost * w[10] * rByDecay;
            }
        }
        const double bounded = std::clamp(next, LeastStability, MostStability);

        // The difficulty, from the old one.
        const double damped = dv - w[6] * (g - 3) * (10.0 - dv) / 9.0;
        const double reverted = w[7] * m_easyDifficulty + (1.0 - w[7]) * damped;
        const double nextDifficulty = std::clamp(reverted, 1.0, 10.0);

        if constexpr (Derivatives) {
            if (bounded != next) {
                s.clear();
            } else {
                // This needs the derivatives of the old difficulty, so it must run before d.by is
                // changed below.
                for (size_t k = 0; k < s.by.size(); ++k)
                    s.by[k] = byS * s.by[k] + byD * d.by[k] + direct[k];
            }
            if (nextDifficulty != reverted) {
                d.clear();
            } else {
                const double byOld = (1.0 - w[7]) * (1.0 + w[6] * (g - 3) / 9.0);
                // The carried part is scaled first; the direct effects of w4 to w7 are added after
                // it, or they would be scaled too.
                for (double& part : d.by)
                    part *= byOld;
                d.by[4] += w[7];
                d.by[5] += -w[7] * 3.0 * std::exp(3.0 * w[5]);
                d.by[6] += -(1.0 - w[7]) * (g - 3) * (10.0 - dv) / 9.0;
                d.by[7] += m_easyDifficulty - damped;
            }
        }
        s.value = bounded;
        d.value = nextDifficulty;
    }

    double rByS = 0;
    double rByDecay = 0;
    // w20 acts both through the stability reached so far and directly through this last curve, so
    // its direct part is added on top below.
    const double r = forgetting(reviews[length - 1].elapsedDays, s.value, rByS, rByDecay);
    if constexpr (Derivatives) {
        for (size_t k = 0; k < s.by.size(); ++k)
            (*recallGradient)[k] = rByS * s.by[k];
        (*recallGradient)[20] += rByDecay;
    }
    return r;
}

double ItemLoss::recall(const TrainingSet& set, const TrainingItem& item) const {
    return lastRecall<false>(set.reviews(item), item.length, nullptr);
}

double ItemLoss::loss(const TrainingSet& set, const TrainingItem& item, double weight) const {
    // The clamp bounds the cost of a sure but wrong prediction: at weight 1 it is −ln(1e-9) ≈ 20.7
    // instead of infinity.
    const double r = std::clamp(recall(set, item), LeastRecall, 1.0 - LeastRecall);
    return -weight * std::log(set.remembered(item) ? r : 1.0 - r);
}

double ItemLoss::addGradient(const TrainingSet& set, const TrainingItem& item, double weight,
                             Gradient& gradient) const {
    Gradient recallGradient;
    const double raw = lastRecall<true>(set.reviews(item), item.length, &recallGradient);
    const double r = std::clamp(raw, LeastRecall, 1.0 - LeastRecall);
    const bool remembered = set.remembered(item);
    // Where the clamp took hold the loss is flat, so gradient is left as it was, though the loss
    // is still returned.
    if (r == raw) {
        const double byRecall = remembered ? -1.0 / r : 1.0 / (1.0 - r);
        for (size_t k = 0; k < gradient.size(); ++k)
            gradient[k] += weight * byRecall * recallGradient[k];
    }
    return -weight * std::log(remembered ? r : 1.0 - r);
}
