// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/testprogram.h"

#include <optional>

// The print window's tests: a program of seven cards and the printer dialog's answers.

inline constexpr int SevenCards = 7;

// The program with seven cards "front i"/"back i", both faces titled "English".
class SevenCardProgram : public TestProgram {
public:
    SevenCardProgram()
        : TestProgram(SevenCards, QStringLiteral("English"), QStringLiteral("English")) {}
};

// The printer dialog accepted with cards from to to, printing both sides where
// twoSided is given.
inline PrinterDialogResult chose(int from, int to,
                                 std::optional<SheetFlip> twoSided = std::nullopt) {
    return {true, from, to, twoSided};
}
