// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/carddisplay.h"

#include "viewer/carddisplayaccessible.h"
#include "viewer/viewertexts.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

// The steps a text too long for the display shrinks by, in points.
constexpr double ShrinkStep = 0.5;

QAccessibleInterface* accessibleCardDisplay(const QString& className, QObject* object) {
    if (className == QLatin1String(CardDisplay::staticMetaObject.className()))
        return new CardDisplayAccessible(static_cast<CardDisplay*>(object));
    return nullptr;
}

} // namespace

CardDisplay::CardDisplay(QWidget* parent)
    : QLabel(parent) {
    // Qt keeps one list of factories; adding the same one again changes nothing.
    QAccessible::installFactory(accessibleCardDisplay);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAccessibleName(tr("Card text"));
}

void CardDisplay::showCardText(const QString& text) {
    const QString oldText = m_cardText;
    m_cardText = text;
    setText(cardDisplayText(text));
    announce(oldText);
}

void CardDisplay::clearCardText() {
    const QString oldText = m_cardText;
    m_cardText.clear();
    clear();
    announce(oldText);
}

void CardDisplay::announce(const QString& oldText) {
    // A label with a name of its own tells no change of its text, so the display tells
    // it: every card shown, also one that reads like the card before, since the user
    // asked for it.
    QAccessibleTextUpdateEvent event(this, 0, oldText, m_cardText);
    QAccessible::updateAccessibility(&event);
}

QRectF CardDisplay::textArea() const {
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
    return QRectF(area);
}

QTextOption CardDisplay::textOption() const {
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A Hebrew or Arabic card reads right to left, whatever the desktop's direction.
    option.setTextDirection(Qt::LayoutDirectionAuto);
    return option;
}

qreal CardDisplay::textHeight(const QString& text, const QFont& font) const {
    // Laid out as the painter lays out a text in a rectangle: the line feeds put in front
    // of short texts are line breaks, and the font's leading goes between lines.
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font, const_cast<CardDisplay*>(this));
    layout.setTextOption(textOption());
    const qreal leading = QFontMetricsF(font, this).leading();
    const qreal width = textArea().width();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += leading + line.height();
    }
    layout.endLayout();
    return std::max<qreal>(height, 0);
}

QFont CardDisplay::textFont() const {
    const QFont cardFont = font();
    const QString shown = text();
    const qreal room = textArea().height();
    if (cardFont.pointSizeF() <= SmallestPoints || textHeight(shown, cardFont) <= room)
        return cardFont;
    QFont smaller = cardFont;
    double points = std::ceil(cardFont.pointSizeF() / ShrinkStep - 1) * ShrinkStep;
    for (; points > SmallestPoints; points -= ShrinkStep) {
        smaller.setPointSizeF(points);
        if (textHeight(shown, smaller) <= room)
            return smaller;
    }
    smaller.setPointSizeF(SmallestPoints);
    return smaller;
}

void CardDisplay::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(textFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textArea(), text(), textOption());
}
