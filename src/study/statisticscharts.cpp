// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/statisticscharts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// Paints two charts from plain data: a row of bars, and a grid of days with a column a week. The
// set methods store the data, find the largest figure to scale by and ask for a repaint. barRect()
// and cell() turn an index into a place for painting; barAt() and dayAt() turn a mouse point back
// into an index for the tooltip. Each pair must keep to the same geometry, or a tip would name
// another bar or day than the one pointed at.
constexpr int CellSize = 11;
constexpr int CellGap = 2;

// A colour between the desktop's base and its highlight, for a share of the most.
QColor shade(const QPalette& palette, double share) {
    const QColor base = palette.color(QPalette::Base);
    const QColor high = palette.color(QPalette::Highlight);
    // Share 0 gives the base and 1 the highlight: from 255 towards 55, a share of 0.25 gives 205.
    const auto mix = [share](int from, int to) {
        return int(from + (to - from) * share);
    };
    return QColor(mix(base.red(), high.red()), mix(base.green(), high.green()),
                  mix(base.blue(), high.blue()));
}

// The event must be a ToolTip one, as both callers check, since the cast is unchecked. An empty
// tip takes down the tip of the bar or day the mouse has left.
bool showTip(QEvent* event, QWidget* widget, const QString& tip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, widget);
    }
    return true;
}

} // namespace

BarChart::BarChart(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::TabFocus);
}

void BarChart::setBars(std::vector<ChartBar> bars, double maximum) {
    m_bars = std::move(bars);
    m_maximum = maximum;
    // When all values are 0 the maximum stays 0, and barRect() then gives bars of no height
    // instead of dividing by it.
    if (m_maximum <= 0)
        for (const ChartBar& bar : m_bars)
            m_maximum = std::max(m_maximum, bar.value);
    update();
}

int BarChart::labelHeight() const {
    return fontMetrics().height() + 2;
}

QRectF BarChart::barRect(int index) const {
    const int count = std::max<int>(1, int(m_bars.size()));
    const double slot = double(width()) / count;
    const double chartHeight = height() - labelHeight() - 2;
    const double value = m_maximum > 0 ? m_bars[size_t(index)].value / m_maximum : 0.0;
    const double barHeight = std::max(value > 0 ? 1.0 : 0.0, value * chartHeight);
    return {slot * index + slot * 0.15, chartHeight - barHeight + 1, slot * 0.7, barHeight};
}

int BarChart::barAt(const QPoint& point) const {
    if (m_bars.empty())
        return -1;
    // Only x counts, so a short or empty bar gives its tip over the full height of its slot: of 12
    // bars on 420 pixels, x = 100 is bar 2.
    const int index = int(point.x() * int(m_bars.size()) / std::max(1, width()));
    return index >= 0 && index < int(m_bars.size()) ? index : -1;
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const int count = int(m_bars.size());
    const double slot = double(width()) / std::max(1, count);
    // Labels where they fit: every one, or every n-th.
    int labelEvery = 1;
    int widest = 1;
    for (const ChartBar& bar : m_bars)
        widest = std::max(widest, fontMetrics().horizontalAdvance(bar.label) + 4);
    // With 30 bars in slots of 14 pixels and a widest label of 20, every second bar gets a label.
    while (labelEvery * slot < widest && labelEvery < count)
        ++labelEvery;
    for (int i = 0; i < count; ++i) {
        const ChartBar& bar = m_bars[size_t(i)];
        const QRectF box = barRect(i);
        painter.fillRect(box, palette().color(QPalette::Highlight));
        if (bar.inner >= 0 && bar.value > 0) {
            QRectF inner = box;
            // The inner part grows from the foot of the bar: 2.5 of 10 covers the lowest quarter,
            // and it never rises above the bar.
            inner.setTop(box.bottom() - box.height() * std::min(1.0, bar.inner / bar.value));
            painter.fillRect(inner, palette().color(QPalette::Text));
        }
        if (i % labelEvery == 0)
            painter.drawText(QRectF(slot * i - slot * (labelEvery - 1) / 2.0,
                                    height() - labelHeight(), slot * labelEvery, labelHeight()),
                             Qt::AlignCenter, bar.label);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

bool BarChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const int index = barAt(static_cast<QHelpEvent*>(event)->pos());
        return showTip(event, this, index >= 0 ? m_bars[size_t(index)].tip : QString());
    }
    return QWidget::event(event);
}

CalendarChart::CalendarChart(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void CalendarChart::setDays(std::vector<Day> days) {
    m_days = std::move(days);
    m_most = 0;
    for (const Day& day : m_days)
        m_most = std::max(m_most, day.reviews);
    // The size hint follows from the number of days, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize CalendarChart::sizeHint() const {
    // One column for the days left over and one for a first week begun midweek: 365 days give 54
    // columns, 704 pixels wide.
    const int weeks = int(m_days.size()) / 7 + 2;
    return {weeks * (CellSize + CellGap) + CellGap, 7 * (CellSize + CellGap) + CellGap};
}

QRect CalendarChart::cell(int index) const {
    if (m_days.empty())
        return {};
    // Columns are weeks from the first day's Monday on.
    const int offset = m_days.front().date.dayOfWeek() - 1;
    // The days must follow one another without a gap, as only the first one's date is looked at.
    // From a Wednesday the offset is 2: day 0 is third in column 0, and day 5 heads column 1.
    const int place = index + offset;
    return {CellGap + (place / 7) * (CellSize + CellGap),
            CellGap + (place % 7) * (CellSize + CellGap), CellSize, CellSize};
}

int CalendarChart::dayAt(const QPoint& point) const {
    for (int i = 0; i < int(m_days.size()); ++i)
        if (cell(i).contains(point))
            return i;
    return -1;
}

void CalendarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor frame = palette().color(QPalette::Mid);
    for (int i = 0; i < int(m_days.size()); ++i) {
        const Day& day = m_days[size_t(i)];
        const QRect box = cell(i);
        // Any review at all shows: a day of one review is not left at the base colour.
        const double share =
            day.reviews == 0 ? 0.0 : 0.25 + 0.75 * double(day.reviews) / std::max(1, m_most);
        painter.fillRect(box, shade(palette(), share));
        painter.setPen(frame);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

bool CalendarChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const int index = dayAt(static_cast<QHelpEvent*>(event)->pos());
        return showTip(event, this, index >= 0 ? m_days[size_t(index)].tip : QString());
    }
    return QWidget::event(event);
}
