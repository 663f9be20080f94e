// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/studyday.h"

#include <QDateTime>
#include <QTime>

namespace {

constexpr qint64 DayStartMs = 4 * 3600 * 1000;
constexpr qint64 DayMs = 24 * 3600 * 1000;

qint64 localDayStart(const QDate& date) {
    return QDateTime(date, QTime(4, 0), Qt::LocalTime).toMSecsSinceEpoch();
}

// The local day last asked for, from its first to past its last moment: a replay asks
// for one day after another, and the time zone is looked up once a day, not per review.
struct CachedDay {
    qint64 start = 1;
    qint64 end = 0;
    qint64 number = 0;
};
thread_local CachedDay cachedDay;

} // namespace

qint64 localStudyDay(qint64 msSinceEpoch) {
    if (msSinceEpoch >= cachedDay.start && msSinceEpoch < cachedDay.end)
        return cachedDay.number;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msSinceEpoch, Qt::LocalTime);
    QDate date = local.date();
    if (local.time() < QTime(4, 0))
        date = date.addDays(-1);
    cachedDay = {localDayStart(date), localDayStart(date.addDays(1)), date.toJulianDay()};
    return cachedDay.number;
}

qint64 utcStudyDay(qint64 msSinceEpoch) {
    const qint64 shifted = msSinceEpoch - DayStartMs;
    return shifted >= 0 ? shifted / DayMs : -((-shifted + DayMs - 1) / DayMs);
}
