// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// What a single-line text box with a typing limit takes in. Characters count as the user
// sees them (code points), and a cut keeps only whole characters.

// How many characters may still come into a box that takes at most `limit` characters
// and holds `kept` once the text being replaced is gone; 0 when it is full or beyond.
qsizetype typingRoom(QStringView kept, int limit);

// What of `input` comes into a box with `room` characters left: the input on one line
// (textOnOneLine, so that what the box shows as blanks is what the card holds and
// prints), cut to the whole characters that fit. Empty when not even the first one fits.
QString fittedInput(QStringView input, qsizetype room);

// Whether input brings more characters than `room` leaves, so that fittedInput cuts it:
// the attempt meets the box's typing limit.
bool exceedsRoom(QStringView input, qsizetype room);
