// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/backgroundfit.h"

#include "study/parameterchoice.h"
#include "study/parametertraining.h"
#include "study/trainingset.h"

#include <QMetaObject>
#include <QPointer>

namespace {

// Runs a parameter fit on a worker thread and brings progress and outcome back to the object's
// thread through queued calls. start() gives the thread its own records and settings, and fitIfDue
// does the work there on those alone. The worker never writes m_running itself: the queued call
// that emits finished clears it. The stop flag is atomic and shared, so both threads may touch it
// directly.
BackgroundFit::Outcome fitIfDue(const std::vector<ReviewRecord>& records, FitSettings settings,
                                const FitProgress& progress, bool& stopped) {
    BackgroundFit::Outcome outcome;
    outcome.reviews = int(TrainingSet::fromRecords(records).items.size());
    outcome.settings = settings;
    if (!fitIsDue(outcome.reviews, settings.lastFitReviews))
        return outcome;
    const std::optional<ParameterFit> fit = fitParameters(records, progress);
    // No result is taken as a stopped fit; the worker then ends without emitting finished.
    if (!fit) {
        stopped = true;
        return outcome;
    }
    outcome.fitted = true;
    // Recorded even when the new parameters are not kept, so the next due check counts from this
    // attempt.
    outcome.settings.lastFitReviews = outcome.reviews;
    const MemoryScheduler::Parameters current =
        settings.parameters.value_or(MemoryScheduler::DefaultParameters);
    if (compareFit(records, current, fit->parameters).fittedIsBetter()) {
        outcome.replaced = true;
        outcome.settings.parameters = fit->parameters;
        outcome.settings.fittedReviews = outcome.reviews;
    }
    return outcome;
}

} // namespace

BackgroundFit::BackgroundFit(QObject* parent)
    : QObject(parent) {
    qRegisterMetaType<BackgroundFit::Outcome>();
}

BackgroundFit::~BackgroundFit() {
    stop();
}

void BackgroundFit::stop() {
    // The flag is set before the join, which would otherwise wait for the whole fit. It is null
    // until the first start().
    if (m_stop)
        *m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundFit::start(std::vector<ReviewRecord> records, const FitSettings& current) {
    if (m_running)
        return;
    // A finished thread stays joinable until joined, and assigning to a joinable std::thread ends
    // the program.
    stop();
    m_running = true;
    // Each run needs a fresh flag, because stop() has just set the old one.
    m_stop = std::make_shared<std::atomic_bool>(false);
    m_thread = std::thread([this, records = std::move(records), current, stopFlag = m_stop]() {
        int told = -1;
        const FitProgress progress = [&](qint64 done, qint64 total) {
            // 50 of 400 done gives 125. A total of 0 counts as complete, which avoids dividing by
            // it. Only a changed value is queued, so frequent calls do not flood the event loop.
            const int perMille = total > 0 ? int(done * 1000 / total) : 1000;
            if (perMille != told) {
                told = perMille;
                QMetaObject::invokeMethod(
                    this, [this, perMille]() { emit progressed(perMille); }, Qt::QueuedConnection);
            }
            return !*stopFlag;
        };
        bool stopped = false;
        const Outcome outcome = fitIfDue(records, current, progress, stopped);
        if (stopped)
            return;
        // Queued: this object is only ever destroyed after the thread has ended, and a
        // call queued for a destroyed object is dropped.
        QMetaObject::invokeMethod(
            this,
            [this, outcome]() {
                m_running = false;
                emit finished(outcome);
            },
            Qt::QueuedConnection);
    });
}
