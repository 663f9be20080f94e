#pragma once

#include <QString>

struct CardSet;

// The texts the viewer and its options dialog put together from the set and the
// settings.

// The card-order names as the viewer's order label shows them (1 to 4).
QString CardOrderLabelText(int cardOrder);

// first + " first, then " + then, without trailing spaces: the words for a face order.
QString FaceOrderText(const QString& first, const QString& then);
// The words for showing the front face first (true) or the back face first (false).
QString FaceOrderText(const CardSet& cards, bool frontFirst);

// A card text with line feeds in front that centre a short text in the card display,
// which holds about 30 characters to the line: three for up to 30 characters, two up to
// 60, one up to 90, none beyond.
QString CardDisplayText(const QString& text);
