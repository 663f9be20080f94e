// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/studyday.h"

#include <QDateTime>
#include <QTime>

#include <ctime>

namespace {

constexpr qint64 DayStartMs = 4 * 3600 * 1000;
constexpr qint64 DayMs = 24 * 3600 * 1000;

qint64 localDayStart(const QDate& date) {
    return QDateTime(date, QTime(4, 0), Qt::LocalTime).toMSecsSinceEpoch();
}

// How long a day looked up is trusted: the system's time zone may change while the
// program runs (a laptop carried across zones).
constexpr qint64 ZoneTrustMs = 1000;

qint64 monotonicMs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// The local day last asked for, from its first to past its last moment: a replay asks
// for one day after another, and the time zone is looked up once a day, not per review.
struct CachedDay {
    qint64 start = 1;
    qint64 end = 0;
    qint64 number = 0;
    qint64 lookedUpAtMs = 0; // on the monotonic clock
};
thread_local CachedDay cachedDay;

} // namespace

qint64 localStudyDay(qint64 msSinceEpoch) {
    const qint64 clock = monotonicMs();
    const bool trusted = clock - cachedDay.lookedUpAtMs < ZoneTrustMs;
    if (trusted && msSinceEpoch >= cachedDay.start && msSinceEpoch < cachedDay.end)
        return cachedDay.number;
    if (!trusted)
        ::tzset(); // the C library reads the zone again only when asked to
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msSinceEpoch, Qt::LocalTime);
    QDate date = local.date();
    if (local.time() < QTime(4, 0))
        date = date.addDays(-1);
    cachedDay = {localDayStart(date), localDayStart(date.addDays(1)), date.toJulianDay(), clock};
    return cachedDay.number;
}

qint64 localStudyDayStart(qint64 day) {
    return localDayStart(QDate::fromJulianDay(day));
}

qint64 utcStudyDay(qint64 msSinceEpoch) {
    const qint64 shifted = msSinceEpoch - DayStartMs;
    return shifted >= 0 ? shifted / DayMs : -((-shifted + DayMs - 1) / DayMs);
}
