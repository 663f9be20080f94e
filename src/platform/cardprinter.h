// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSizeF>
#include <QString>

// How a sheet printed on both sides is turned over to read its back: about its long
// edge (the cards stay in their slots) or its short edge (top and bottom change places).
enum class SheetFlip { LongSide, ShortSide };

// The printer as the card printing engine sees it. Lengths are in inches from the
// top-left corner of the printable area; the printable width is a band centred across
// the paper. Every step reports whether it worked, so that the engine can skip a
// failing step and go on.
class CardPrinter {
public:
    // Dots per inch that pen widths are given at; every job prints at this resolution.
    static constexpr int Resolution = 300;

    virtual ~CardPrinter() = default;

    virtual bool setFontName(const QString& face) = 0;
    virtual bool setFontSize(double points) = 0;
    virtual double printableWidth() = 0;
    // Where the line across the middle of the paper runs, below the printable area's
    // top: a sheet turned over its short edge brings y to 2 × paperMiddle() − y.
    virtual double paperMiddle() = 0;
    virtual double textWidth(const QString& text) = 0;  // of its widest line
    virtual double textHeight(const QString& text) = 0; // lines times the line height
    virtual bool setPrintPosition(double x, double y) = 0;
    virtual bool printText(const QString& text) = 0; // top-left corner at the position
    virtual bool setPenWidth(int devicePixels) = 0;
    virtual bool drawRectangle(double left, double top, double right, double bottom) = 0;
    virtual bool drawDot(double x, double y) = 0;
    virtual bool newPage() = 0;
    virtual bool endDocument() = 0;

    // The whole sheet, margins and all, in inches.
    virtual QSizeF paperSize() = 0;
    // Before the first drawing only: the job goes on paper of this size (in inches,
    // as the sheet is printed on; wider than high turns it sideways), and on the name
    // the print queue shows.
    virtual bool setPaperSize(QSizeF inches) = 0;
    virtual bool setDocumentName(const QString& name) = 0;
    // A straight line in the current pen width, its ends cut square at the points.
    virtual bool drawLine(double x1, double y1, double x2, double y2) = 0;
};
