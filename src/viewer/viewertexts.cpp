// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/viewertexts.h"

#include "core/cards/cardset.h"
#include "core/cards/codepoints.h"

#include <QCoreApplication>
#include <QList>

// Puts together the viewer's translated texts for labels, for the card display and for screen
// readers. The display text is padded with line feeds, while the spoken text takes the card's text
// as given.
QString cardOrderLabelText(CardOrder order) {
    switch (order) {
    case CardOrder::SequentialBackward:
        return QCoreApplication::translate("ViewerTexts", "Sequential Backward");
    case CardOrder::RandomRepeating:
        return QCoreApplication::translate("ViewerTexts", "Random, Repeating");
    case CardOrder::RandomNonRepeating:
        return QCoreApplication::translate("ViewerTexts", "Random, Non-repeating");
    case CardOrder::SequentialForward:
        break;
    }
    // Also for an order outside the four.
    return QCoreApplication::translate("ViewerTexts", "Sequential Forward");
}

QString faceOrderText(const QString& first, const QString& then) {
    // With an empty second title the pattern would end in "then " and a space, which is cut off
    // here.
    return withoutTrailingSpaces(
        QCoreApplication::translate("ViewerTexts", "%1 first, then %2").arg(first, then));
}

QString faceOrderText(const CardSet& cards, bool frontFirst) {
    const QString front = cards.header().trimmedFront();
    const QString back = cards.header().trimmedBack();
    return frontFirst ? faceOrderText(front, back) : faceOrderText(back, front);
}

QString cardDisplayText(const QString& text) {
    // Characters, not UTF-16 units: a letter beyond the basic plane counts once.
    const qsizetype length = CodePoints::count(text);
    // Stays 0 for more than 90 characters. A text of 30 gets three line feeds, one of 31 gets two;
    // an empty text also gets three.
    qsizetype lineFeeds = 0;
    if (length <= 30)
        lineFeeds = 3;
    else if (length <= 60)
        lineFeeds = 2;
    else if (length <= 90)
        lineFeeds = 1;
    return QString(lineFeeds, QLatin1Char('\n')) + text;
}

QString spokenCardText(const QString& faceTitle, const QString& text) {
    // Orca says "blank" for an empty line too.
    const QString said =
        text.isEmpty() ? QCoreApplication::translate("ViewerTexts", "blank", "an empty card face")
                       : text;
    // Title and text go in with one call, so a "%2" in the title stays as it is instead of being
    // replaced by the card's text.
    return QCoreApplication::translate("ViewerTexts", "%1 face: %2").arg(faceTitle, said);
}
