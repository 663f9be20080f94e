// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewhistory.h"

#include "study/studyday.h"

ReviewHistory::ReviewHistory(const MemoryScheduler& scheduler)
    : m_scheduler(scheduler) {}

void ReviewHistory::replay(const std::vector<ReviewRecord>& records) {
    m_memories.clear();
    m_records = records;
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
