// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "benchrow.h"
#include "sampleset.h"

class QDir;

// Printing every card of a sample set, front faces with complete borders, to a PDF file
// in folder, against a bare QPainter drawing the same lines, borders and pages.
BenchRow printRow(const QDir& folder, SampleAlphabet alphabet);
