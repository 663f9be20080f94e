// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dialogmemory.h"
#include "printing/papersettings.h"
#include "printing/printcards.h"

#include <QHash>
#include <QMenu>

#include <functional>

struct AppContext;
class QAction;
class QActionGroup;

// The print window's "Paper" menu: the card stock, the alignment sheet, the back-side
// offset of each printer and the PDF export of what the window would print. The stock
// and the offsets are kept in the program's own settings (PaperSettings).
class PaperMenu : public QMenu {
    Q_OBJECT
public:
    // What the print window has chosen: the face of its side options, its outlines, and
    // the file the set was loaded from (empty when not known).
    struct WindowChoices {
        CardFace face = CardFace::Front;
        OutlineStyle outline = OutlineStyle::CompleteBorders;
        QString setFile;
    };
    using ChoicesSource = std::function<WindowChoices()>;

    PaperMenu(AppContext& app, QWidget* window, ChoicesSource choices);

    CardStock stock() const { return m_stock; }
    // The stock and the offset of the destination, named for the job.
    SheetChoices sheetChoices(const PaperSettings::Destination& destination,
                              const QString& documentName) const;

    // The printer the window printed on: the offset dialog opens on it.
    void notePrinter(const QString& name);

    // Tells the user that printing could not start, and where to turn instead.
    void tellPrintingFailed() const;

signals:
    // "Print Alignment Sheet...": the window prints it as it prints cards.
    void alignmentSheetChosen();

private:
    void chooseStock(CardStock stock);
    void showOffsetDialog();
    void exportPdf();
    bool tellIfNotKept(const FileResult& kept) const;
    BackOffset offsetOf(const PaperSettings::Destination& destination) const;

    AppContext& m_app;
    QWidget* m_window;
    ChoicesSource m_choices;
    CardStock m_stock;
    DialogMemory m_exportDialog; // remembers the folder and name of the last export
    // The offsets set in this run: they hold even when the settings could not keep them.
    QHash<QString, BackOffset> m_printerOffsets;
    std::optional<BackOffset> m_pdfOffset;
    QString m_lastPrinter; // printed on last in this run
};
