// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// One ratio of a row and the most it should be.
struct Ratio {
    QString what; // "time", "memory"; empty where the row has only one
    double value = 0;
    double goal = 0;
    QString spread; // how far single runs strayed from the ratio, where that says something

    bool met() const { return value <= goal; }
};

// One line of the benchmark's table.
struct BenchRow {
    QString work;
    QString ours;  // what the program's own routine costs (medians)
    QString floor; // what the same work costs done with bare Qt
    QList<Ratio> ratios;
    QString goal; // where the row has no ratio: what it is held to
};

// Prints the rows as one Markdown table; returns whether every ratio met its goal.
bool printTable(const QList<BenchRow>& rows);

// "0.123 ms", "48.2 ms", "150 ns": a duration in seconds shown to three figures.
QString formatSeconds(double seconds);
