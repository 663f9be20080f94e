// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// Reads the card number an entry of the "Goto #" box begins with. Blanks before it are
// skipped and whatever follows it is ignored ("7abc" is 7); a fraction goes to the
// nearest whole number, and exactly one half to the even one ("2.5" is 2, "3.5" is 4).
// An entry that does not begin with a number reads as 0. A number that does not fit in
// 16 bits gives no value.
std::optional<int> readCardNumber(const QString& entry);
