#pragma once

#include "printing/sheetlayout.h"

#include <QPageSize>
#include <QString>

#include <optional>

class Platform;

// The faces written to the PDF file: one of them on every page, or a page of fronts
// and a page of their backs for each sheet, for long-side two-sided printing.
enum class PrintedFaces { Front, Back, Both };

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
};

// How a command-line run ends, as command-line tools end.
enum ExitStatus { ExitSuccess = 0, ExitFailure = 1, ExitBadArguments = 2 };

// The desktop's paper: Letter where the locale measures in US units, A4 elsewhere.
QPageSize::PageSizeId desktopPaper();

// Writes the sheets of the request to its PDF file at CardPrinter::Resolution, through
// the printing engine, and returns the exit status. The settings and the set are read
// with the program's own routines, whose messages go to the platform; so do the
// export's own: a set that cannot be read or a PDF that cannot be written ends with
// ExitFailure, a card range outside the set with ExitBadArguments. The file is written
// as card sets are (FileReplacer): a failure leaves no new file, and an old one as it was.
int exportPdf(Platform& platform, const PdfExportRequest& request);
