// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/trainingset.h"

#include "study/studyday.h"

#include <QHash>

#include <algorithm>

// Groups the records by card into rated reviews with the days since the card's previous one, and
// lists as items the reviews that can be learned from.
TrainingSet TrainingSet::fromRecords(const std::vector<ReviewRecord>& records) {
    // In the order the scoring takes them.
    const std::vector<const ReviewRecord*> inTimeOrder = recordsInTimeOrder(records);

    TrainingSet set;
    QHash<quint64, int> cardIndex;
    // Runs parallel to set.cards: both grow together when a card is first met.
    std::vector<qint64> lastDay;
    for (const ReviewRecord* record : inTimeOrder) {
        // Skipped before lastDay is touched, so such a record does not shorten the next gap.
        if (record->rating < 1 || record->rating > 4)
            continue;
        const qint64 day = utcStudyDay(record->timeMs);
        auto found = cardIndex.find(record->cardId);
        if (found == cardIndex.end()) {
            found = cardIndex.insert(record->cardId, int(set.cards.size()));
            set.cards.emplace_back();
            lastDay.push_back(day);
        }
        const int card = found.value();
        std::vector<TrainingReview>& reviews = set.cards[static_cast<size_t>(card)];
        // A clock set back gives no negative days.
        const int elapsed =
            reviews.empty() ? 0
                            : int(std::max<qint64>(0, day - lastDay[static_cast<size_t>(card)]));
        reviews.push_back({static_cast<std::int8_t>(record->rating), elapsed});
        lastDay[static_cast<size_t>(card)] = day;
        // Reviews on days 10, 10 and 13 have gaps 0, 0 and 3: all stay in the card's history, but
        // only the third becomes an item, with a count of 3 that includes itself.
        if (elapsed > 0)
            set.items.push_back({card, int(reviews.size()), 1.0});
    }
    return set;
}
