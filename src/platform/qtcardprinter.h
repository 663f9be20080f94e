// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/cardprinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPainter>

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QTextLayout;

// Prints through QPainter on a QPrinter, or on a QPdfWriter for a PDF file made without
// a printer. The painter starts with the first drawing, so a job that draws nothing
// opens no document, and a page break waits for the next drawing, so ending the
// document right after one leaves no blank sheet.
//
// Each line of text is shaped once for as long as the font stays: its width is read
// from the shaped line, and the line is drawn from it. The engine asks again for the
// lines it wraps, and draws the lines it has measured to centre them.
//
// The printable band is moved sideways so that its centre line is the paper's centre
// line: with unequal side margins the backs of a duplex run then still land behind
// their fronts.
//
// A job prints at CardPrinter::Resolution whatever the printer was set to. A paper size
// the job asks for holds for that job only: the printer has its own paper again after.
class QtCardPrinter : public CardPrinter {
public:
    // In the platform library, which links Qt Print Support (qtcardprinteronprinter.cpp).
    explicit QtCardPrinter(QPrinter& printer);
    explicit QtCardPrinter(QPdfWriter& writer);
    ~QtCardPrinter() override;

    bool setFontName(const QString& face) override;
    bool setFontSize(double points) override;
    double printableWidth() override;
    double paperMiddle() override;
    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;
    bool setPrintPosition(double x, double y) override;
    bool printText(const QString& text) override;
    bool setPenWidth(int devicePixels) override;
    bool drawRectangle(double left, double top, double right, double bottom) override;
    bool drawDot(double x, double y) override;
    bool newPage() override;
    bool endDocument() override;
    QSizeF paperSize() override;
    bool setPaperSize(QSizeF inches) override;
    bool setDocumentName(const QString& name) override;
    bool drawLine(double x1, double y1, double x2, double y2) override;

private:
    bool readyToDraw();
    bool flushBreaks(int keep);
    QPointF toDevice(double x, double y) const;
    double dpi() const;
    QRectF paperRect() const;     // in device pixels
    QRectF printableRect() const; // in device pixels, from the paper's top-left corner
    const QFontMetricsF& metrics();
    const QTextLayout& shapedLine(const QString& line);
    double lineWidth(const QString& line); // device pixels
    void drawLine(const QString& line, double left, double baseline);
    void fontChanged();

    QPagedPaintDevice& m_printer;
    // Names the job on a printer; empty for a PDF file, whose title is named instead. A
    // function, so that this file needs no Qt Print Support.
    std::function<void(const QString&)> m_nameJob;
    QPdfWriter* m_pdfWriter = nullptr;        // null for a printer
    std::optional<QPageLayout> m_paperBefore; // the layout to give back after the job
    QPainter m_painter;
    QFont m_font;
    std::optional<QFontMetricsF> m_metrics; // of m_font on the printer, made when needed
    // Lines shaped in m_font: those of the card being printed, the rest let go.
    QHash<QString, std::shared_ptr<const QTextLayout>> m_shapedLines;
    bool m_begun = false;
    int m_pendingBreaks = 0; // sheets ended, the next one not begun yet
    double m_x = 0;
    double m_y = 0;
    int m_penWidth = 1;
};
