#include "app/pdfexport.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "core/files/cardsetfile.h"
#include "core/files/fileentry.h"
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
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

namespace {

// The margins Qt's printers give a PDF file, so that the file prints as the print
// window would print the cards.
const QMarginsF PaperMargins(10, 10, 10, 10);

// How every PDF file begins.
const QByteArray PdfSignature = QByteArrayLiteral("%PDF-");

void tell(Platform& platform, const QString& text) {
    platform.messageBox(nullptr, text, messageTitle(), MessageIcon::None, MessageButtons::Ok);
}

int notWritten(Platform& platform, const PdfExportRequest& request, const QString& why) {
    tell(platform,
         QCoreApplication::translate("PdfExport", "The PDF file could not be written to %1\n\n%2")
             .arg(QDir::toNativeSeparators(request.output), why));
    return ExitFailure;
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

QPageSize::PageSizeId desktopPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

int exportPdf(Platform& platform, const PdfExportRequest& request) {
    if (const auto why = outputRefusal(request))
        return notWritten(platform, request, *why);
    Settings settings;
    loadSettings(platform, settings);
    CardSet cards;
    newCardSet(cards);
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

    const QByteArray pdf =
        renderSheets(request, cards, request.cardFont.value_or(settings.cardFont), last);
    const FileResult written = pdf.isEmpty() ? FileResult::failure(QCoreApplication::translate(
                                                   "PdfExport", "No page could be drawn."))
                                             : replaceFileContents(request.output, pdf);
    if (!written.ok)
        return notWritten(platform, request, written.error);
    return ExitSuccess;
}
