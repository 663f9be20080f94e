#pragma once

#include "benchrow.h"

class QDir;

// Loading and saving a set of MaxCards cards of CardTextLength characters in
// Windows-1252, in folder (a RAM disk where there is one).
BenchRow loadRow(const QDir& folder);
BenchRow saveRow(const QDir& folder);
