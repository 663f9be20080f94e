// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"

// Cards 1 to count with fronts "F1", "F2", .. and backs "B1", "B2", ..
inline CardSet numberedSet(int count = 9) {
    CardSet set;
    newCardSet(set);
    for (int i = 1; i <= count; ++i) {
        set[i].setFront(QStringLiteral("F%1").arg(i));
        set[i].setBack(QStringLiteral("B%1").arg(i));
    }
    set.setCount(count);
    return set;
}
