// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printcards.h"

#include <QString>

// The name a print queue shows for a job, and a PDF file's title: the set's file name
// and what the job prints, "words.crd – fronts". Without a file, the program's name.
QString printJobName(const QString& setFile, PrintedFaces faces);
// "Alignment sheet – front" and so on.
QString alignmentJobName(PrintedFaces faces);
