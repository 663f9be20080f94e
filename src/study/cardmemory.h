// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/memoryscheduler.h"

#include <QtGlobal>

#include <limits>

// When a card comes back: so many minutes after its review while it is in its learning
// steps, otherwise on a study day.
struct ComeBack {
    int minutes = 0; // > 0: in its steps
    int days = 0;    // otherwise: study days after the review
};

// What the history says of one card: its memory state, when it was last reviewed and
// whether it is still in its learning steps. Every card begins new; each review from
// the history, oldest first, goes through review().
//
// New cards are shown again after 1 and then 10 minutes before they go on to days;
// a card forgotten after that comes back after 10 minutes. Again starts the steps over,
// Hard repeats the step, Good takes the next one and Easy leaves them.
class CardMemory {
public:
    static constexpr double NotScored = std::numeric_limits<double>::quiet_NaN();

    bool isNew() const { return m_reviews == 0; }
    int reviews() const { return m_reviews; }
    const MemoryState& state() const { return m_state; }
    qint64 firstDay() const { return m_firstDay; }
    // When the card was last reviewed; 0 for a new card.
    qint64 lastReviewMs() const { return m_lastReviewMs; }
    // The step's minutes while the card is in its learning steps, otherwise 0.
    int stepMinutes() const;

    // Takes in a review at timeMs on study day; returns the chance of recall the model
    // gave the card before it (NotScored for a first review or one on the same day as
    // the one before, as the open benchmark scores).
    double review(const MemoryScheduler& scheduler, Rating rating, qint64 timeMs, qint64 day);

    // When the card would come back after rating it now, on study day today.
    ComeBack comeBackAfter(const MemoryScheduler& scheduler, Rating rating, qint64 today,
                           double retention) const;

    // Due at nowMs (on study day today): a step that has passed, or a review day reached.
    bool isDue(const MemoryScheduler& scheduler, qint64 nowMs, qint64 today,
               double retention) const;
    // The study day a card out of its steps is due on.
    qint64 dueDay(const MemoryScheduler& scheduler, double retention) const;
    // When a card in its steps is due.
    qint64 stepDueMs() const { return m_lastReviewMs + qint64(stepMinutes()) * 60000; }
    // The chance of recall on study day today.
    double retrievabilityOn(const MemoryScheduler& scheduler, qint64 today) const;

private:
    enum class Phase : quint8 { New, Learning, Review, Relearning };
    struct Step {
        Phase phase;
        int index;
    };
    // Where the steps stand after rating in this phase and step.
    static Step nextStep(Phase phase, int index, Rating rating);
    static int minutesOf(Phase phase, int index);

    MemoryState m_state;
    qint64 m_lastReviewMs = 0;
    qint64 m_lastDay = 0;
    qint64 m_firstDay = 0;
    int m_reviews = 0;
    Phase m_phase = Phase::New;
    int m_step = 0;
};
