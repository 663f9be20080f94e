// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/pretraining.h"

#include "study/memoryscheduler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Finds four starting stabilities, one for each first rating, from the reviews that were a card's
// first on a later day. The cards are first grouped by first rating and first interval, and groups
// that say too little are dropped. For each rating a search then finds the stability whose
// forgetting curve fits the remaining outcomes best, and a last step puts the four in order and
// fills the gaps by working in ln S. Nothing is kept between calls. Ratings run from 1 to 4 in the
// reviews but from 0 to 3 as array indices.
constexpr double LeastStability = 0.001;
// Both the search in bestStability and the final clamp in smoothAndFill use these bounds, so
// fitted and filled-in values share one range.
constexpr double MostFirstStability = 100;
// How the published default first stabilities relate in ln S.
constexpr double HardBetweenAgainAndGood = 0.41;
constexpr double GoodBetweenHardAndEasy = 0.54;

// Returns 0 for a card never reviewed on a later day, which no real first interval can equal, as
// those are at least 1.
int firstLongTermDays(const std::vector<TrainingReview>& reviews) {
    for (const TrainingReview& review : reviews)
        if (review.elapsedDays >= 1)
            return review.elapsedDays;
    return 0;
}

// Looks at every review of the item but its last: one of them a day or more after its predecessor
// means the first long-term review is already past.
bool isFirstLongTerm(const TrainingSet& set, const TrainingItem& item) {
    const TrainingReview* reviews = set.reviews(item);
    for (int i = 0; i + 1 < item.length; ++i)
        if (reviews[i].elapsedDays >= 1)
            return false;
    return true;
}

// (first rating, first interval) as one key.
using Group = std::pair<int, int>;

// Doubles, because groupLoss adds the fractional averageRecall to them.
struct Outcomes {
    double remembered = 0;
    double count = 0;
};

// The share remembered of the cards of one first rating after each first interval.
using IntervalOutcomes = std::map<int, Outcomes>;

double groupLoss(const IntervalOutcomes& outcomes, double averageRecall, double stability,
                 double defaultStability) {
    const double decay = MemoryScheduler::DefaultParameters[20];
    // Makes p exactly 0.9 when days equals stability, whatever the decay.
    const double factor = std::pow(0.9, -1.0 / decay) - 1.0;
    double loss = std::abs(stability - defaultStability) / 16.0;
    for (const auto& [days, outcome] : outcomes) {
        const double smoothed = (outcome.remembered + averageRecall) / (outcome.count + 1.0);
        const double p = std::pow(1.0 + factor * days / stability, -decay);
        loss -= outcome.count * (smoothed * std::log(p) + (1.0 - smoothed) * std::log(1.0 - p));
    }
    return loss;
}

// The stability of least loss within the bounds, by narrowing thirds.
double bestStability(const IntervalOutcomes& outcomes, double averageRecall,
                     double defaultStability) {
    double low = LeastStability;
    double high = MostFirstStability;
    // Each step keeps two thirds of the span, so about 63 steps bring it from 100 to 1e-9 and the
    // cap of 200 is not reached. Dropping a third is right only while the loss falls to one lowest
    // point and then rises.
    for (int step = 0; step < 200 && high - low > 1e-9; ++step) {
        const double left = low + (high - low) / 3.0;
        const double right = high - (high - low) / 3.0;
        if (groupLoss(outcomes, averageRecall, left, defaultStability) <
            groupLoss(outcomes, averageRecall, right, defaultStability))
            high = right;
        else
            low = left;
    }
    return (low + high) / 2.0;
}

} // namespace

