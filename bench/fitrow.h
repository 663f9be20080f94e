// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "benchrow.h"

// The parameter fit of a history of 10,000 reviews, against one scoring of the same
// history by the scheduler.
BenchRow fitRow();
