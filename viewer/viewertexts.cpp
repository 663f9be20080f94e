#include "viewer/viewertexts.h"

#include "core/cardset.h"
#include "core/codepoints.h"

#include <QList>

QString CardOrderLabelText(int cardOrder) {
    switch (cardOrder) {
    case 2:
        return QStringLiteral("Sequential Backward");
    case 3:
        return QStringLiteral("Random, Repeating");
    case 4:
        return QStringLiteral("Random, Non-repeating");
    default:
        return QStringLiteral("Sequential Forward");
    }
}

QString FaceOrderText(const QString& first, const QString& then) {
    return TrimTrailingSpaces(first + QStringLiteral(" first, then ") + then);
}

QString FaceOrderText(const CardSet& cards, bool frontFirst) {
    const QString front = cards.header().front();
    const QString back = cards.header().back();
    return frontFirst ? FaceOrderText(front, back) : FaceOrderText(back, front);
}

QString CardDisplayText(const QString& text) {
    // Characters, not UTF-16 units: a letter beyond the basic plane counts once.
    const qsizetype length = CodePoints::count(text);
    qsizetype lineFeeds = 0;
    if (length <= 30)
        lineFeeds = 3;
    else if (length <= 60)
        lineFeeds = 2;
    else if (length <= 90)
        lineFeeds = 1;
    return QString(lineFeeds, QLatin1Char('\n')) + text;
}
