// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/forecastchart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include <algorithm>

ForecastChart::ForecastChart(QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(tr("Cards due in the next 30 days"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ForecastChart::setDueCounts(const QVector<int>& counts) {
    m_counts = counts;
    QStringList days;
    for (int day = 0; day < m_counts.size(); ++day) {
        if (m_counts[day] > 0)
            days << dayText(day);
    }
    m_description =
        days.isEmpty() ? tr("No cards due in the next 30 days.") : days.join(QStringLiteral(", "));
    setAccessibleDescription(m_description);
    update();
}

QString ForecastChart::dayText(int day) const {
    const int count = m_counts.value(day);
    return day == 0   ? tr("today %1").arg(count)
           : day == 1 ? tr("tomorrow %1").arg(count)
                      : tr("in %1 days %2").arg(day).arg(count);
}

QRect ForecastChart::barArea() const {
    const int lineHeight = fontMetrics().height();
    return rect().adjusted(1, lineHeight, -1, -lineHeight);
}

int ForecastChart::dayAt(const QPoint& position) const {
    const QRect area = barArea();
    if (m_counts.isEmpty() || !area.contains(position))
        return -1;
    const double slot = double(area.width()) / double(m_counts.size());
    const int day = int((position.x() - area.left()) / slot);
    return day >= 0 && day < m_counts.size() ? day : -1;
}

QString ForecastChart::toolTipAt(const QPoint& position) const {
    const int day = dayAt(position);
    return day >= 0 && m_counts[day] > 0 ? dayText(day) : m_description;
}

bool ForecastChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), toolTipAt(help->pos()), this);
        return true;
    }
    return QWidget::event(event);
}

QSize ForecastChart::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 5};
}

QSize ForecastChart::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 4};
}

void ForecastChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const int lineHeight = fontMetrics().height();
    const QRect area = barArea();
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     accessibleName());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawText(QRect(0, area.bottom() + 1, width(), lineHeight), Qt::AlignLeft, tr("today"));
    painter.drawText(QRect(0, area.bottom() + 1, width(), lineHeight), Qt::AlignRight,
                     tr("in %1 days").arg(std::max<qsizetype>(1, m_counts.size()) - 1));
    if (m_counts.isEmpty())
        return;
    const int most = std::max(1, *std::max_element(m_counts.cbegin(), m_counts.cend()));
    const double slot = double(area.width()) / double(m_counts.size());
    const QColor bar = colours.color(QPalette::Highlight);
    for (int day = 0; day < m_counts.size(); ++day) {
        if (m_counts[day] == 0)
            continue;
        const int height =
            std::max(1, int(double(area.height() - lineHeight) * m_counts[day] / most));
        const QRectF column(area.left() + slot * day + slot * 0.15, area.bottom() - height,
                            slot * 0.7, height);
        painter.fillRect(column, bar);
        // Every bar's number above it where its column has room, the tallest's always.
        const QString number = QString::number(m_counts[day]);
        if (m_counts[day] == most || fontMetrics().horizontalAdvance(number) <= slot)
            painter.drawText(QRectF(column.left() - slot, column.top() - lineHeight,
                                    column.width() + 2 * slot, lineHeight),
                             Qt::AlignHCenter | Qt::AlignBottom, number);
    }
}
