// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewsession.h"

#include "core/cards/cardset.h"
#include "study/cardid.h"
#include "study/studyday.h"

#include <QSet>

#include <algorithm>

std::vector<StudyCard> studyCards(const CardSet& cards) {
    return studyCards(std::vector<const CardSet*>{&cards});
}

std::vector<StudyCard> studyCards(const std::vector<const CardSet*>& sets) {
    std::vector<StudyCard> list;
    QSet<quint64> seen;
    for (int set = 0; set < int(sets.size()); ++set) {
        const CardSet& cards = *sets[size_t(set)];
        for (int number = 1; number <= cards.count(); ++number) {
            const QString front = cards[number].storedFront().trimmed();
            const QString back = cards[number].storedBack().trimmed();
            if (front.isEmpty() && back.isEmpty())
                continue;
            const quint64 id = cardId(front, back);
            if (seen.contains(id))
                continue;
            seen.insert(id);
            list.push_back({id, number, set});
        }
    }
    return list;
}

ReviewSession::ReviewSession(ReviewHistory& history, std::vector<StudyCard> cards,
                             StudyOptions options)
    : m_history(history)
    , m_cards(std::move(cards))
    , m_options(options) {
    for (const StudyCard& card : m_cards)
        m_setCount = std::max(m_setCount, card.set + 1);
}

StudyCounts ReviewSession::counts(qint64 nowMs) const {
    const qint64 today = localStudyDay(nowMs);
    StudyCounts counts;
    for (const StudyCard& card : m_cards) {
        const CardMemory& memory = this->memory(card);
        if (memory.isNew()) {
            ++counts.fresh;
        } else if (inSteps(memory)) {
            ++counts.learning;
            if (memory.stepDueMs() <= nowMs)
                ++counts.learningDue;
        } else if (memory.isDue(m_history.scheduler(), nowMs, today, m_options.retention())) {
            ++counts.due;
        } else {
            ++counts.learned;
        }
    }
    return counts;
}

std::vector<int> ReviewSession::newAllowances(qint64 today) const {
    std::vector<int> allowances(size_t(m_setCount), m_options.newPerDay);
    for (const StudyCard& card : m_cards) {
        const CardMemory& memory = this->memory(card);
        if (!memory.isNew() && memory.firstDay() == today)
            --allowances[size_t(card.set)];
    }
    for (int& allowance : allowances)
        allowance = std::max(0, allowance);
    return allowances;
}

int ReviewSession::newAllowance(qint64 today, int set) const {
    if (set < 0 || set >= m_setCount)
        return 0;
    return newAllowances(today)[size_t(set)];
}

std::optional<StudyCard> ReviewSession::next(qint64 nowMs) const {
    const qint64 today = localStudyDay(nowMs);
    const MemoryScheduler& scheduler = m_history.scheduler();
    const StudyCard* stepDue = nullptr;     // in its steps, step passed, earliest first
    const StudyCard* reviewDue = nullptr;   // out of its steps, least recall first
    const StudyCard* firstNew = nullptr;    // in the set's order, of a set with allowance left
    const StudyCard* stepWaiting = nullptr; // in its steps, step still running
    double leastRecall = 2;
    const std::vector<int> allowances = newAllowances(today);
    for (const StudyCard& card : m_cards) {
        const CardMemory& memory = this->memory(card);
        if (memory.isNew()) {
            if (!firstNew && allowances[size_t(card.set)] > 0)
                firstNew = &card;
        } else if (inSteps(memory)) {
            const StudyCard*& slot = memory.stepDueMs() <= nowMs ? stepDue : stepWaiting;
            if (!slot || memory.stepDueMs() < this->memory(*slot).stepDueMs())
                slot = &card;
        } else if (memory.dueDay(scheduler, m_options.retention()) <= today) {
            const double recall = memory.retrievabilityOn(scheduler, today);
            if (recall < leastRecall) {
                leastRecall = recall;
                reviewDue = &card;
            }
        }
    }
    for (const StudyCard* card : {stepDue, reviewDue}) {
        if (card)
            return *card;
    }
    if (firstNew)
        return *firstNew;
    if (stepWaiting)
        return *stepWaiting;
    return std::nullopt;
}

