// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a run of a program from a terminal gave: its exit code (-1 when it did not end in
// time, -2 when it crashed) and what it wrote.
struct FinishedRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Starts program in process (set up by the caller: environment, folder) and waits for it,
// killing it after 20 s.
inline FinishedRun runToTheEnd(QProcess& process, const QString& program,
                               const QStringList& arguments) {
    process.start(program, arguments);
    FinishedRun result;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}
