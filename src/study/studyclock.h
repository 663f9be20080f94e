// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class ReviewSession;

// When a session left open must look at the clock again: a new study day brings the
// cards due on it, and a card in its learning steps is due once its minutes are up.
namespace StudyClock {

// The clock is looked at again at least this often, so that a clock that jumped (a
// computer woken from suspend, or set anew) is noticed soon after.
inline constexpr qint64 LongestWaitMs = 60'000;

// How long from nowMs until the next such moment, from 1 ms to LongestWaitMs.
qint64 waitMs(const ReviewSession& session, qint64 nowMs);

} // namespace StudyClock