int ReviewSession::remaining(qint64 nowMs) const {
    const qint64 today = localStudyDay(nowMs);
    int count = 0;
    std::vector<int> fresh(size_t(m_setCount), 0);
    for (const StudyCard& card : m_cards) {
        const CardMemory& memory = this->memory(card);
        if (memory.isNew())
            ++fresh[size_t(card.set)];
        else if (inSteps(memory) ||
                 memory.isDue(m_history.scheduler(), nowMs, today, m_options.retention()))
            ++count;
    }
    const std::vector<int> allowances = newAllowances(today);
    for (size_t set = 0; set < fresh.size(); ++set)
        count += std::min(fresh[set], allowances[set]);
    return count;
}

std::optional<ComeBack> ReviewSession::nextDue(qint64 nowMs) const {
    const qint64 today = localStudyDay(nowMs);
    std::optional<ComeBack> soonest;
    const auto consider = [&soonest](ComeBack comeBack) {
        const bool sooner =
            !soonest ||
            (comeBack.minutes > 0 ? soonest->minutes == 0 || comeBack.minutes < soonest->minutes
                                  : soonest->minutes == 0 && comeBack.days < soonest->days);
        if (sooner)
            soonest = comeBack;
    };
    bool anyNew = false;
    bool newNow = false; // a new card whose set has allowance left today
    const std::vector<int> allowances = newAllowances(today);
    for (const StudyCard& card : m_cards) {
        const CardMemory& memory = this->memory(card);
        if (memory.isNew()) {
            anyNew = true;
            newNow = newNow || allowances[size_t(card.set)] > 0;
        } else if (inSteps(memory)) {
            const qint64 wait = std::max<qint64>(0, memory.stepDueMs() - nowMs);
            consider({int(std::max<qint64>(1, (wait + 59999) / 60000)), 0});
        } else {
            const qint64 day = memory.dueDay(m_history.scheduler(), m_options.retention());
            consider({0, int(std::max<qint64>(0, day - today))});
        }
    }
    // New cards come now while today's allowance lasts, otherwise with tomorrow's.
    if (anyNew && m_options.newPerDay > 0)
        consider({0, newNow ? 0 : 1});
    return soonest;
}

ComeBack ReviewSession::comeBackAfter(const StudyCard& card, Rating rating, qint64 nowMs) const {
    return memory(card).comeBackAfter(m_history.scheduler(), rating, localStudyDay(nowMs),
                                      m_options.retention());
}

void ReviewSession::record(const ReviewRecord& record) {
    m_history.add(record);
    ++m_done;
}

QVector<int> ReviewSession::forecast(qint64 nowMs) const {
    const qint64 today = localStudyDay(nowMs);
    QVector<int> days(ForecastDays, 0);
    for (const StudyCard& card : m_cards) {
        const CardMemory& memory = this->memory(card);
        if (memory.isNew())
            continue;
        const qint64 day = inSteps(memory)
                               ? localStudyDay(memory.stepDueMs())
                               : memory.dueDay(m_history.scheduler(), m_options.retention());
        const qint64 offset = std::max<qint64>(0, day - today);
        if (offset < ForecastDays)
            ++days[int(offset)];
    }
    return days;
}

ReviewSession::Share ReviewSession::rememberedShare(qint64 nowMs) const {
    const qint64 today = localStudyDay(nowMs);
    QSet<quint64> ids;
    for (const StudyCard& card : m_cards)
        ids.insert(card.id);
    Share share;
    for (const ReviewRecord& record : m_history.records()) {
        if (!ids.contains(record.cardId))
            continue;
        const qint64 day = localStudyDay(record.timeMs);
        if (day > today - ForecastDays && day <= today) {
            ++share.reviews;
            if (record.rating > int(Rating::Again))
                ++share.remembered;
        }
    }
    return share;
}
