// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/studyclock.h"

#include "study/reviewsession.h"
#include "study/studyday.h"

#include <algorithm>

// Takes the earliest of the next study day's start and the learning steps still pending, capped at
// LongestWaitMs; steps already past are left out, or the wait would shrink to 1 ms each time.
qint64 StudyClock::waitMs(const ReviewSession& session, qint64 nowMs) {
    qint64 next = localStudyDayStart(localStudyDay(nowMs) + 1);
    for (const StudyCard& card : session.cards()) {
        const CardMemory& memory = session.memory(card);
        if (!memory.isNew() && memory.stepMinutes() > 0 && memory.stepDueMs() > nowMs)
            next = std::min(next, memory.stepDueMs());
    }
    return std::clamp<qint64>(next - nowMs, 1, LongestWaitMs);
}
