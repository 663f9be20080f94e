// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"

#include "core/cards/codepoints.h"

#include <QCoreApplication>

QString storedText(const QString& text) {
    // Every blank field of every card shares one text: a new set holds 400 of them.
    static const QString blankField(CardTextLength, QLatin1Char(' '));
    if (text.isEmpty())
        return blankField;
    const QStringView view(text);
    qsizetype end = CodePoints::cutOffset(view, CardTextLength);
    // A text can only end in the first half of a pair where something cut it there.
    if (end > 0 && view.at(end - 1).isHighSurrogate())
        --end;
    const QStringView kept = view.first(end);
    const qsizetype padding = CardTextLength - CodePoints::count(kept);
    if (end == text.size() && padding == 0)
        return text; // already a stored field
    QString stored;
    stored.reserve(end + padding);
    stored.append(kept);
    stored.resize(end + padding, QLatin1Char(' '));
    return stored;
}

QStringView withoutTrailingSpaces(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.first(end);
}

QString withoutTrailingSpaces(const QString& text) {
    return text.left(withoutTrailingSpaces(QStringView(text)).size());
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
