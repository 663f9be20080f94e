// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The study day of a moment, so that a review after midnight still counts for the
// evening before: days begin at 04:00.

// In the desktop's local time, as the learner lives it; a day number that grows by one
// each day (the Julian day of the date).
// It follows the zone the system reports, within a second of a change.
qint64 localStudyDay(qint64 msSinceEpoch);
// When the local study day begins (04:00 of its date), in milliseconds since the epoch.
qint64 localStudyDayStart(qint64 day);
// In UTC, as the open benchmark counts days in any log: floor((seconds − 4 h) / 86400).
qint64 utcStudyDay(qint64 msSinceEpoch);
