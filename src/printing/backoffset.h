// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// How far the backs must move to land behind their fronts, right and down as seen on
// the back, in tenths of a millimetre: the steps the user sets it in, kept exact.
struct BackOffset {
    static constexpr int LargestTenths = 100; // 10 mm either way

    int rightTenths = 0;
    int downTenths = 0;

    double rightInches() const { return rightTenths / 254.0; }
    double downInches() const { return downTenths / 254.0; }

    // "1.5,-2.0": millimetres with one decimal, as the command line and the settings
    // take them.
    QString toText() const;
    // Two numbers from -10 to 10 in steps of 0.1, separated by a comma; none for
    // anything else.
    static std::optional<BackOffset> fromText(const QString& text);
    // Millimetres to the nearest tenth; none outside -10 to 10.
    static std::optional<int> tenthsOf(double millimetres);

    friend bool operator==(const BackOffset&, const BackOffset&) = default;
};
