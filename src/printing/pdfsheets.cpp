// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/pdfsheets.h"

#include "core/files/cardsetfile.h"
#include "platform/qtcardprinter.h"
#include "printing/alignmentsheet.h"
#include "shell/programinfo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

namespace {

// Draws card sheets or the alignment sheet into a PDF document in memory and writes finished
// documents to disk. Rendering and writing are separate steps joined by a byte array, where an
// empty one stands for a document without pages.
const QMarginsF PaperMargins(10, 10, 10, 10); // points

} // namespace

QByteArray renderPdfSheets(const PdfSheets& sheets, const CardSet& cards) {
    QBuffer buffer;
    // The scope below destroys the printer and then the writer before the buffer is read, so the
    // bytes returned include what they write on finishing.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(
            QStringLiteral("Mnemo Cards %1").arg(QLatin1String(ProgramInfo::Version)));
        writer.setPageLayout(QPageLayout(QPageSize(sheets.paper), QPageLayout::Portrait,
                                         PaperMargins, QPageLayout::Point));
        QtCardPrinter printer(writer);
        if (sheets.alignmentSheet) {
            printAlignmentSheet(printer, sheets.cardFont, sheets.faces, sheets.outline,
                                SheetFlip::LongSide, sheets.choices);
        } else {
            printFaces(printer, cards, sheets.cardFont, sheets.first, sheets.last, sheets.faces,
                       sheets.outline, SheetFlip::LongSide, sheets.choices);
        }
    }
    return buffer.data();
}

FileResult writePdfFile(const QString& path, const QByteArray& pdf) {
    // Checked before the file is touched, so an old file is not replaced by an empty one.
    if (pdf.isEmpty())
        return FileResult::failure(
            QCoreApplication::translate("PdfExport", "No page could be drawn."));
    return replaceFileContents(path, pdf);
}

QString pdfNotWrittenMessage(const QString& path, const QString& error) {
    return QCoreApplication::translate("PdfExport", "The PDF file could not be written to %1\n\n%2")
        .arg(QDir::toNativeSeparators(path), error);
}

QPageSize::PageSizeId desktopPaper() {
    // Only the US system gives Letter; Qt's separate UK imperial system gets A4.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}
