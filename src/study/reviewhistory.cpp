// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewhistory.h"

#include "study/studyday.h"

#include <algorithm>

ReviewHistory::ReviewHistory(const MemoryScheduler& scheduler)
    : m_scheduler(scheduler) {}

namespace {

bool earlier(const ReviewRecord& a, const ReviewRecord& b) {
    return a.timeMs < b.timeMs;
}

} // namespace

void ReviewHistory::replay(const std::vector<ReviewRecord>& records) {
    m_records = records;
    // Joined logs, and lines of two running copies, need not be in time order; a log
    // written by one copy is, and costs only the check.
    if (!std::is_sorted(m_records.begin(), m_records.end(), earlier))
        std::stable_sort(m_records.begin(), m_records.end(), earlier);
    replayRecords();
}

void ReviewHistory::replayRecords() {
    m_memories.clear();
    for (const ReviewRecord& record : m_records)
        takeIn(record);
}

void ReviewHistory::setScheduler(const MemoryScheduler& scheduler) {
    m_scheduler = scheduler;
    m_memories.clear();
    for (const ReviewRecord& record : m_records)
        takeIn(record);
}

void ReviewHistory::add(const ReviewRecord& record) {
    if (!m_records.empty() && record.timeMs < m_records.back().timeMs) {
        // After the reviews made later, before none made at the same moment.
        m_records.insert(std::upper_bound(m_records.begin(), m_records.end(), record, earlier),
                         record);
        replayRecords();
        return;
    }
    m_records.push_back(record);
    takeIn(record);
}

void ReviewHistory::takeIn(const ReviewRecord& record) {
    m_memories[record.cardId].review(m_scheduler, static_cast<Rating>(record.rating), record.timeMs,
                                     localStudyDay(record.timeMs));
}

const CardMemory& ReviewHistory::memory(quint64 cardId) const {
    static const CardMemory newCard;
    const auto found = m_memories.constFind(cardId);
    return found == m_memories.cend() ? newCard : *found;
}
