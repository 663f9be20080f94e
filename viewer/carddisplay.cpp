#include "viewer/carddisplay.h"

#include <QPainter>
#include <QTextOption>

CardDisplay::CardDisplay(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void CardDisplay::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);

    // The text sits where a plain label puts it: inside the frame and the margin, and,
    // with a frame and no indent of its own, half an "x" in from the edge it is aligned to.
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int inset = indent();
    if (inset < 0)
        inset = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignLeft)
        area.setLeft(area.left() + inset);
    if (align & Qt::AlignRight)
        area.setRight(area.right() - inset);
    if (align & Qt::AlignTop)
        area.setTop(area.top() + inset);
    if (align & Qt::AlignBottom)
        area.setBottom(area.bottom() - inset);

    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A Hebrew or Arabic card reads right to left, whatever the desktop's direction.
    option.setTextDirection(Qt::LayoutDirectionAuto);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(area), text(), option);
}
