// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/backoffset.h"

#include <QStringList>

#include <cmath>

namespace {

// Turns a back offset into text and back, counting in whole tenths of a millimetre: 15 tenths are
// written "1.5". Reading splits the text at its comma and refuses steps finer than a tenth, then
// leaves the range to tenthsOf().
QString millimetres(int tenths) {
    return QString::number(tenths / 10.0, 'f', 1);
}

// A number in steps of a tenth: "2", "-1.5", "+0.3", ".5", "1.50".
std::optional<int> tenthsIn(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Decimal fractions are seldom exact in binary, hence the tolerance: 1.25 gives 12.5, half a
    // step from 13, and is refused.
    const double tenths = value * 10;
    if (std::abs(tenths - std::round(tenths)) > 1e-6)
        return std::nullopt; // finer than the steps of a tenth
    return BackOffset::tenthsOf(value);
}

} // namespace

QString BackOffset::toText() const {
    return millimetres(rightTenths) + QLatin1Char(',') + millimetres(downTenths);
}

std::optional<int> BackOffset::tenthsOf(double millimetres) {
    const double tenths = std::round(millimetres * 10);
    // The negated test also turns away NaN, before the cast to int. 10.04 rounds to 100 and
    // passes, 10.06 to 101 and gives none.
    if (!(std::abs(tenths) <= LargestTenths))
        return std::nullopt;
    return static_cast<int>(tenths);
}

std::optional<BackOffset> BackOffset::fromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> right = tenthsIn(parts.at(0));
    const std::optional<int> down = tenthsIn(parts.at(1));
    if (!right || !down)
        return std::nullopt;
    return BackOffset{*right, *down};
}
