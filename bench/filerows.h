// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "benchrow.h"

class QDir;

// Loading and saving a set of MaxCards cards of CardTextLength characters, in folder (a
// RAM disk where there is one) unless said otherwise.
BenchRow loadRow(const QDir& folder);
BenchRow loadUtf8Row(const QDir& folder);
// Both sides without the waits for the disk.
BenchRow saveRow(const QDir& folder);
// Both sides with every wait for the disk, in diskFolder (on a real disk).
BenchRow syncedSaveRow(const QDir& diskFolder);

// Opening other programs' files as sets: a tab-separated word list just under the 16 MiB
// a file may hold, and a 5 MB vocabulary file.
BenchRow tabSeparatedImportRow(const QDir& folder);
BenchRow vocabularyImportRow(const QDir& folder);
