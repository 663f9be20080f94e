// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pairedtimer.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

double secondsFor(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) * 1e-9;
}

} // namespace

PairedTimes timeInTurn(int pairs, const std::function<void()>& ours,
                       const std::function<void()>& floor) {
    PairedTimes times;
    times.ours.reserve(pairs);
    times.floor.reserve(pairs);
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair % 2 == 0) {
            times.ours << secondsFor(ours);
            times.floor << secondsFor(floor);
        } else {
            times.floor << secondsFor(floor);
            times.ours << secondsFor(ours);
        }
    }
    return times;
}

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 == 1 ? values.at(middle)
                                  : (values.at(middle - 1) + values.at(middle)) / 2;
}
