// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

#include <functional>

// Times two pieces of work in turn, so that both see the same state of the machine:
// each pair runs both once, the one that goes first changing from pair to pair.
struct PairedTimes {
    QList<double> ours;  // seconds
    QList<double> floor; // seconds
};

PairedTimes timeInTurn(int pairs, const std::function<void()>& ours,
                       const std::function<void()>& floor);

// The median of the values (the mean of the middle two for an even count).
double median(QList<double> values);
