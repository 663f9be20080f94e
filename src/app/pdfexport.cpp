// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pdfexport.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "core/files/cardsetfile.h"
#include "core/files/fileentry.h"
#include "platform/platform.h"
#include "printing/jobname.h"
#include "printing/pdfsheets.h"
#include "shell/cardsetcommands.h"
#include "shell/messagetitle.h"
#include "shell/settingsstore.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// How every PDF file begins.
const QByteArray PdfSignature = QByteArrayLiteral("%PDF-");

void tell(Platform& platform, const QString& text) {
    platform.messageBox(nullptr, text, messageTitle(), MessageIcon::None, MessageButtons::Ok);
}

int notWritten(Platform& platform, const QString& path, const QString& why) {
    tell(platform, pdfNotWrittenMessage(path, why));
    return ExitFailure;
}

// Written as card sets are: all of it or, with a message, nothing.
int writePdf(Platform& platform, const QString& path, const QByteArray& pdf) {
    const FileResult written = writePdfFile(path, pdf);
    return written.ok ? ExitSuccess : notWritten(platform, path, written.error);
}

// The sheets of the request, of its set or the alignment sheet.
PdfSheets sheetsOf(const PdfExportRequest& request, const QString& cardFont, int last) {
    PdfSheets sheets;
    sheets.faces = request.faces;
    sheets.outline = request.outline;
    sheets.first = request.first;
    sheets.last = last;
    sheets.cardFont = cardFont;
    sheets.paper = request.paper.value_or(desktopPaper());
    sheets.choices.stock = request.stock;
    sheets.choices.backOffset = request.backOffset;
    sheets.alignmentSheet = request.alignmentSheet;
    sheets.choices.documentName = request.alignmentSheet
                                      ? alignmentJobName(request.faces)
                                      : printJobName(request.setFile, request.faces);
    return sheets;
}

// Whether an ordinary file holds anything but a PDF (an empty one holds nothing to lose,
// as one made for the export by mktemp). Arguments given in the wrong order
// would otherwise turn a card set or any other file into pages.
bool holdsOtherThanPdf(const QString& path) {
    FileOperations& files = systemFileOperations();
    FileStatus status;
    if (files.status(path, status) != 0 || !status.ordinary || status.size == 0)
        return false; // a name not taken yet, or an entry the write itself refuses
    int handle = -1;
    if (files.openForReading(path, handle) != 0)
        return false; // the write tells why the file cannot be had
    QByteArray start;
    const int error = files.read(handle, 0, PdfSignature.size(), start);
    files.close(handle);
    return error == 0 && start != PdfSignature;
}

// Why the PDF must not be written to output, or nothing.
std::optional<QString> outputRefusal(const PdfExportRequest& request) {
    if (isSameFile(request.output, request.setFile))
        return QCoreApplication::translate("PdfExport", "It is the card set itself.");
    if (holdsOtherThanPdf(request.output))
        return QCoreApplication::translate(
            "PdfExport", "The file is there and is not a PDF file, so it was left as it was.");
    return std::nullopt;
}

} // namespace

int exportPdf(Platform& platform, const PdfExportRequest& request) {
    if (const auto why = outputRefusal(request))
        return notWritten(platform, request.output, *why);
    Settings settings;
    loadSettings(platform, settings);
    CardSet cards;
    newCardSet(cards);
    if (request.alignmentSheet) {
        return writePdf(
            platform, request.output,
            renderPdfSheets(sheetsOf(request, request.cardFont.value_or(settings.cardFont), 0),
                            cards));
    }
    // Nobody is there to choose a recovery copy: it waits for the program with windows.
    if (!loadCardSet(platform, nullptr, cards, request.setFile, nullptr, false))
        return ExitFailure;

    const int count = cards.count();
    const int last = request.last.value_or(count);
    // The command line has seen to it that 1 <= first <= last, where last was given.
    if (request.first > count || last > count) {
        tell(platform,
             QCoreApplication::translate("PdfExport", "There is no card %1 in %2: it holds %3.")
                 .arg(qMax(request.first, last))
                 .arg(QDir::toNativeSeparators(request.setFile),
                      count == 1
                          ? QCoreApplication::translate("PdfExport", "1 card")
                          : QCoreApplication::translate("PdfExport", "%1 cards").arg(count)));
        return ExitBadArguments;
    }

    return writePdf(
        platform, request.output,
        renderPdfSheets(sheetsOf(request, request.cardFont.value_or(settings.cardFont), last),
                        cards));
}
