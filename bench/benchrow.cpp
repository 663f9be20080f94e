// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchrow.h"

#include <QStringList>

#include <cstdio>

namespace {

QString ratioText(const QList<Ratio>& ratios) {
    QStringList parts;
    for (const Ratio& ratio : ratios) {
        QString part = QString::number(ratio.value, 'f', 2);
        if (!ratio.what.isEmpty())
            part += QLatin1Char(' ') + ratio.what;
        if (!ratio.spread.isEmpty())
            part += QStringLiteral(" (") + ratio.spread + QLatin1Char(')');
        parts << part;
    }
    return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(", "));
}

QString goalText(const BenchRow& row) {
    if (row.ratios.isEmpty())
        return row.goal;
    QStringList parts;
    for (const Ratio& ratio : row.ratios)
        parts << QStringLiteral("≤ ") + QString::number(ratio.goal, 'f', 2);
    return parts.join(QStringLiteral(", "));
}

QString metText(const QList<Ratio>& ratios) {
    if (ratios.isEmpty())
        return QStringLiteral("—");
    for (const Ratio& ratio : ratios) {
        if (!ratio.met())
            return QStringLiteral("no");
    }
    return QStringLiteral("yes");
}

void printLine(const QStringList& cells) {
    std::printf("| %s |\n", qPrintable(cells.join(QStringLiteral(" | "))));
}

} // namespace

QString formatSeconds(double seconds) {
    if (seconds < 1e-6)
        return QString::number(seconds * 1e9, 'f', 0) + QStringLiteral(" ns");
    if (seconds < 1e-3)
        return QString::number(seconds * 1e6, 'f', seconds < 1e-5 ? 2 : 1) + QStringLiteral(" µs");
    return QString::number(seconds * 1e3, 'f', seconds < 1e-2 ? 3 : 1) + QStringLiteral(" ms");
}

bool printTable(const QList<BenchRow>& rows) {
    printLine({QStringLiteral("work"), QStringLiteral("ours"), QStringLiteral("floor"),
               QStringLiteral("ratio"), QStringLiteral("goal"), QStringLiteral("met")});
    printLine({QStringLiteral("---"), QStringLiteral("---:"), QStringLiteral("---:"),
               QStringLiteral("---:"), QStringLiteral("---"), QStringLiteral("---")});
    bool allMet = true;
    for (const BenchRow& row : rows) {
        printLine({row.work, row.ours, row.floor.isEmpty() ? QStringLiteral("—") : row.floor,
                   ratioText(row.ratios), goalText(row), metText(row.ratios)});
        for (const Ratio& ratio : row.ratios)
            allMet = allMet && ratio.met();
    }
    std::fflush(stdout);
    return allMet;
}
