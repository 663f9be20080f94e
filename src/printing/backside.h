// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/cardprinter.h"
#include "printing/backoffset.h"
#include "printing/cardstock.h"

#include <QPointF>

// Where the page that prints a sheet's back puts what must lie behind a place on its
// front. Turned over its long edge the sheet's left and right change places, turned
// over its short edge its top and bottom; the printable band is centred across the
// paper and the paper's middle line is known, so either mirror is exact, also with
// unequal margins. The offset then moves everything right and down as seen on the back.
// Fronts and backs printed in two passes are turned over the long edge.
class BackSide {
public:
    BackSide(CardPrinter& printer, SheetFlip flip, BackOffset offset);

    CardPlace place(const CardPlace& front) const;
    QPointF point(QPointF front) const;

private:
    SheetFlip m_flip;
    double m_printableWidth;
    double m_paperMiddle;
    double m_right;
    double m_down;
};
