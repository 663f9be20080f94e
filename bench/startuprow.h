#pragma once

#include "benchrow.h"

class QDir;

// Starts the program and the floor program as whole processes, in turn, offscreen, with
// CUPS pointed at no server and the settings in folder: each shows its About box and its
// start window and ends through Exit. Median wall time and peak memory of each.
BenchRow startUpRow(const QDir& folder, const QString& programPath, const QString& floorPath);
