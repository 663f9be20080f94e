// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileresult.h"
#include "printing/printcards.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

class CardSet;

// What goes into a PDF file of printed sheets, from the command line or the print
// window: the cards first to last, or the alignment sheet instead.
struct PdfSheets {
    PrintedFaces faces = PrintedFaces::Front;
    OutlineStyle outline = OutlineStyle::CompleteBorders;
    int first = 1;
    int last = 0;
    QString cardFont; // empty: the default font
    // The paper of the sheet of three; the other stocks bring their own.
    QPageSize::PageSizeId paper = QPageSize::A4;
    SheetChoices choices;
    bool alignmentSheet = false;
};

// The whole document, drawn at CardPrinter::Resolution on paper with the margins that
// Qt's printers give a PDF file, so that it prints as the print window would print the
// cards; both faces go a page of fronts, then a page of backs, for two-sided printing
// turned over the long edge. Empty when no page could be drawn. Kept in memory, so
// that the file is written at once or not at all.
QByteArray renderPdfSheets(const PdfSheets& sheets, const CardSet& cards);

// Writes a rendered document as card sets are written: a failure leaves no new file,
// and an old one as it was. An empty document is a failure.
FileResult writePdfFile(const QString& path, const QByteArray& pdf);
// What the user is told when that fails.
QString pdfNotWrittenMessage(const QString& path, const QString& error);

// The desktop's paper: Letter where the locale measures in US units, A4 elsewhere.
QPageSize::PageSizeId desktopPaper();
