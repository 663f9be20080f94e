// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "benchrow.h"

class QDir;

// Importing a large Anki package: 50,000 cards and 500,000 reviews become 260 card-set
// files and the lines of a new review history; held to 5 s.
BenchRow ankiImportRow(const QDir& folder);
