// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/viewingorder.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "platform/randomsource.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest integer, a value halfway between two integers to the even one,
// whatever rounding mode the floating-point unit is in.
double roundHalfToEven(double x) {
    // Since floor rounds down for negative values too, rest lies from 0 up to but not including 1.
    double whole = std::floor(x);
    const double rest = x - whole;
    // A tie moves up only from an odd whole: 2.5 stays at 2, while 3.5 becomes 4.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return whole;
}

} // namespace

// The set, settings and random source are held by reference and must outlive this object. Settings
// are read anew at each step, so a change takes effect without a new object.
ViewingOrder::ViewingOrder(CardSet& cards, const Settings& settings, RandomSource& random)
    : m_cards(cards)
    , m_settings(settings)
    , m_random(random) {}

int ViewingOrder::cardCount() const {
    // Cards beyond MaxCards take no part in the drill.
    return std::min(m_cards.count(), MaxCards);
}

bool ViewingOrder::hasCard() const {
    return cardCount() >= 1;
}

CardOrder ViewingOrder::cardOrder() const {
    // Out-of-range values are put right before the viewer opens; should one slip
    // through, it drills the way that correction would have chosen.
    switch (m_settings.cardOrder) {
    case CardOrder::SequentialForward:
    case CardOrder::SequentialBackward:
    case CardOrder::RandomRepeating:
    case CardOrder::RandomNonRepeating:
        return m_settings.cardOrder;
    }
    return CardOrder::SequentialForward;
}

qint16 ViewingOrder::randomInRange(qint16 lo, qint16 hi) {
    const double u = m_random.next();
    // With lo 1 and hi 3, u = 0.1 gives 1.3 and so card 1, while u = 0.9 gives 3.7 and so 4, which
    // drawCard rejects.
    const double x = (static_cast<double>(hi) - lo + 1.0) * u + lo;
    return static_cast<qint16>(roundHalfToEven(x));
}

bool ViewingOrder::drawCard(int lo, int hi, bool unshownOnly) {
    lo = std::max(lo, 1);
    hi = std::min(hi, cardCount());
    if (lo > hi)
        return false;
    // The loop below ends only on an acceptable card, so a range whose cards were all shown must
    // be turned away here or it would draw forever.
    if (unshownOnly) {
        bool anyUnshown = false;
        for (int card = lo; card <= hi && !anyUnshown; ++card)
            anyUnshown = !m_cards[card].isShown();
        if (!anyUnshown)
            return false;
    }
    for (;;) {
        // Each rejected draw uses up another random number, so one call may take several, even for
        // a single-card range.
        const int r = randomInRange(static_cast<qint16>(lo), static_cast<qint16>(hi));
        if (r < lo || r > hi)
            continue;
        if (unshownOnly && m_cards[r].isShown())
            continue;
        m_state.card = static_cast<qint16>(r);
        return true;
    }
}

void ViewingOrder::showFirstFace() {
    m_state.face = m_settings.faceOrder == FaceOrder::BackFirst ? CardFace::Back : CardFace::Front;
}

void ViewingOrder::alternateBackground() {
    // Zero switches the alternation off and any other value switches it on.
    if (m_settings.colourChanges == 0)
        return;
    m_state.background = m_state.background == BackgroundColour::WindowBackground
                             ? BackgroundColour::LightGrey
                             : BackgroundColour::WindowBackground;
}

void ViewingOrder::startOver() {
    const int n = cardCount();
    m_state.previousAvailable = false;
    if (n < 1) {
        // Card 0 stands for no card; callers check hasCard() before using it as an index.
        m_state.nextAvailable = false;
        m_state.card = 0;
        showFirstFace();
        return;
    }
    m_state.nextAvailable = true;
    switch (cardOrder()) {
    case CardOrder::SequentialForward:
        m_state.card = 1;
        if (m_state.card == n)
            m_state.nextAvailable = false;
        break;
    case CardOrder::SequentialBackward:
        m_state.card = static_cast<qint16>(n);
        if (m_state.card == 1)
            m_state.nextAvailable = false;
        break;
    case CardOrder::RandomRepeating:
        drawCard(1, n, false);
        if (n == 1)
            m_state.nextAvailable = false;
        break;
    case CardOrder::RandomNonRepeating:
        // Marks left from an earlier pass would keep their cards out of this one.
        for (int card = 1; card <= n; ++card)
            m_cards[card].setShown(false);
        drawCard(1, n, true);
        // Marked at once, so that nextCard() cannot draw the opening card again.
        m_cards[m_state.card].setShown(true);
        if (n == 1)
            m_state.nextAvailable = false;
        break;
    }
    showFirstFace();
}

void ViewingOrder::nextCard() {
    const int n = cardCount();
    if (!m_state.nextAvailable || n < 1) {
        m_state.nextAvailable = false;
        return;
    }
    // Switched off first; a case below switches it on again only when there is a further card to
    // go to.
    m_state.nextAvailable = false;
    switch (cardOrder()) {
    case CardOrder::SequentialForward:
        ++m_state.card;
        if (m_state.card < n)
            m_state.nextAvailable = true;
        if (m_state.card > 1)
            m_state.previousAvailable = true;
        break;
    case CardOrder::SequentialBackward:
        --m_state.card;
        if (m_state.card > 1)
            m_state.nextAvailable = true;
        if (m_state.card < n)
            m_state.previousAvailable = true;
        break;
    case CardOrder::RandomRepeating:
        drawCard(1, n, false);
        m_state.nextAvailable = true;
        break;
    case CardOrder::RandomNonRepeating: {
        // Narrows the range to the outermost unshown cards. With five cards and 1, 2 and 5 shown,
        // hi becomes 4 and lo becomes 3. Shown cards in between are left for drawCard to reject.
        int hi = n;
        while (hi >= 1 && m_cards[hi].isShown())
            --hi;
        int lo = 1;
        while (lo <= n && m_cards[lo].isShown())
            ++lo;
        // Every card was shown already: the pass is over and stays on its last card.
        if (!drawCard(lo, hi, true))
            return;
        m_cards[m_state.card].setShown(true);
        // Both ends were unshown before the draw, so different ends mean at least one card
        // remains; equal ends mean this was the last.
        if (hi != lo)
            m_state.nextAvailable = true;
        break;
    }
    }
    // A new card opens on the first face of the settings, even if the card before it was flipped.
    showFirstFace();
    alternateBackground();
}

void ViewingOrder::previousCard() {
    const int n = cardCount();
    if (!m_state.previousAvailable || n < 1) {
        m_state.previousAvailable = false;
        return;
    }
    m_state.previousAvailable = false;
    switch (cardOrder()) {
    case CardOrder::SequentialForward:
        // Going back from card 3 of 3 gives card 2, which makes both stepping commands available.
        --m_state.card;
        if (m_state.card < n)
            m_state.nextAvailable = true;
        if (m_state.card > 1)
            m_state.previousAvailable = true;
        break;
    case CardOrder::SequentialBackward:
        // The backward pass counts down, so its previous card has the higher number.
        ++m_state.card;
        if (m_state.card > 1)
            m_state.nextAvailable = true;
        if (m_state.card < n)
            m_state.previousAvailable = true;
        break;
    default:
        // The random orders have no way back; "Prev." is never available there.
        return;
    }
    showFirstFace();
    alternateBackground();
}

void ViewingOrder::flipCard() {
    // Card, background and stepping stay as they are.
    m_state.face = m_state.face == CardFace::Front ? CardFace::Back : CardFace::Front;
}
