#include "viewer/viewingorder.h"

#include "core/cardset.h"
#include "core/settings.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SequentialForward = 1;
constexpr int SequentialBackward = 2;
constexpr int RandomRepeating = 3;
constexpr int RandomNonRepeating = 4;

// Rounds to the nearest integer, a value halfway between two integers to the even one,
// whatever rounding mode the floating-point unit is in.
double roundHalfToEven(double x) {
    double whole = std::floor(x);
    const double rest = x - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return whole;
}

} // namespace

ViewingOrder::ViewingOrder(CardSet& cards, const Settings& settings, RandomSource& random)
    : m_cards(cards)
    , m_settings(settings)
    , m_random(random) {}

int ViewingOrder::cardCount() const {
    return std::min(m_cards.count(), MaxCards);
}

bool ViewingOrder::hasCard() const {
    return cardCount() >= 1;
}

int ViewingOrder::cardOrder() const {
    // Out-of-range values are put right before the viewer opens; should one slip
    // through, it drills the way that correction would have chosen.
    const int order = m_settings.CardOrder;
    return order >= SequentialForward && order <= RandomNonRepeating ? order : SequentialForward;
}

qint16 ViewingOrder::RandomInRange(qint16 lo, qint16 hi) {
    const double u = m_random.next();
    const double x = (static_cast<double>(hi) - lo + 1.0) * u + lo;
    return static_cast<qint16>(roundHalfToEven(x));
}

bool ViewingOrder::drawCard(int lo, int hi, bool unshownOnly) {
    lo = std::max(lo, 1);
    hi = std::min(hi, cardCount());
    if (lo > hi)
        return false;
    if (unshownOnly) {
        bool anyUnshown = false;
        for (int card = lo; card <= hi && !anyUnshown; ++card)
            anyUnshown = m_cards[card].Shown == 0;
        if (!anyUnshown)
            return false;
    }
    for (;;) {
        const int r = RandomInRange(static_cast<qint16>(lo), static_cast<qint16>(hi));
        if (r < lo || r > hi)
            continue;
        if (unshownOnly && m_cards[r].Shown != 0)
            continue;
        m_state.ViewCard = static_cast<qint16>(r);
        return true;
    }
}

void ViewingOrder::showFirstFace() {
    m_state.Face = m_settings.FaceOrder == 2 ? ViewFace::Back : ViewFace::Front;
}

void ViewingOrder::alternateBackground() {
    if (m_settings.ColorChanges == 0)
        return;
    m_state.CardBackground = m_state.CardBackground == BackgroundColour::WindowBackground
                                 ? BackgroundColour::LightGrey
                                 : BackgroundColour::WindowBackground;
}

void ViewingOrder::StartOver() {
    const int n = cardCount();
    m_state.PreviousAvailable = false;
    if (n < 1) {
        m_state.NextAvailable = false;
        m_state.ViewCard = 0;
        showFirstFace();
        return;
    }
    m_state.NextAvailable = true;
    switch (cardOrder()) {
    case SequentialForward:
        m_state.ViewCard = 1;
        if (m_state.ViewCard == n)
            m_state.NextAvailable = false;
        break;
    case SequentialBackward:
        m_state.ViewCard = static_cast<qint16>(n);
        if (m_state.ViewCard == 1)
            m_state.NextAvailable = false;
        break;
    case RandomRepeating:
        drawCard(1, n, false);
        if (n == 1)
            m_state.NextAvailable = false;
        break;
    case RandomNonRepeating:
        for (int card = 1; card <= n; ++card)
            m_cards[card].Shown = 0;
        drawCard(1, n, true);
        m_cards[m_state.ViewCard].Shown = 1;
        if (n == 1)
            m_state.NextAvailable = false;
        break;
    }
    showFirstFace();
}

void ViewingOrder::NextCard() {
    const int n = cardCount();
    if (!m_state.NextAvailable || n < 1) {
        m_state.NextAvailable = false;
        return;
    }
    m_state.NextAvailable = false;
    switch (cardOrder()) {
    case SequentialForward:
        ++m_state.ViewCard;
        if (m_state.ViewCard < n)
            m_state.NextAvailable = true;
        if (m_state.ViewCard > 1)
            m_state.PreviousAvailable = true;
        break;
    case SequentialBackward:
        --m_state.ViewCard;
        if (m_state.ViewCard > 1)
            m_state.NextAvailable = true;
        if (m_state.ViewCard < n)
            m_state.PreviousAvailable = true;
        break;
    case RandomRepeating:
        drawCard(1, n, false);
        m_state.NextAvailable = true;
        break;
    case RandomNonRepeating: {
        int hi = n;
        while (hi >= 1 && m_cards[hi].Shown == 1)
            --hi;
        int lo = 1;
        while (lo <= n && m_cards[lo].Shown == 1)
            ++lo;
        // Every card was shown already: the pass is over and stays on its last card.
        if (!drawCard(lo, hi, true))
            return;
        m_cards[m_state.ViewCard].Shown = 1;
        if (hi != lo)
            m_state.NextAvailable = true;
        break;
    }
    }
    showFirstFace();
    alternateBackground();
}

void ViewingOrder::PreviousCard() {
    const int n = cardCount();
    if (!m_state.PreviousAvailable || n < 1) {
        m_state.PreviousAvailable = false;
        return;
    }
    m_state.PreviousAvailable = false;
    switch (cardOrder()) {
    case SequentialForward:
        --m_state.ViewCard;
        if (m_state.ViewCard < n)
            m_state.NextAvailable = true;
        if (m_state.ViewCard > 1)
            m_state.PreviousAvailable = true;
        break;
    case SequentialBackward:
        ++m_state.ViewCard;
        if (m_state.ViewCard > 1)
            m_state.NextAvailable = true;
        if (m_state.ViewCard < n)
            m_state.PreviousAvailable = true;
        break;
    default:
        // The random orders have no way back; "Prev." is never available there.
        return;
    }
    showFirstFace();
    alternateBackground();
}

void ViewingOrder::FlipCard() {
    m_state.Face = m_state.Face == ViewFace::Front ? ViewFace::Back : ViewFace::Front;
}