PreparedItems prepareItems(const TrainingSet& set) {
    std::vector<int> firstDays(set.cards.size());
    for (size_t card = 0; card < set.cards.size(); ++card)
        firstDays[card] = firstLongTermDays(set.cards[card]);
    // The key depends on the card and not on the item, so leaving a group out also removes the
    // later reviews of its cards. A card must have at least one review.
    auto groupOf = [&](const TrainingItem& item) {
        const int card = item.card;
        return Group{set.cards[static_cast<size_t>(card)][0].rating,
                     firstDays[static_cast<size_t>(card)]};
    };

    // The cards' first long-term reviews, by first rating and interval.
    std::map<int, std::map<int, std::vector<const TrainingItem*>>> byRating;
    for (const TrainingItem& item : set.items)
        if (isFirstLongTerm(set, item)) {
            const Group group = groupOf(item);
            // These point into set.items, which must stay unchanged until they are copied below.
            byRating[group.first][group.second].push_back(&item);
        }

    PreparedItems prepared;
    std::set<Group> leftOut;
    for (const auto& [rating, intervals] : byRating) {
        // The rarest intervals first, and of those equally rare the shortest.
        std::vector<std::pair<int, const std::vector<const TrainingItem*>*>> order;
        size_t total = 0;
        for (const auto& [days, items] : intervals) {
            order.emplace_back(days, &items);
            total += items.size();
        }
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            if (a.second->size() != b.second->size())
                return a.second->size() < b.second->size();
            return a.first < b.first;
        });
        const size_t rare = std::max<size_t>(20, total / 20);
        const int longest = rating == 4 ? 365 : 100;
        size_t removed = 0;
        for (const auto& [days, items] : order) {
            // Sizes rise along order, so once one interval reaches the limit all later ones do.
            // With 300 cards rare is 20: of intervals with 5, 8, 10 and 277 cards, the 5 and the 8
            // go (13 in all), but the 10 would make 23 and stays.
            if (removed + items->size() < rare) {
                removed += items->size();
                leftOut.insert({rating, days});
            } else if (items->size() < 6 || days > longest) {
                leftOut.insert({rating, days});
            } else {
                for (const TrainingItem* item : *items)
                    prepared.forFirstStabilities.push_back(*item);
            }
        }
    }
    // A second pass over set.items, rather than over the groups, keeps the items' order and takes
    // in later reviews as well.
    for (const TrainingItem& item : set.items)
        if (!leftOut.count(groupOf(item)))
            prepared.training.push_back(item);
    return prepared;
}

double averageRecall(const TrainingSet& set, const std::vector<TrainingItem>& items) {
    // Avoids dividing 0 by 0.
    if (items.empty())
        return 0;
    const auto remembered = std::count_if(
        items.begin(), items.end(), [&](const TrainingItem& item) { return set.remembered(item); });
    return double(remembered) / double(items.size());
}

std::optional<FirstStabilities> pretrainFirstStabilities(const TrainingSet& set,
                                                         const std::vector<TrainingItem>& items,
                                                         double averageRecall) {
    std::array<IntervalOutcomes, 4> outcomes;
    FirstStabilities first;
    for (const TrainingItem& item : items) {
        const size_t rating = static_cast<size_t>(set.reviews(item)[0].rating - 1);
        Outcomes& outcome = outcomes[rating][set.predicted(item).elapsedDays];
        outcome.count += 1;
        outcome.remembered += set.remembered(item) ? 1 : 0;
        ++first.cards[rating];
    }
    std::array<std::optional<double>, 4> seen;
    // A rating without cards stays empty here, which tells smoothAndFill to derive it.
    for (size_t rating = 0; rating < 4; ++rating)
        if (first.cards[rating] > 0)
            seen[rating] = bestStability(outcomes[rating], averageRecall,
                                         MemoryScheduler::DefaultParameters[rating]);
    const auto filled = smoothAndFill(seen, first.cards);
    if (!filled)
        return std::nullopt;
    first.stabilities = *filled;
    return first;
}

