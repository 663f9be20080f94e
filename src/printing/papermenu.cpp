// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/papermenu.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "platform/platform.h"
#include "printing/jobname.h"
#include "printing/offsetdialog.h"
#include "printing/pdfsheets.h"
#include "printing/printcontrols.h"
#include "shell/appcontext.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>

namespace {

// Builds the Paper menu and carries out its items. The stock and offsets chosen here go into
// members first and are then written through PaperSettings, so a failed write still leaves them in
// force for this run. sheetChoices() gathers both for a job, and exportPdf() uses it with the PDF
// destination. Printing the alignment sheet is left to whoever listens to the signal.
QString stockCaption(CardStock stock) {
    switch (stock) {
    case CardStock::ThreeToASheet:
        // Leaves the switch for the caption after it, which thus also answers for a value outside
        // the enumeration. With no default case, compilers can warn when a new stock has no
        // caption.
        break;
    case CardStock::IndexCard5x3:
        return PaperMenu::tr("Index Card 5 \u00d7 3 in");
    case CardStock::IndexCard6x4:
        return PaperMenu::tr("Index Card 6 \u00d7 4 in");
    case CardStock::BusinessLetter:
        return PaperMenu::tr("Business Cards 3.5 \u00d7 2 in, 10 to a Letter sheet");
    case CardStock::BusinessA4:
        return PaperMenu::tr("Business Cards 85 \u00d7 55 mm, 10 to an A4 sheet");
    }
    return PaperMenu::tr("Three Cards to a Sheet");
}

// The set's file name with .pdf for its extension, in the folder of the last export.
QString suggestedPdfName(const QString& setFile, const QString& lastExport) {
    // Only the last extension goes: "verbs.unit1.set" suggests "verbs.unit1.pdf".
    const QString base =
        setFile.isEmpty() ? PaperMenu::tr("cards") : QFileInfo(setFile).completeBaseName();
    const QString folder = lastExport.isEmpty() ? QFileInfo(setFile).absolutePath()
                                                : QFileInfo(lastExport).absolutePath();
    // With neither path known there is no folder to propose, so the bare name is returned. A last
    // export alone is enough for a folder: /out/old.pdf and no set file give /out/cards.pdf.
    if (setFile.isEmpty() && lastExport.isEmpty())
        return base + QStringLiteral(".pdf");
    return QDir(folder).filePath(base + QStringLiteral(".pdf"));
}

} // namespace

// app is kept by reference and must outlive the menu. The stock is read from the settings once,
// here; afterwards m_stock is what counts, and chooseStock() is what changes it.
PaperMenu::PaperMenu(AppContext& app, QWidget* window, ChoicesSource choices)
    : QMenu(tr("&Paper"), window)
    , m_app(app)
    , m_window(window)
    , m_choices(std::move(choices))
    , m_stock(PaperSettings::stock())
    , m_exportDialog(app.platform) {
    setObjectName(QString::fromLatin1(PrintControls::PaperMenu));
    // The menu and the action that stands for it in a parent menu are separate objects, so both
    // carry the name.
    menuAction()->setObjectName(QString::fromLatin1(PrintControls::PaperMenu));

    QMenu* stocks = addMenu(tr("Card &Stock"));
    stocks->setObjectName(QString::fromLatin1(PrintControls::CardStockMenu));
    stocks->menuAction()->setObjectName(QString::fromLatin1(PrintControls::CardStockMenu));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (CardStock stock : AllCardStocks) {
        QAction* item = stocks->addAction(stockCaption(stock));
        item->setObjectName(QString::fromLatin1(PrintControls::stockItem(stock)));
        item->setCheckable(true);
        // Checking an item does not emit triggered, so marking the current stock writes nothing to
        // the settings.
        item->setChecked(stock == m_stock);
        group->addAction(item);
        // stock is captured by value, because the loop variable is gone by the time the item is
        // chosen.
        connect(item, &QAction::triggered, this, [this, stock]() { chooseStock(stock); });
    }

    QAction* alignment = addAction(tr("Print &Alignment Sheet..."));
    alignment->setObjectName(QString::fromLatin1(PrintControls::AlignmentSheetItem));
    connect(alignment, &QAction::triggered, this, &PaperMenu::alignmentSheetChosen);

    QAction* offset = addAction(tr("Back Side &Offset..."));
    offset->setObjectName(QString::fromLatin1(PrintControls::BackSideOffsetItem));
    connect(offset, &QAction::triggered, this, &PaperMenu::showOffsetDialog);

    addSeparator();
    QAction* pdf = addAction(tr("Export &PDF..."));
    pdf->setObjectName(QString::fromLatin1(PrintControls::ExportPdfItem));
    connect(pdf, &QAction::triggered, this, &PaperMenu::exportPdf);
}

SheetChoices PaperMenu::sheetChoices(const PaperSettings::Destination& destination,
                                     const QString& documentName) const {
    SheetChoices choices;
    choices.stock = m_stock;
    // Taken through offsetOf(), not straight from the settings, so that an offset that could not
    // be saved still reaches the job.
    choices.backOffset = offsetOf(destination);
    choices.documentName = documentName;
    return choices;
}

// Silent on success. The choice itself must already be in a member when this is called, or the
// promise in the message would not hold.
bool PaperMenu::tellIfNotKept(const FileResult& kept) const {
    if (!kept.ok) {
        m_app.platform.messageBox(
            m_window,
            tr("The paper settings could not be kept in %1. They hold until "
               "the print window is closed.")
                    .arg(QDir::toNativeSeparators(PaperSettings::fileName())) +
                QStringLiteral("\n\n") + kept.error,
            tr("Paper"), MessageIcon::None, MessageButtons::Ok);
    }
    return kept.ok;
}

