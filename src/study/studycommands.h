// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/memoryscheduler.h"

#include <QString>

#include <cstdio>

// The study mode's answers on the command line, with no window. Each returns the exit
// status: 0 when it printed its answer, 1 with a message on errors when a file could not
// be read.

// "12 due, 5 new, 183 learned": the cards of the set in setPath against the review
// history in logPath at nowMs, at the retention the learner chose.
int printDueCounts(const QString& setPath, const QString& logPath, qint64 nowMs,
                   std::FILE* output = stdout, std::FILE* errors = stderr);

// The scheduler's scores on the review log in logPath (with the parameters given), how many
// lines were skipped, and the cards' mean next interval at retention (0.70 to 0.97).
int printEvaluation(
    const QString& logPath, double retention,
    const MemoryScheduler::Parameters& parameters = MemoryScheduler::DefaultParameters,
    std::FILE* output = stdout, std::FILE* errors = stderr);

// The parameters fitted to the review log in logPath on one line, then the log loss and
// RMSE of the defaults and of the fit on that log.
int printOptimization(const QString& logPath, std::FILE* output = stdout,
                      std::FILE* errors = stderr);
