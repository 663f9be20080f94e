// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/alignmentsheet.h"

#include "printing/backside.h"

#include <QPointF>

namespace AlignmentSheet {

namespace {

constexpr double MillimetresPerInch = 25.4;

double inches(double millimetres) {
    return millimetres / MillimetresPerInch;
}

} // namespace

QList<double> frontMarks() {
    QList<double> marks;
    for (int i = -MainMarks; i <= MainMarks; ++i)
        marks << i;
    return marks;
}

QList<double> backMarks() {
    QList<double> marks;
    for (int i = -VernierMarks; i <= VernierMarks; ++i)
        marks << i * VernierStep;
    return marks;
}

double markLength(int index, int zeroIndex) {
    const int fromZero = index - zeroIndex;
    if (fromZero % 10 == 0)
        return LongMark;
    return fromZero % 5 == 0 ? MiddleMark : ShortMark;
}

EndSigns endSigns(SheetFlip flip) {
    // Turned over its long edge, a back that lands to the right as seen through the
    // front has moved left as seen on the back: it must go right, "+". Up and down stay.
    // Turned over its short edge, up and down change places instead.
    if (flip == SheetFlip::LongSide)
        return {true, false};
    return {false, true};
}

} // namespace AlignmentSheet

namespace {

using namespace AlignmentSheet;

// Draws in the front's coordinates: a back page maps every point through its back side.
class ScaleDrawer {
public:
    ScaleDrawer(CardPrinter& printer, const BackSide* back)
        : m_printer(printer)
        , m_back(back) {}

    bool line(QPointF from, QPointF to) {
        if (m_back) {
            from = m_back->point(from);
            to = m_back->point(to);
        }
        return m_printer.drawLine(from.x(), from.y(), to.x(), to.y());
    }

    // The scales through the middle of the place: their axes, then the marks, on the
    // front above the axis across and left of the axis down, on the back below and to
    // the right, so that the two sets of marks meet at the axes.
    bool scales(const CardPlace& place) {
        const QPointF middle(place.centreX, place.top + place.height / 2);
        const QList<double> marks = m_back ? backMarks() : frontMarks();
        const int zero = static_cast<int>(marks.size() / 2);
        const double reach = inches(marks.constLast());
        const double side = m_back ? 1 : -1;
        if (!m_printer.setPenWidth(MarkPen))
            return false;
        if (!line(middle - QPointF(reach, 0), middle + QPointF(reach, 0)) ||
            !line(middle - QPointF(0, reach), middle + QPointF(0, reach)))
            return false;
        for (int i = 0; i < marks.size(); ++i) {
            const double along = inches(marks.at(i));
            const double length = side * inches(markLength(i, zero));
            if (!line(middle + QPointF(along, 0), middle + QPointF(along, length)) ||
                !line(middle + QPointF(0, along), middle + QPointF(length, along)))
                return false;
        }
        return true;
    }

private:
    CardPrinter& m_printer;
    const BackSide* m_back;
};

bool printLabel(CardPrinter& printer, const QString& text, QPointF middle) {
    return printer.setPrintPosition(middle.x() - printer.textWidth(text) / 2,
                                    middle.y() - printer.textHeight(text) / 2) &&
           printer.printText(text);
}

// "+X" and "−X" at the ends of the scale across, "+Y" and "−Y" at those of the scale
// down; readable on the front only, where they are printed.
void printLabels(CardPrinter& printer, const CardPlace& place, const EndSigns& signs) {
    const QPointF middle(place.centreX, place.top + place.height / 2);
    const double reach = inches(MainMarks + LabelGap);
    const QString plus = QStringLiteral("+"), minus = QString(QChar(0x2212));
    const QString right = signs.rightIsPlus ? plus : minus;
    const QString left = signs.rightIsPlus ? minus : plus;
    const QString bottom = signs.bottomIsPlus ? plus : minus;
    const QString top = signs.bottomIsPlus ? minus : plus;
    printLabel(printer, left + QLatin1Char('X'), middle - QPointF(reach, 0));
    printLabel(printer, right + QLatin1Char('X'), middle + QPointF(reach, 0));
    printLabel(printer, top + QLatin1Char('Y'), middle - QPointF(0, reach));
    printLabel(printer, bottom + QLatin1Char('Y'), middle + QPointF(0, reach));
}

void printSide(CardPrinter& printer, const SheetChoices& choices, OutlineStyle style,
               const BackSide* back, const EndSigns& signs) {
    for (const CardPlace& front : frontPlaces(printer, choices.stock)) {
        drawOutline(printer, back ? back->place(front) : front, style);
        ScaleDrawer(printer, back).scales(front);
        if (!back)
            printLabels(printer, front, signs);
    }
    printer.newPage();
}

} // namespace

bool printAlignmentSheet(CardPrinter& printer, const QString& cardFont, PrintedFaces faces,
                         OutlineStyle style, SheetFlip flip, const SheetChoices& choices) {
    startJob(printer, cardFont, choices);
    printer.setFontSize(LabelFontSize);
    // Printed in two passes, the sheet comes back turned over its long edge.
    const SheetFlip turned = faces == PrintedFaces::Both ? flip : SheetFlip::LongSide;
    const BackSide back(printer, turned, choices.backOffset);
    const EndSigns signs = endSigns(turned);
    if (faces != PrintedFaces::Back)
        printSide(printer, choices, style, nullptr, signs);
    if (faces != PrintedFaces::Front)
        printSide(printer, choices, style, &back, signs);
    return printer.endDocument();
}
