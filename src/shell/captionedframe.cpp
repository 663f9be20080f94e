// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/captionedframe.h"

#include "shell/twips.h"

#include <QPainter>
#include <QStyle>

namespace {

// The caption starts as far in as the controls inside the frame do.
constexpr int CaptionIndentTwips = 120;

const QColor FrameShadow(128, 128, 128);
const QColor FrameLight(255, 255, 255);

} // namespace

CaptionedFrame::CaptionedFrame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {}

int CaptionedFrame::lineTop() const {
    return fontMetrics().height() / 2;
}

QRect CaptionedFrame::captionRect() const {
    const QFontMetrics metrics = fontMetrics();
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    const QSize size(metrics.horizontalAdvance(title()) + 2 * gap, metrics.height());
    return {QPoint(Twips::toPixels(CaptionIndentTwips) - gap, 0), size};
}

void CaptionedFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect caption = captionRect();
    if (!title().isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(caption));
    // An etched line, as on the windows' fixed light backgrounds: a shadow with a light
    // edge below and to the right of it.
    const QRect outline = rect().adjusted(0, lineTop(), -2, -2);
    painter.setPen(FrameShadow);
    painter.drawRect(outline);
    painter.setPen(FrameLight);
    painter.drawRect(outline.translated(1, 1));
    painter.setClipping(false);
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextHideMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
