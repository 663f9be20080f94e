// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/cardmemory.h"
#include "study/memoryscheduler.h"
#include "study/reviewlog.h"

#include <QHash>

#include <vector>

// What the review history says of every card, recomputed from the log: nothing else is
// stored, so nothing can go stale. Days are the learner's local study days.
class ReviewHistory {
public:
    explicit ReviewHistory(const MemoryScheduler& scheduler = MemoryScheduler());

    const MemoryScheduler& scheduler() const { return m_scheduler; }
    // Runs on another scheduler from now on: every card's memory is worked out again.
    void setScheduler(const MemoryScheduler& scheduler);

    // Starts again from the reviews of a log, in the order they were made (those at one
    // moment in the log's order), whatever the order of its lines.
    void replay(const std::vector<ReviewRecord>& records);
    // One more review, just written to the log; one made before the latest is taken in at
    // its time.
    void add(const ReviewRecord& record);

    // The card's memory; a card the history does not know is new.
    const CardMemory& memory(quint64 cardId) const;
    // In time order.
    const std::vector<ReviewRecord>& records() const { return m_records; }

private:
    void takeIn(const ReviewRecord& record);
    void replayRecords();

    MemoryScheduler m_scheduler;
    QHash<quint64, CardMemory> m_memories;
    std::vector<ReviewRecord> m_records;
};
