// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"

// The two backgrounds the card display alternates between when colour changes are on.
// The window turns them into colours: light grey (224, 224, 224) and the desktop's
// background of text areas.
enum class BackgroundColour { LightGrey, WindowBackground };

// What the viewer shows and offers at a moment of a drill.
struct ViewState {
    qint16 card = 1; // the card on view; 0 only while the set has no card at all
    CardFace face = CardFace::Front;
    bool nextAvailable = true;      // "Next Card" enabled
    bool previousAvailable = false; // "Prev." enabled
    BackgroundColour background = BackgroundColour::LightGrey;
};
