// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card printer's constructor on a QPrinter, apart from the rest of the class: it
// needs Qt Print Support, and with it the widgets, which the PDF export of the command
// line does without. It is built into the platform library with the desktop's printer.
#include "platform/qtcardprinter.h"

#include <QPrinter>

QtCardPrinter::QtCardPrinter(QPrinter& printer)
    : m_printer(printer)
    , m_nameJob([&printer](const QString& name) { printer.setDocName(name); })
    , m_font(QFont().family()) {
    // Outline pens are given in pixels at Resolution. Choosing a printer in the print
    // dialog can switch the resolution to that printer's own, which would make borders
    // and corner dots thinner than intended.
    if (!printer.paintingActive())
        printer.setResolution(Resolution);
}
