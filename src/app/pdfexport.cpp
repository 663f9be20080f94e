#include "app/pdfexport.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "platform/platform.h"
#include "printing/jobname.h"
#include "printing/pdfsheets.h"
#include "shell/cardsetcommands.h"
#include "shell/settingsstore.h"

#include <QCoreApplication>
#include <QDir>

namespace {

void tell(Platform& platform, const QString& text) {
    platform.messageBox(nullptr, text, QCoreApplication::translate("PdfExport", "Mnemo Cards"),
                        MessageIcon::None, MessageButtons::Ok);
}

// Written as card sets are: all of it or, with a message, nothing.
int writePdf(Platform& platform, const QString& path, const QByteArray& pdf) {
    const FileResult written = writePdfFile(path, pdf);
    if (!written.ok) {
        tell(platform, pdfNotWrittenMessage(path, written.error));
        return ExitFailure;
    }
    return ExitSuccess;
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

} // namespace

int exportPdf(Platform& platform, const PdfExportRequest& request) {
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
    if (!loadCardSet(platform, nullptr, cards, request.setFile))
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
