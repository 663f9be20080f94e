// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/parameterstext.h"

#include "study/parametertraining.h"

#include <QStringList>

// Writes the parameters as one comma-separated line and reads such a line back. Both ways use a
// point as the decimal sign whatever the locale, since a decimal comma would split a number in
// two. Exact writes 17 significant digits, enough to restore a double; Shown rounds to four
// decimals.
QString parametersText(const MemoryScheduler::Parameters& parameters,
                       ParametersPrecision precision) {
    QStringList numbers;
    for (const double parameter : parameters)
        numbers << (precision == ParametersPrecision::Exact ? QString::number(parameter, 'g', 17)
                                                            : QString::number(parameter, 'f', 4));
    return numbers.join(QLatin1Char(','));
}

std::optional<MemoryScheduler::Parameters> parseParameters(QStringView text) {
    const QList<QStringView> parts = text.split(QLatin1Char(','));
    MemoryScheduler::Parameters parameters{};
    // Empty parts are kept by split, so a trailing comma makes 22 parts and is refused.
    if (parts.size() != qsizetype(parameters.size()))
        return std::nullopt;
    for (size_t k = 0; k < parameters.size(); ++k) {
        bool ok = false;
        parameters[k] = parts[qsizetype(k)].trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!parametersInBounds(parameters))
        return std::nullopt;
    return parameters;
}
