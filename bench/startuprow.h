// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "benchrow.h"

class QDir;

// Where the start-up row's two programs show their windows.
enum class StartUpDisplay {
    Offscreen, // Qt's offscreen platform: the program's own work only
    Desktop,   // the X display in DISPLAY (Xvfb with a window manager), as a user meets it
};

// Starts the program and the floor program as whole processes, in turn, with CUPS
// pointed at no server and the settings in folder (on a real disk, so that a write of
// the settings at Exit costs what it costs a user): each shows its About box and its
// start window and ends through Exit. Median wall time and peak memory of each, and the
// spread of the pairs' time ratios.
BenchRow startUpRow(const QDir& folder, const QString& programPath, const QString& floorPath,
                    StartUpDisplay display);
