// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"

#include <QStringList>

// A set's cards as "front/back" pairs, for comparing whole sets.
inline QStringList cardsOf(const CardSet& set) {
    QStringList result;
    for (int i = 1; i <= set.count(); ++i)
        result << set[i].trimmedFront() + QLatin1Char('/') + set[i].trimmedBack();
    return result;
}

// A set under the titles "Fronts"/"Backs" whose cards read "a/A", "b/B", ..., the odd ones
// marked as shown by the viewer.
inline CardSet lettered(int count) {
    CardSet set;
    set.header().setFront(QStringLiteral("Fronts"));
    set.header().setBack(QStringLiteral("Backs"));
    for (int i = 1; i <= count; ++i) {
        set[i].setFront(QString(QLatin1Char(static_cast<char>('a' + (i - 1) % 26))));
        set[i].setBack(QString(QLatin1Char(static_cast<char>('A' + (i - 1) % 26))));
        set[i].setShown(i % 2 == 1);
    }
    set.setCount(count);
    return set;
}
