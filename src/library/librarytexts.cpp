// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarytexts.h"

#include <QDateTime>
#include <QLocale>

// Words the results of a library count for the user. totals() sums the readable sets and adds a
// line for each kind of failure, while the other methods each word a single value or message.
QString LibraryTexts::totals(const LibraryCount& count) {
    int sets = 0;
    int unreadable = 0;
    SetStanding sum;
    for (const LibrarySet& set : count.sets) {
        if (!set.error.isEmpty()) {
            // An unreadable file is left out of the number of sets: four files with one unreadable
            // give "3 sets" and the line about 1 file.
            ++unreadable;
            continue;
        }
        ++sets;
        sum.cards += set.standing.cards;
        sum.due += set.standing.due;
        sum.fresh += set.standing.fresh;
    }
    const QString setsText = sets == 1 ? tr("1 set") : tr("%1 sets").arg(sets);
    const QString cardsText = sum.cards == 1 ? tr("1 card") : tr("%1 cards").arg(sum.cards);
    // The two texts fill %1 and %2 in one pass, then each number takes the lowest marker left: 37
    // goes to %3 and 80 to %4.
    QString text =
        count.historyError.isEmpty()
            ? tr("%1, %2: %3 due, %4 new").arg(setsText, cardsText).arg(sum.due).arg(sum.fresh)
            : tr("%1, %2").arg(setsText, cardsText);
    if (unreadable == 1)
        text += QLatin1Char('\n') + tr("1 file could not be read.");
    else if (unreadable > 1)
        text += QLatin1Char('\n') + tr("%1 files could not be read.").arg(unreadable);
    if (!count.historyError.isEmpty())
        text += QLatin1Char('\n') + historyUnreadable(count.historyError);
    return text;
}

QString LibraryTexts::setName(const QString& name, const LibrarySet& set) {
    if (!set.error.isEmpty())
        return name;
    // One arg() call with all three texts, so that a "%2" inside a file name or title is not
    // itself replaced.
    return tr("%1 (%2 / %3)").arg(name, set.frontTitle, set.backTitle);
}

QString LibraryTexts::unreadable(const LibrarySet& set) {
    return tr("Could not be read: %1").arg(set.error);
}

QString LibraryTexts::lastReviewed(qint64 msSinceEpoch) {
    // A set without reviews carries 0, which would otherwise be shown as a date around the start
    // of 1970.
    if (msSinceEpoch <= 0)
        return tr("Never");
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(msSinceEpoch).date(),
                              QLocale::ShortFormat);
}

QString LibraryTexts::counting() {
    return tr("Counting the cards...");
}

QString LibraryTexts::historyUnreadable(const QString& error) {
    return tr("The review history could not be read, so nothing is counted as due or new: %1")
        .arg(error);
}
