// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/typinglimit.h"

#include "core/cards/codepoints.h"
#include "core/import/onelinetext.h"

// Measures a box's room and fits input to it, in code points; 12 held against a limit of 10 gives
// 0, not -2.
qsizetype typingRoom(QStringView kept, int limit) {
    return qMax<qsizetype>(0, limit - CodePoints::count(kept));
}

QString fittedInput(QStringView input, qsizetype room) {
    return CodePoints::cut(textOnOneLine(input), room);
}

// Counts after textOnOneLine, as fittedInput does, so both judge the same text.
bool exceedsRoom(QStringView input, qsizetype room) {
    return CodePoints::count(textOnOneLine(input)) > room;
}
