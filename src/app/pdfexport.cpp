#include "app/pdfexport.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "core/files/cardsetfile.h"
#include "platform/platform.h"
#include "platform/qtcardprinter.h"
#include "printing/printcards.h"
#include "shell/cardsetcommands.h"
#include "shell/messagetitle.h"
#include "shell/programinfo.h"
#include "shell/settingsstore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

namespace {

// The margins Qt's printers give a PDF file, so that the file prints as the print
// window would print the cards.
const QMarginsF PaperMargins(10, 10, 10, 10);

void tell(Platform& platform, const QString& text) {
    platform.messageBox(nullptr, text, messageTitle(), MessageIcon::None, MessageButtons::Ok);
}

// The whole document in memory, so that the file is written at once or not at all.
QByteArray renderSheets(const PdfExportRequest& request, const CardSet& cards,
                        const QString& cardFont, int last) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(
            QStringLiteral("Mnemo Cards %1").arg(QLatin1String(ProgramInfo::Version)));
        writer.setPageLayout(QPageLayout(QPageSize(request.paper.value_or(desktopPaper())),
                                         QPageLayout::Portrait, PaperMargins, QPageLayout::Point));
        QtCardPrinter printer(writer);
        if (request.faces == PrintedFaces::Both) {
            printBothFaces(printer, cards, cardFont, request.first, last, request.outline,
                           SheetFlip::LongSide);
        } else {
            const CardFace face =
                request.faces == PrintedFaces::Front ? CardFace::Front : CardFace::Back;
            printCardRange(printer, cards, cardFont, request.first, last, face, request.outline);
        }
    }
    return buffer.data();
}

} // namespace

QPageSize::PageSizeId desktopPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

int exportPdf(Platform& platform, const PdfExportRequest& request) {
    Settings settings;
    loadSettings(platform, settings);
    CardSet cards;
    newCardSet(cards);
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

    const QByteArray pdf =
        renderSheets(request, cards, request.cardFont.value_or(settings.cardFont), last);
    const FileResult written = pdf.isEmpty() ? FileResult::failure(QCoreApplication::translate(
                                                   "PdfExport", "No page could be drawn."))
                                             : replaceFileContents(request.output, pdf);
    if (!written.ok) {
        tell(platform, QCoreApplication::translate("PdfExport",
                                                   "The PDF file could not be written to %1\n\n%2")
                           .arg(QDir::toNativeSeparators(request.output), written.error));
        return ExitFailure;
    }
    return ExitSuccess;
}
