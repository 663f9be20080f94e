// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/settings.h"

#include <QString>

class CardSet;

// The texts the viewer and its options dialog put together from the set and the
// settings.

// The card-order names as the viewer's order label shows them; an order outside the
// four reads as the first.
QString cardOrderLabelText(CardOrder order);

// first + " first, then " + then, without trailing spaces: the words for a face order.
QString faceOrderText(const QString& first, const QString& then);
// The words for showing the front face first (true) or the back face first (false).
QString faceOrderText(const CardSet& cards, bool frontFirst);

// A card text with line feeds in front that centre a short text in the card display,
// which holds about 30 characters to the line: three for up to 30 characters, two up to
// 60, one up to 90, none beyond.
QString cardDisplayText(const QString& text);

// What a screen reader says of a card shown: the face and its text, "English face: the
// dog", or "English face: blank" for a face without text.
QString spokenCardText(const QString& faceTitle, const QString& text);
