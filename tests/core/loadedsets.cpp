// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loadedsets.h"

#include <QFile>
#include <QTest>

QStringList titlesAndCards(const CardSet& set) {
    QStringList texts{set.header().trimmedFront(), set.header().trimmedBack()};
    for (int i = 1; i <= qBound(0, set.count(), MaxCards); ++i)
        texts << set[i].trimmedFront() << set[i].trimmedBack();
    return texts;
}

void verifyLoaded(const LoadResult& result, const CardSet& set, const QStringList& texts,
                  const QString& notice) {
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(titlesAndCards(set), texts);
    QCOMPARE(result.notice, notice);
}