std::optional<std::array<double, 4>> smoothAndFill(std::array<std::optional<double>, 4> seen,
                                                   const std::array<int, 4>& cards) {
    // A stability backed by no cards counts as unseen, whatever value was passed.
    for (size_t rating = 0; rating < 4; ++rating)
        if (cards[rating] == 0)
            seen[rating].reset();
    // Setting one pair right can set another wrong: again until all are in order.
    static constexpr std::array<std::pair<size_t, size_t>, 6> Pairs{
        {{0, 1}, {1, 2}, {2, 3}, {0, 2}, {1, 3}, {0, 3}}};
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [lower, higher] : Pairs) {
            // Equal values are left alone, or the loop would not end. Take Again 2.5 on 100 cards,
            // Hard 3 on 10 and Good 2 on 50: Hard drops to 2, then Good rises to 2.5, and only the
            // second pass lifts Hard to 2.5.
            if (seen[lower] && seen[higher] && *seen[lower] > *seen[higher]) {
                if (cards[lower] > cards[higher])
                    seen[higher] = seen[lower];
                else
                    seen[lower] = seen[higher];
                changed = true;
            }
        }
    }

    const auto known = std::count_if(seen.begin(), seen.end(),
                                     [](const std::optional<double>& s) { return bool(s); });
    if (known == 0)
        return std::nullopt;
    std::array<double, 4> result{};
    if (known == 1) {
        // One rating: the defaults, scaled to it.
        const size_t only =
            size_t(std::find_if(seen.begin(), seen.end(),
                                [](const std::optional<double>& s) { return bool(s); }) -
                   seen.begin());
        const double scale = *seen[only] / MemoryScheduler::DefaultParameters[only];
        for (size_t rating = 0; rating < 4; ++rating)
            result[rating] = MemoryScheduler::DefaultParameters[rating] * scale;
        std::sort(result.begin(), result.end());
    } else {
        // In ln S the two relations are linear:
        //   first:  l1 = a·l0 + (1 − a)·l2      second: l2 = (1 − b)·l1 + b·l3
        // written as c·l = 0 over (l0, l1, l2, l3).
        const double a = HardBetweenAgainAndGood;
        const double b = GoodBetweenHardAndEasy;
        const std::array<double, 4> firstRelation{a, -1.0, 1.0 - a, 0.0};
        const std::array<double, 4> secondRelation{0.0, 1.0 - b, -1.0, b};
        std::array<double, 4> l{};
        std::vector<size_t> unknown;
        for (size_t rating = 0; rating < 4; ++rating) {
            if (seen[rating])
                l[rating] = std::log(*seen[rating]);
            else
                unknown.push_back(rating);
        }
        // What the known ones contribute to each relation.
        auto rest = [&](const std::array<double, 4>& relation) {
            double sum = 0;
            for (size_t rating = 0; rating < 4; ++rating)
                if (seen[rating])
                    sum += relation[rating] * l[rating];
            return sum;
        };
        if (unknown.size() == 1) {
            // Against Again or Hard the first relation tells, against Good or Easy the
            // second.
            const size_t u = unknown[0];
            // The divisor is a, -1, -1 or b, so it is not zero. With Hard 2, Good 4 and Again
            // unseen, rest is -0.693 + 0.59 · 1.386 = 0.125, so l0 is -0.125 / 0.41 = -0.304 and
            // Again becomes about 0.74.
            const auto& relation = u <= 1 ? firstRelation : secondRelation;
            l[u] = -rest(relation) / relation[u];
        } else if (unknown.size() == 2) {
            const size_t u = unknown[0];
            const size_t v = unknown[1];
            // Cramer's rule on the two relations. For these weights the determinant is not zero
            // for any pair of unknowns; the closest to zero is 0.41 · 0.46 = 0.19, with Again and
            // Hard unknown.
            const double determinant =
                firstRelation[u] * secondRelation[v] - firstRelation[v] * secondRelation[u];
            const double p = -rest(firstRelation);
            const double q = -rest(secondRelation);
            l[u] = (p * secondRelation[v] - firstRelation[v] * q) / determinant;
            l[v] = (firstRelation[u] * q - p * secondRelation[u]) / determinant;
        }
        // Seen values are taken as they are, not through log and exp, so rounding cannot shift
        // them.
        for (size_t rating = 0; rating < 4; ++rating)
            result[rating] = seen[rating] ? *seen[rating] : std::exp(l[rating]);
    }
    // Scaling or extrapolating can lead outside the bounds even when the seen values lie within
    // them.
    for (double& stability : result)
        stability = std::clamp(stability, LeastStability, MostFirstStability);
    return result;
}
