// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/librarycount.h"

#include <QCoreApplication>
#include <QString>

// The library's texts that tell counts and times.
class LibraryTexts {
    Q_DECLARE_TR_FUNCTIONS(LibraryTexts)

public:
    // "4 sets, 612 cards: 37 due, 80 new", and "2 files could not be read." after it
    // when some could not. The sets' rows added up: a card two sets hold is in both.
    static QString totals(const LibraryCount& count);
    // "words.crd (English / German)"; name is the file's path within its folder.
    static QString setName(const QString& name, const LibrarySet& set);
    // "Could not be read: REASON".
    static QString unreadable(const LibrarySet& set);
    // The day of the last review in the desktop's short form, or "Never".
    static QString lastReviewed(qint64 msSinceEpoch);
    // What the totals say while the first count runs, and when the history is unreadable.
    static QString counting();
    static QString historyUnreadable(const QString& error);
};
