// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/memoryscheduler.h"

#include <QString>
#include <QStringView>

#include <optional>

// The 21 parameters as one line of numbers separated by commas, "0.212,1.2931,…".
enum class ParametersPrecision {
    Shown, // four decimals, as the open tools show them
    Exact, // every digit, so that they read back the same
};
QString parametersText(const MemoryScheduler::Parameters& parameters,
                       ParametersPrecision precision = ParametersPrecision::Shown);
// Nothing unless the text is 21 numbers (spaces around them allowed) within the bounds
// the fit keeps them in.
std::optional<MemoryScheduler::Parameters> parseParameters(QStringView text);
