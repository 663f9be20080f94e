#include "core/cardset.h"

#include "core/codepoints.h"

#include <QCoreApplication>

QString storedText(const QString& text) {
    QString stored = CodePoints::cut(text, CardTextLength);
    // A text can only end in the first half of a pair where something cut it there.
    if (!stored.isEmpty() && stored.back().isHighSurrogate())
        stored.chop(1);
    stored.append(QString(CardTextLength - CodePoints::count(stored), QLatin1Char(' ')));
    return stored;
}

QString withoutTrailingSpaces(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

void newCardSet(CardSet& set) {
    set.header().setFront(QCoreApplication::translate("CardSet", "English"));
    set.header().setBack(QCoreApplication::translate("CardSet", "English"));
    set[1].setFront(
        QCoreApplication::translate("CardSet", "Load a set of mnemo cards or enter text."));
    set[1].setBack(
        QCoreApplication::translate("CardSet", "There is a limit of 200 cards per set."));
    set.setCount(1);
}
