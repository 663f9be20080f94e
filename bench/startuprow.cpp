// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startuprow.h"

#include "pairedtimer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Warmups = 2;
// Enough pairs that one slow run on a busy machine does not turn the verdict.
constexpr int Pairs = 31;

// The children's environment: this one's, with the settings, the runtime folder and the
// print server all inside folder.
QList<QByteArray> childEnvironment(const QDir& folder, StartUpDisplay display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    folder.mkpath(QStringLiteral("config"));
    folder.mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       folder.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), display == StartUpDisplay::Desktop
                                                              ? QStringLiteral("xcb")
                                                              : QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QString());
    environment.insert(QStringLiteral("CUPS_SERVER"),
                       folder.filePath(QStringLiteral("runtime/no-print-server.sock")));
    QList<QByteArray> entries;
    for (const QString& entry : environment.toStringList())
        entries << QFile::encodeName(entry);
    return entries;
}

// Runs the program to its end, its messages going to log; returns its own peak resident
// memory in megabytes, as the system accounted it.
double runChild(const QString& path, const QList<QByteArray>& environment, const QString& log) {
    const QByteArray program = QFile::encodeName(path);
    const QByteArray logName = QFile::encodeName(log);
    std::vector<char*> arguments{const_cast<char*>(program.constData()), nullptr};
    std::vector<char*> variables;
    for (const QByteArray& entry : environment)
        variables.push_back(const_cast<char*>(entry.constData()));
    variables.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logName.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.constData(), &actions, nullptr, arguments.data(),
                                  variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        qFatal("%s could not be started: %s", program.constData(), strerror(error));
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            qFatal("%s could not be waited for", program.constData());
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s did not end through Exit; its messages are in %s", program.constData(),
               logName.constData());
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

BenchRow startUpRow(const QDir& folder, const QString& programPath, const QString& floorPath,
                    StartUpDisplay display) {
    const QList<QByteArray> environment = childEnvironment(folder, display);
    const QString log = folder.filePath(QStringLiteral("messages.txt"));
    QList<double> oursMemory, floorMemory;
    auto run = [&](const QString& path, QList<double>& memory) {
        return [&, path]() {
            memory << runChild(path, environment, log);
        };
    };
    for (int i = 0; i < Warmups; ++i) {
        runChild(programPath, environment, log);
        runChild(floorPath, environment, log);
    }
    const PairedTimes times =
        timeInTurn(Pairs, run(programPath, oursMemory), run(floorPath, floorMemory));

    auto cost = [](double seconds, double megabytes) {
        return QStringLiteral("%1, %2 MB").arg(formatSeconds(seconds)).arg(megabytes, 0, 'f', 1);
    };
    const double oursTime = median(times.ours), floorTime = median(times.floor);
    const double oursPeak = median(oursMemory), floorPeak = median(floorMemory);
    QList<double> pairRatios;
    for (qsizetype i = 0; i < times.ours.size(); ++i)
        pairRatios << times.ours.at(i) / times.floor.at(i);
    std::sort(pairRatios.begin(), pairRatios.end());
    const qsizetype quarter = pairRatios.size() / 4;
    const QString spread = QStringLiteral("pairs %1–%2, middle half %3–%4")
                               .arg(pairRatios.front(), 0, 'f', 2)
                               .arg(pairRatios.back(), 0, 'f', 2)
                               .arg(pairRatios.at(quarter), 0, 'f', 2)
                               .arg(pairRatios.at(pairRatios.size() - 1 - quarter), 0, 'f', 2);
    const QString where = display == StartUpDisplay::Desktop
                              ? QStringLiteral("under Xvfb with a window manager")
                              : QStringLiteral("offscreen");
    return {QStringLiteral("start → About → start window → Exit, %1, settings on the disk, no "
                           "print server")
                .arg(where),
            cost(oursTime, oursPeak),
            cost(floorTime, floorPeak),
            {Ratio{QStringLiteral("time"), oursTime / floorTime, 1.1, spread},
             Ratio{QStringLiteral("memory"), oursPeak / floorPeak, 1.1, QString()}},
            QString()};
}