void PaperMenu::chooseStock(CardStock stock) {
    m_stock = stock;
    tellIfNotKept(PaperSettings::setStock(stock));
}

// Looks first at what was set in this run, then in the settings. No destination means PDF files,
// so a printer never gets the PDF offset or the other way round.
BackOffset PaperMenu::offsetOf(const PaperSettings::Destination& destination) const {
    if (!destination && m_pdfOffset)
        return *m_pdfOffset;
    if (destination && m_printerOffsets.contains(*destination))
        return m_printerOffsets.value(*destination);
    return PaperSettings::backOffset(destination);
}

void PaperMenu::showOffsetDialog() {
    // Window-modal and shown without a loop of its own, as the other windows are.
    // The printer used last first, then those known from other runs and this one.
    QStringList printers;
    if (!m_lastPrinter.isEmpty())
        printers << m_lastPrinter;
    printers << PaperSettings::printers() << m_printerOffsets.keys();
    // Keeps the first of equal names, so the order built above survives: last printer B, kept A
    // and B, and C set in this run give B, A, C.
    printers.removeDuplicates();
    auto* dialog =
        new OffsetDialog(m_window, printers, [this](const PaperSettings::Destination& destination) {
            return offsetOf(destination);
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The deletion on close is deferred, so the dialog's entries can still be read here.
    connect(dialog, &QDialog::accepted, this, [this, dialog]() {
        FileResult kept = FileResult::success();
        for (const OffsetDialog::Entry& entry : dialog->entries()) {
            // Without this, OK would store an offset for every destination listed, touched or not.
            if (!entry.changed)
                continue;
            if (entry.destination)
                m_printerOffsets.insert(*entry.destination, entry.offset);
            else
                m_pdfOffset = entry.offset;
            // Each is tried; the first failure is the one told.
            if (FileResult each = PaperSettings::setBackOffset(entry.destination, entry.offset);
                kept.ok)
                kept = each;
        }
        // One message at most for the whole dialog: if the second of three changed entries fails,
        // the third is still tried and the second's error is shown.
        tellIfNotKept(kept);
    });
    dialog->open();
}

void PaperMenu::notePrinter(const QString& name) {
    // An empty name leaves the printer noted before in place.
    if (name.isEmpty())
        return;
    m_lastPrinter = name;
    // Only a convenience for the next run: the offsets themselves say when they are lost.
    PaperSettings::setLastPrinter(name);
}

void PaperMenu::tellPrintingFailed() const {
    m_app.platform.messageBox(
        m_window,
        tr("The cards could not be printed: the printer did not take the job, or no printer "
           "is installed.\n\nExport PDF in the Paper menu writes the same pages to a PDF "
           "file, which can be printed elsewhere."),
        tr("Print Card Set"), MessageIcon::None, MessageButtons::Ok);
}

void PaperMenu::exportPdf() {
    const WindowChoices window = m_choices();
    const int count = m_app.cards.count();
    const DialogMemory& printed = m_app.sharedDialog;

    PdfSheets sheets;
    // The range and the two sides as the printer dialog was left, where they still fit
    // the set; all cards otherwise.
    const bool rangeFits =
        printed.fromPage >= 1 && printed.fromPage <= printed.toPage && printed.toPage <= count;
    // In a set of 12, a remembered 4 to 9 is kept, while 4 to 15 falls back to 1 to 12. An empty
    // set fits no range and gives 1 to 0, which holds no cards.
    sheets.first = rangeFits ? printed.fromPage : 1;
    sheets.last = rangeFits ? printed.toPage : count;
    // Two-sided printing wins over the window's choice of face, which counts only when one side is
    // printed.
    sheets.faces = printed.twoSided                 ? PrintedFaces::Both
                   : window.face == CardFace::Front ? PrintedFaces::Front
                                                    : PrintedFaces::Back;
    sheets.outline = window.outline;
    sheets.cardFont = m_app.settings.cardFont;
    sheets.paper = desktopPaper();
    // Comes after faces is set, since the job name depends on it; nullopt picks the PDF offset.
    sheets.choices = sheetChoices(std::nullopt, printJobName(window.setFile, sheets.faces));

    m_exportDialog.title = tr("Export PDF");
    m_exportDialog.filter = tr("PDF Files (*.pdf)") + QStringLiteral("|*.pdf");
    m_exportDialog.defaultExtension = QStringLiteral("pdf");
    m_exportDialog.flags = {};
    // The old fileName is read for its folder before it is replaced: /out/old.pdf and the set
    // verbs give /out/verbs.pdf.
    m_exportDialog.fileName = suggestedPdfName(window.setFile, m_exportDialog.fileName);
    if (!m_exportDialog.showSave(m_window))
        return;

    const QString path = m_exportDialog.fileName;
    // When no page could be drawn the document is empty, which writePdfFile() reports as a
    // failure, so that case reaches the message below too.
    const FileResult written = writePdfFile(path, renderPdfSheets(sheets, m_app.cards));
    if (!written.ok) {
        m_app.platform.messageBox(m_window, pdfNotWrittenMessage(path, written.error),
                                  tr("Export PDF"), MessageIcon::None, MessageButtons::Ok);
    }
}
