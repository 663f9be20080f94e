// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/settings.h"

// Puts both order settings back among their named values, in place; the 0 of a fresh Settings, for
// example, becomes 1.
void normalizeViewingOptionValues(Settings& settings) {
    if (settings.faceOrder != FaceOrder::FrontFirst && settings.faceOrder != FaceOrder::BackFirst)
        settings.faceOrder = FaceOrder::FrontFirst;
    // A new CardOrder value needs a case here, or it is reset to SequentialForward.
    switch (settings.cardOrder) {
    case CardOrder::SequentialForward:
    case CardOrder::SequentialBackward:
    case CardOrder::RandomRepeating:
    case CardOrder::RandomNonRepeating:
        break;
    default:
        settings.cardOrder = CardOrder::SequentialForward;
    }
}
