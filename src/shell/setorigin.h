// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The card-set file the set in memory was last loaded from or saved to: the one file a
// save may replace without asking first.
struct SetOrigin {
    QString path;        // empty: a new set, or one read from another program's file
    int cardsInFile = 0; // as the file held them; more than a set takes when some were left out
    // The file the set was last read from or saved to, of whatever kind: the name its
    // print jobs and PDF files take. Empty for a new set.
    QString readFrom;
};
