// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "benchrow.h"

class QDir;

// The review window's start on a long history: reading a review log of a million
// reviews and replaying it into every card's memory state, against a bare read of the
// file into its lines.
BenchRow replayRow(const QDir& folder);
