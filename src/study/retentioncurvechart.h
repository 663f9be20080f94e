// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <vector>

// Two forgetting curves over the same days: the chance of recall each day after a card's
// first Remembered, with the parameters fitted to the learner (a solid line) and with the
// published defaults (a dashed one), in the desktop's colours. A day's tooltip gives both.
class RetentionCurveChart : public QWidget {
    Q_OBJECT
public:
    explicit RetentionCurveChart(QWidget* parent = nullptr);

    // fitted and defaults hold the chance of recall on days 0, 1, 2, …; fitted may be
    // empty (no fit yet).
    void setCurves(std::vector<double> fitted, std::vector<double> defaults);
    const std::vector<double>& fitted() const { return m_fitted; }
    const std::vector<double>& defaults() const { return m_defaults; }
    // The text the tooltip of that day gives.
    QString dayText(int day) const;

    QSize sizeHint() const override { return {420, 140}; }
    QSize minimumSizeHint() const override { return {200, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int dayAt(int x) const;

    std::vector<double> m_fitted;
    std::vector<double> m_defaults;
};
