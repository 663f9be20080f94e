// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "benchrow.h"

class QDir;

// The library's counts on a large collection: 1,000 sets of 200 cards in a folder tree
// and a history of a million reviews of their cards, found, read, replayed and counted,
// against reading the history and the files alone.
BenchRow libraryRow(const QDir& folder);
