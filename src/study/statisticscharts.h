// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <vector>

// One bar: its height, a second figure drawn over it as a darker part (or none), the label
// under it, and the exact figures its tooltip gives.
struct ChartBar {
    double value = 0.0;
    double inner = -1.0; // < 0: none
    QString label;
    QString tip;
};

// A bar chart in the desktop's colours (light or dark alike), each bar with its exact
// figures as a tooltip; a screen reader reads the figures (the accessible description
// set by the window), not a picture.
class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);

    // maximum <= 0: the tallest bar fills the chart.
    void setBars(std::vector<ChartBar> bars, double maximum = 0.0);
    const std::vector<ChartBar>& bars() const { return m_bars; }
    // The bar under a point of the widget, or -1.
    int barAt(const QPoint& point) const;

    QSize sizeHint() const override { return {420, 140}; }
    QSize minimumSizeHint() const override { return {200, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF barRect(int index) const;
    int labelHeight() const;

    std::vector<ChartBar> m_bars;
    double m_maximum = 0.0;
};

// The reviews of each day of the last year as a calendar: a column a week, Monday at the
// top, each day shaded by its number of reviews; each day's tooltip gives its figures.
class CalendarChart : public QWidget {
    Q_OBJECT
public:
    struct Day {
        QDate date;
        int reviews = 0;
        QString tip;
    };
    explicit CalendarChart(QWidget* parent = nullptr);

    void setDays(std::vector<Day> days);
    const std::vector<Day>& days() const { return m_days; }
    int dayAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect cell(int index) const;

    std::vector<Day> m_days;
    int m_most = 0;
};
