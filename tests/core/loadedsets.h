// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "core/import/loadresult.h"
#include "tests/support/testfiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Helpers for the tests of loading sets from other programs' files.

// The face titles, then each card's front and back, up to the count.
QStringList titlesAndCards(const CardSet& set);

// Checks that a load succeeded with these titles and cards and this notice.
void verifyLoaded(const LoadResult& result, const CardSet& set, const QStringList& texts,
                  const QString& notice);
