// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/pdfsheets.h"

#include <QPageSize>
#include <QString>

#include <optional>

class Platform;

// What to write to a PDF file, as the command line asks for it.
struct PdfExportRequest {
    QString output;  // the PDF file
    QString setFile; // the card set
    PrintedFaces faces = PrintedFaces::Front;
    OutlineStyle outline = OutlineStyle::CompleteBorders;
    int first = 1;
    std::optional<int> last;                    // none: the set's last card
    std::optional<QString> cardFont;            // none: the card font of the settings file
    std::optional<QPageSize::PageSizeId> paper; // none: the desktop's paper
    CardStock stock = CardStock::ThreeToASheet;
    BackOffset backOffset;
    bool alignmentSheet = false; // the alignment sheet instead of a set (setFile is empty)
};

// How a command-line run ends, as command-line tools end.
enum ExitStatus { ExitSuccess = 0, ExitFailure = 1, ExitBadArguments = 2 };

// Writes the sheets of the request to its PDF file at CardPrinter::Resolution, through
// the printing engine, and returns the exit status. The settings and the set are read
// with the program's own routines, whose messages go to the platform; so do the
// export's own: a set that cannot be read or a PDF that cannot be written ends with
// ExitFailure, a card range outside the set with ExitBadArguments. The PDF file's title is
// the set's file name and the faces, as a print job's name. The file is written
// as card sets are (FileReplacer): a failure leaves no new file, and an old one as it was.
int exportPdf(Platform& platform, const PdfExportRequest& request);
