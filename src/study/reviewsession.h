// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/cardmemory.h"
#include "study/reviewhistory.h"

#include <QVector>

#include <optional>
#include <vector>

class CardSet;

// A card of the set as the review history knows it.
struct StudyCard {
    quint64 id = 0;
    int number = 0; // its number in the set
    int set = 0;    // which of the session's sets it is shown from
};

// The cards of a set worth studying, in the set's order: one for each text pair (a card
// that appears twice is studied once), none for a card with two empty texts.
std::vector<StudyCard> studyCards(const CardSet& cards);
// The same for several sets, set after set: a card that two of them hold is one card,
// studied once, from the first set that holds it.
std::vector<StudyCard> studyCards(const std::vector<const CardSet*>& sets);

// What the learner chose: how many new cards a day a set brings, and the chance of
// recall a card is shown again at.
struct StudyOptions {
    static constexpr int DefaultNewPerDay = 20;
    static constexpr int MostNewPerDay = 200;
    static constexpr int DefaultRetentionPercent = 90;
    static constexpr int LeastRetentionPercent = 70;
    static constexpr int MostRetentionPercent = 97;

    int newPerDay = DefaultNewPerDay;
    int retentionPercent = DefaultRetentionPercent;

    double retention() const { return retentionPercent / 100.0; }
};

// How the set's cards stand: every card is one of due, learning, fresh or learned.
struct StudyCounts {
    int due = 0;         // out of its learning steps and due now
    int learning = 0;    // in its learning steps, its step passed or not
    int learningDue = 0; // of those in their steps, the ones whose step has passed
    int fresh = 0;       // never reviewed
    int learned = 0;     // out of its learning steps and not due yet
};

// A set's cards against the review history at a moment: which card comes next, what is
// due, what the coming days bring. In a session, due cards come first, those the
// learner is most likely to have forgotten before the others; then new cards in the
// set's order, as many as the day's allowance leaves; a card in its learning steps comes
// back once its step has passed, or when nothing else is left. A session over several
// sets takes their cards as one: due cards of all of them by recall, then new cards set
// after set, each set with its own allowance of new cards a day.
class ReviewSession {
public:
    static constexpr int ForecastDays = 30;

    ReviewSession(ReviewHistory& history, std::vector<StudyCard> cards, StudyOptions options);

    const StudyOptions& options() const { return m_options; }
    void setOptions(const StudyOptions& options) { m_options = options; }
    const std::vector<StudyCard>& cards() const { return m_cards; }
    const CardMemory& memory(const StudyCard& card) const { return m_history.memory(card.id); }

    StudyCounts counts(qint64 nowMs) const;
    // The card to show at nowMs, or none when the session is over.
    std::optional<StudyCard> next(qint64 nowMs) const;
    // Cards still to show in this session at nowMs, the one on show included.
    int remaining(qint64 nowMs) const;
    // The new cards the allowance still lets in on study day today, of the set given.
    int newAllowance(qint64 today, int set = 0) const;
    // When the next card falls due after nowMs, when any will: minutes for a card in its
    // steps, otherwise study days from today.
    std::optional<ComeBack> nextDue(qint64 nowMs) const;

    // When the card would come back after rating it at nowMs.
    ComeBack comeBackAfter(const StudyCard& card, Rating rating, qint64 nowMs) const;
    // Takes in a review that is on the disk.
    void record(const ReviewRecord& record);
    int done() const { return m_done; }

    // The cards due on each of the next ForecastDays study days, today first (with those
    // overdue and those in their steps).
    QVector<int> forecast(qint64 nowMs) const;
    // Of the set's reviews on the last ForecastDays study days (today's included), how
    // many were remembered.
    struct Share {
        int remembered = 0;
        int reviews = 0;
    };
    Share rememberedShare(qint64 nowMs) const;

private:
    bool inSteps(const CardMemory& memory) const { return memory.stepMinutes() > 0; }
    // newAllowance of every set, by the set's index.
    std::vector<int> newAllowances(qint64 today) const;

    ReviewHistory& m_history;
    std::vector<StudyCard> m_cards;
    StudyOptions m_options;
    int m_setCount = 1;
    int m_done = 0;
};
