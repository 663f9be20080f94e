// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/cardshape.h"

#include "core/cards/cardset.h"

int appendBlankCard(CardSet& set) {
    const int n = set.count() + 1;
    if (n > MaxCards)
        return set.count();
    set.setCount(n);
    set[n] = Card{};
    return n;
}

void insertBlankCard(CardSet& set, int at) {
    const int n = set.count() + 1;
    if (n > MaxCards || at < 1 || at >= n)
        return;
    set.setCount(n);
    for (int i = n; i > at; --i)
        set[i] = set[i - 1];
    set[at] = Card{};
}

int deleteCard(CardSet& set, int at) {
    const int count = set.count();
    if (count <= 1 || at < 1 || at > count)
        return at;
    if (at == count) {
        set.setCount(count - 1);
        return count - 1;
    }
    for (int i = at; i < count; ++i)
        set[i] = set[i + 1];
    set.setCount(count - 1);
    return at;
}
