// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/cardprinter.h"
#include "printing/backoffset.h"
#include "printing/cardstock.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The sheets as they must come out of the printer, worked out from the stocks' own
// measures, not from the program's layout. Lengths are in millimetres from the paper's
// top-left corner, or in points where said.
namespace ExpectedSheets {

constexpr double PointsPerMm = 72 / 25.4;
constexpr double Tolerance = 0.01 * PointsPerMm; // 0.01 mm
// A card's rectangle on its sheet, in millimetres from the paper's top-left corner.
struct Expected {
    QSizeF paper;         // as the stock gives it, or the printer's
    QList<QRectF> places; // as the front of a sheet has them, in the order they fill
};

// Qt's papers are whole points (A4 is 595 × 842 pt): the sheet is centred on that.
inline QSizeF inMm(QSizeF points) {
    return points / PointsPerMm;
}

// The sheets as they must be, worked out from the stocks' own measures, not from the
// program's layout: the three 5 × 3 in cards from 0.75 in below the printable area's top
// edge, centred across the paper; an index card filling its page; ten business cards in
// two columns of five, 0.75 in from the sides and 0.5 in from the top of a Letter sheet,
// centred on an A4 sheet. paper is the paper of the page as printed.
inline Expected expectedSheet(CardStock stock, QSizeF paper, QSizeF printerPaper,
                              double printableTop) {
    const double in = 25.4;
    Expected sheet;
    switch (stock) {
    case CardStock::ThreeToASheet:
        sheet.paper = printerPaper;
        for (int s = 0; s < 3; ++s)
            sheet.places << QRectF((paper.width() - 5 * in) / 2,
                                   printableTop + 0.75 * in + s * 3 * in, 5 * in, 3 * in);
        break;
    case CardStock::IndexCard5x3:
        sheet.paper = QSizeF(5 * in, 3 * in);
        sheet.places << QRectF(QPointF(0, 0), paper);
        break;
    case CardStock::IndexCard6x4:
        sheet.paper = QSizeF(6 * in, 4 * in);
        sheet.places << QRectF(QPointF(0, 0), paper);
        break;
    case CardStock::BusinessLetter:
        sheet.paper = QSizeF(8.5 * in, 11 * in);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 2; ++column)
                sheet.places << QRectF(0.75 * in + column * 3.5 * in, 0.5 * in + row * 2 * in,
                                       3.5 * in, 2 * in);
        break;
    case CardStock::BusinessA4:
        sheet.paper = QSizeF(210, 297);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 2; ++column)
                sheet.places << QRectF((paper.width() - 170) / 2 + column * 85,
                                       (paper.height() - 275) / 2 + row * 55, 85, 55);
        break;
    }
    return sheet;
}

// Where a back page must draw what lies behind a front rectangle: mirrored across the
// edge the sheet turns over, then moved by the offset as seen on the back.
inline QRectF behind(const QRectF& front, QSizeF paper, SheetFlip flip, BackOffset offset) {
    QRectF back = front;
    if (flip == SheetFlip::LongSide)
        back.moveLeft(paper.width() - front.right());
    else
        back.moveTop(paper.height() - front.bottom());
    return back.translated(offset.rightTenths / 10.0, offset.downTenths / 10.0);
}

inline QRectF inPoints(const QRectF& mm) {
    return {mm.x() * PointsPerMm, mm.y() * PointsPerMm, mm.width() * PointsPerMm,
            mm.height() * PointsPerMm};
}

inline bool near(const QRectF& a, const QRectF& b) {
    return qAbs(a.left() - b.left()) < Tolerance && qAbs(a.top() - b.top()) < Tolerance &&
           qAbs(a.right() - b.right()) < Tolerance && qAbs(a.bottom() - b.bottom()) < Tolerance;
}

inline QString describe(const QRectF& r) {
    return QStringLiteral("(%1, %2) %3 × %4 pt")
        .arg(r.x(), 0, 'f', 3)
        .arg(r.y(), 0, 'f', 3)
        .arg(r.width(), 0, 'f', 3)
        .arg(r.height(), 0, 'f', 3);
}

// The point behind a point of the front, as behind() for a rectangle.
inline QPointF behindPoint(QPointF front, QSizeF paper, SheetFlip flip, BackOffset offset) {
    QPointF back = front;
    if (flip == SheetFlip::LongSide)
        back.setX(paper.width() - front.x());
    else
        back.setY(paper.height() - front.y());
    return back + QPointF(offset.rightTenths / 10.0, offset.downTenths / 10.0);
}

} // namespace ExpectedSheets
