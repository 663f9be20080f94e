// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVector>
#include <QWidget>

// The cards due on each of the coming days as a bar chart, today at the left, in the
// desktop's colours, each bar with its number where it has room and in its tooltip. A
// screen reader reads the days that have cards due.
class ForecastChart : public QWidget {
    Q_OBJECT
public:
    explicit ForecastChart(QWidget* parent = nullptr);

    void setDueCounts(const QVector<int>& counts);
    const QVector<int>& dueCounts() const { return m_counts; }
    // What the tooltip says at position: the day of the bar there with its cards, or
    // every day's when there is no bar.
    QString toolTipAt(const QPoint& position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString dayText(int day) const;
    // Where the bars stand: the area below the title and above the day labels.
    QRect barArea() const;
    // The day whose column holds position, or -1.
    int dayAt(const QPoint& position) const;

    QVector<int> m_counts;
    QString m_description;
};
