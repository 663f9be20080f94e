// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "benchrow.h"

// Drilling a set of MaxCards cards in random non-repeating order: the time and the
// random draws a step takes, and the most draws one step took.
BenchRow viewingOrderRow();
