// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/backside.h"

// Mirrors front places and points onto the back page, then shifts them by the offset, with the
// paper's measures read once from the printer here.
BackSide::BackSide(CardPrinter& printer, SheetFlip flip, BackOffset offset)
    : m_flip(flip)
    , m_printableWidth(printer.printableWidth())
    , m_paperMiddle(printer.paperMiddle())
    , m_right(offset.rightInches())
    , m_down(offset.downInches()) {}

CardPlace BackSide::place(const CardPlace& front) const {
    CardPlace back = front;
    // The top is measured from the place's upper edge, so its mirror starts from the lower one:
    // middle 5, top 1 and height 3 give 10 - 4 = 6.
    if (m_flip == SheetFlip::LongSide)
        back.centreX = m_printableWidth - front.centreX;
    else
        back.top = 2 * m_paperMiddle - (front.top + front.height);
    back.centreX += m_right;
    back.top += m_down;
    return back;
}

QPointF BackSide::point(QPointF front) const {
    if (m_flip == SheetFlip::LongSide)
        return {m_printableWidth - front.x() + m_right, front.y() + m_down};
    return {front.x() + m_right, 2 * m_paperMiddle - front.y() + m_down};
}
