// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"

#include <memory>

// A set of n cards whose texts name their card: "<prefix> word 7", "<prefix> meaning 7".
inline std::unique_ptr<CardSet> numberedSet(int n, const QString& prefix) {
    auto set = std::make_unique<CardSet>();
    set->header().setFront(prefix + QStringLiteral(" titles"));
    set->header().setBack(prefix + QStringLiteral(" meanings"));
    for (int i = 1; i <= n; ++i) {
        (*set)[i].setFront(QStringLiteral("%1 word %2").arg(prefix).arg(i));
        (*set)[i].setBack(QStringLiteral("%1 meaning %2").arg(prefix).arg(i));
    }
    set->setCount(n);
    return set;
}
