// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/cardmemory.h"

#include <algorithm>
#include <array>

namespace {

// Follows one card through its steps and its memory state. review() is the only method that
// changes the card: it updates the state through the scheduler and moves the phase; the others
// read what it left, and comeBackAfter() tries a rating out on a copy. While the card is in its
// steps, these tables give the wait in minutes; otherwise the scheduler's interval gives it in
// days.
constexpr std::array<int, 2> LearningSteps{1, 10};
constexpr std::array<int, 1> RelearningSteps{10};

} // namespace

// Zero means that the card is in no step, and callers then count in days, so no table entry may be
// 0. The index is not checked here; nextStep() keeps it within the phase's table.
int CardMemory::minutesOf(Phase phase, int index) {
    if (phase == Phase::Learning)
        return LearningSteps[static_cast<size_t>(index)];
    if (phase == Phase::Relearning)
        return RelearningSteps[static_cast<size_t>(index)];
    return 0;
}

int CardMemory::stepMinutes() const {
    return minutesOf(m_phase, m_step);
}

CardMemory::Step CardMemory::nextStep(Phase phase, int index, Rating rating) {
    // A new card is rated as if at the first learning step: Good takes it to index 1, ten minutes,
    // and Hard leaves it at index 0, one minute.
    if (phase == Phase::New)
        phase = Phase::Learning;
    if (phase == Phase::Review) {
        if (rating == Rating::Again)
            return {Phase::Relearning, 0};
        return {Phase::Review, 0};
    }
    const int steps =
        phase == Phase::Learning ? int(LearningSteps.size()) : int(RelearningSteps.size());
    switch (rating) {
    case Rating::Again:
        return {phase, 0};
    case Rating::Hard:
        return {phase, index};
    case Rating::Good:
        // Learning has two steps, so Good moves from index 0 to 1 and from there to Review;
        // relearning has one, so Good leaves it at once.
        if (index + 1 < steps)
            return {phase, index + 1};
        return {Phase::Review, 0};
    case Rating::Easy:
        break;
    }
    return {Phase::Review, 0};
}

double CardMemory::review(const MemoryScheduler& scheduler, Rating rating, qint64 timeMs,
                          qint64 day) {
    double predicted = NotScored;
    if (m_reviews == 0) {
        m_state = scheduler.firstReview(rating);
        m_firstDay = day;
    } else {
        // A clock set back gives no negative days.
        const int elapsed = static_cast<int>(std::max<qint64>(0, day - m_lastDay));
        // A further review on the same day goes unscored but still changes the memory state below.
        if (elapsed > 0)
            predicted = scheduler.retrievability(elapsed, m_state.stability);
        m_state = scheduler.nextState(m_state, rating, elapsed);
    }
    const Step step = nextStep(m_phase, m_step, rating);
    m_phase = step.phase;
    m_step = step.index;
    m_lastReviewMs = timeMs;
    m_lastDay = day;
    ++m_reviews;
    return predicted;
}

ComeBack CardMemory::comeBackAfter(const MemoryScheduler& scheduler, Rating rating, qint64 today,
                                   double retention) const {
    const Step step = nextStep(m_phase, m_step, rating);
    if (const int minutes = minutesOf(step.phase, step.index))
        return {minutes, 0};
    CardMemory after = *this;
    // Time 0 does no harm: the scheduler is given only days, and the copy is dropped once its
    // stability is read.
    after.review(scheduler, rating, 0, today);
    return {0, scheduler.intervalDays(after.m_state.stability, retention)};
}

qint64 CardMemory::dueDay(const MemoryScheduler& scheduler, double retention) const {
    return m_lastDay + scheduler.intervalDays(m_state.stability, retention);
}

bool CardMemory::isDue(const MemoryScheduler& scheduler, qint64 nowMs, qint64 today,
                       double retention) const {
    // A new card has no last review to count from, so it is never due, only new.
    if (isNew())
        return false;
    // Steps go by the clock and not by the study day: a ten-minute step is due 600000 ms after the
    // review, even if a new day has begun.
    if (stepMinutes() > 0)
        return stepDueMs() <= nowMs;
    return dueDay(scheduler, retention) <= today;
}

double CardMemory::retrievabilityOn(const MemoryScheduler& scheduler, qint64 today) const {
    return scheduler.retrievability(double(std::max<qint64>(0, today - m_lastDay)),
                                    m_state.stability);
}
