// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/retentioncurvechart.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

// Draws two recall curves over a common span of days and names the values under the mouse in a
// tooltip. Painting maps days to pixels, and the tooltip maps a pixel back to a day, so the two
// formulas must change together. The default curve sets the tooltip's range of days, while the
// fitted one may be empty.
RetentionCurveChart::RetentionCurveChart(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void RetentionCurveChart::setCurves(std::vector<double> fitted, std::vector<double> defaults) {
    m_fitted = std::move(fitted);
    m_defaults = std::move(defaults);
    update();
}

// The inverse of the x formula in paintEvent: with 101 days and a width of 201, x = 50 gives day
// 25. The -1 makes dayText return an empty text.
int RetentionCurveChart::dayAt(int x) const {
    const int days = int(m_defaults.size());
    if (days < 2 || width() < 2)
        return -1;
    return std::clamp(int(std::lround(double(x) * (days - 1) / (width() - 1))), 0, days - 1);
}

QString RetentionCurveChart::dayText(int day) const {
    const QLocale locale;
    const auto percent = [&locale](double share) {
        return locale.toString(share * 100, 'f', 1);
    };
    if (day < 0 || day >= int(m_defaults.size()))
        return {};
    // Without a fitted value for the day, only the default is given.
    if (day >= int(m_fitted.size()))
        return tr("Day %1: %2 % with the default parameters")
            .arg(locale.toString(day), percent(m_defaults[size_t(day)]));
    return tr("Day %1: %2 % fitted to you, %3 % with the default parameters")
        .arg(locale.toString(day), percent(m_fitted[size_t(day)]),
             percent(m_defaults[size_t(day)]));
}

void RetentionCurveChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    const auto line = [this](const std::vector<double>& curve) {
        QPainterPath path;
        const int days = int(curve.size());
        for (int day = 0; day < days; ++day) {
            // The last day falls on the last pixel column, and max keeps a curve of one day from
            // dividing by zero. Recall 1 is at the top: 0.9 in a height of 101 gives y = 10.
            const QPointF point(double(day) * (width() - 1) / std::max(1, days - 1),
                                (1.0 - curve[size_t(day)]) * (height() - 1));
            if (day == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        return path;
    };
    painter.setPen(QPen(palette().color(QPalette::Text), 1.5, Qt::DashLine));
    painter.drawPath(line(m_defaults));
    // Drawn second, so that the fitted line lies on top where the curves meet.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
    painter.drawPath(line(m_fitted));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // An outline one pixel wide reaches a pixel beyond its rectangle at the right and bottom,
        // hence the -1.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

bool RetentionCurveChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = dayText(dayAt(help->pos().x()));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}
