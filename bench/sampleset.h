// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"

// The card sets the benchmark works on: MaxCards cards whose texts are all
// CardTextLength characters long, words and spaces as in a real set, without commas or
// quotes, so that every text is a plain line of the file.
enum class SampleAlphabet {
    Windows1252,       // German, French and Spanish words: a set saved in Windows-1252
    BeyondWindows1252, // Greek and Russian words among them: a set saved as UTF-8
};

CardSet sampleCardSet(SampleAlphabet alphabet);
