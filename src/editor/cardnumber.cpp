// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/cardnumber.h"

#include <limits>

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isDigit(const QString& text, qsizetype at) {
    return at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9');
}

int digitAt(const QString& text, qsizetype at) {
    return text.at(at).unicode() - '0';
}

} // namespace

std::optional<int> readCardNumber(const QString& entry) {
    constexpr long long Largest = std::numeric_limits<qint16>::max();
    constexpr long long Smallest = std::numeric_limits<qint16>::min();
    // Beyond this the value is out of range whatever else follows.
    constexpr long long Huge = 1000000;

    qsizetype at = 0;
    while (at < entry.size() && isBlank(entry.at(at)))
        ++at;

    bool negative = false;
    if (at < entry.size() &&
        (entry.at(at) == QLatin1Char('+') || entry.at(at) == QLatin1Char('-'))) {
        negative = entry.at(at) == QLatin1Char('-');
        ++at;
    }

    long long whole = 0;
    bool anyDigit = false;
    while (isDigit(entry, at)) {
        anyDigit = true;
        whole = qMin(whole * 10 + digitAt(entry, at), Huge);
        ++at;
    }

    // The fraction decides the rounding only: above one half goes up, below goes down,
    // exactly one half goes to the even neighbour.
    if (at < entry.size() && entry.at(at) == QLatin1Char('.')) {
        ++at;
        if (isDigit(entry, at)) {
            anyDigit = true;
            const int first = digitAt(entry, at++);
            bool restNonZero = false;
            while (isDigit(entry, at)) {
                restNonZero = restNonZero || digitAt(entry, at) != 0;
                ++at;
            }
            const bool up = first > 5 || (first == 5 && (restNonZero || whole % 2 == 1));
            if (up)
                whole = qMin(whole + 1, Huge);
        }
    }

    if (!anyDigit)
        return 0;
    const long long value = negative ? -whole : whole;
    if (value > Largest || value < Smallest)
        return std::nullopt;
    return static_cast<int>(value);
}
