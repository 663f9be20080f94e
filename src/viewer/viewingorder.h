// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/settings.h"
#include "viewer/viewstate.h"

class CardSet;
class RandomSource;

// Decides which card and which face the viewer shows next, in the card order and face
// order of the settings, and which of the two stepping commands are available. It works
// on the shared card set, whose shown marks record the cards already seen in a
// non-repeating pass.
//
// A set without cards (a count below 1) has nothing to show: every operation then leaves
// both stepping commands unavailable and returns at once.
class ViewingOrder {
public:
    ViewingOrder(CardSet& cards, const Settings& settings, RandomSource& random);

    const ViewState& state() const { return m_state; }
    // Whether there is a card to show at all.
    bool hasCard() const;

    // Begins a new pass in the current card order.
    void startOver();
    // Moves on to the next card of the order; does nothing while "Next Card" is unavailable.
    void nextCard();
    // Moves back one card in the sequential orders; does nothing while "Prev." is
    // unavailable, which it always is in the random orders.
    void previousCard();
    // Turns the card on view to its other face.
    void flipCard();

    // An integer from lo to hi + 1: (hi - lo + 1) * u + lo rounded half to even, for u
    // drawn from the random source. Rounding this way makes lo come up half as often as
    // each other value, and hi + 1, as rarely as lo, lies outside the range: drawCard
    // draws again then.
    qint16 randomInRange(qint16 lo, qint16 hi);

private:
    int cardCount() const;
    CardOrder cardOrder() const;
    // Draws until a card from lo to hi comes up (one not shown yet, when unshownOnly)
    // and puts it on view. Returns false, changing nothing, when no card can come up.
    bool drawCard(int lo, int hi, bool unshownOnly);
    void showFirstFace();
    void alternateBackground();

    CardSet& m_cards;
    const Settings& m_settings;
    RandomSource& m_random;
    ViewState m_state;
};
