#include "printing/backoffset.h"

#include <QStringList>

#include <cmath>

namespace {

QString millimetres(int tenths) {
    return QString::number(tenths / 10.0, 'f', 1);
}

// A number of at most one decimal: "2", "-1.5", "+0.3", ".5".
std::optional<int> tenthsIn(const QString& text) {
    const QString number = text.trimmed();
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    if (point >= 0 && number.size() - point - 1 > 1)
        return std::nullopt; // finer than the steps of a tenth
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return BackOffset::tenthsOf(value);
}

} // namespace

QString BackOffset::toText() const {
    return millimetres(rightTenths) + QLatin1Char(',') + millimetres(downTenths);
}

std::optional<int> BackOffset::tenthsOf(double millimetres) {
    const double tenths = std::round(millimetres * 10);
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
