// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewingorderrow.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "platform/qtrandomsource.h"
#include "viewer/viewingorder.h"

#include <QElapsedTimer>

namespace {

constexpr int Passes = 20000;

// The program's random source, counting the values drawn from it.
class CountingRandomSource : public RandomSource {
public:
    void seed(quint64 value) override { m_source.seed(value); }
    double next() override {
        ++draws;
        return m_source.next();
    }

    qint64 draws = 0;

private:
    QtRandomSource m_source;
};

} // namespace

BenchRow viewingOrderRow() {
    auto set = std::make_unique<CardSet>();
    set->setCount(MaxCards);
    Settings settings;
    settings.cardOrder = CardOrder::RandomNonRepeating;
    settings.faceOrder = FaceOrder::FrontFirst;
    CountingRandomSource random;
    random.seed(13);
    ViewingOrder order(*set, settings, random);

    // Every step of every pass: the pass's first card, then each "Next Card".
    qint64 steps = 0;
    qint64 mostDraws = 0;
    auto step = [&](auto&& move) {
        const qint64 before = random.draws;
        move();
        mostDraws = std::max(mostDraws, random.draws - before);
        ++steps;
    };
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < Passes; ++pass) {
        step([&]() { order.startOver(); });
        while (order.state().nextAvailable)
            step([&]() { order.nextCard(); });
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    if (steps != qint64(Passes) * MaxCards)
        qFatal("A pass did not show every card once");

    const double drawsPerStep = static_cast<double>(random.draws) / static_cast<double>(steps);
    return {QStringLiteral("random non-repeating step, %1 cards").arg(MaxCards),
            QStringLiteral("%1, %2 draws a step, at most %3 in one step")
                .arg(formatSeconds(seconds / static_cast<double>(steps)))
                .arg(drawsPerStep, 0, 'f', 1)
                .arg(mostDraws),
            QString(),
            {},
            QStringLiteral("the described draws; no step worse than O(n)")};
}
