// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/reviewstatistics.h"
#include "study/reviewwindow.h"

#include <QWidget>

struct AppContext;
class BarChart;
class CalendarChart;
class QComboBox;
class QLabel;
class RetentionCurveChart;

// What the history says of the learner's work, for the set in memory or the whole
// history: reviews a day over the last year, true retention by month, the cards due in
// the next 30 days with the lapses expected among them, and the cards by state and by
// stability. Every figure is in a tooltip and in the text a screen reader reads.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    StatisticsWindow(AppContext& app, StudyEnvironment environment, QWidget* parent = nullptr);

    const ReviewStatistics& statistics() const { return m_statistics; }
    // Reads the history again and shows its figures for the scope chosen.
    void refresh();

private:
    void showCalendar();
    void showRetention();
    void showForecast();
    void showCards();
    // The forgetting curves of the fitted parameters and of the defaults.
    void showCurves();

    AppContext& m_app;
    StudyEnvironment m_environment;
    std::vector<ReviewRecord> m_records;
    ReviewStatistics m_statistics;
    QComboBox* m_scope = nullptr;
    CalendarChart* m_calendar = nullptr;
    QLabel* m_timeSpent = nullptr;
    BarChart* m_retention = nullptr;
    BarChart* m_forecast = nullptr;
    BarChart* m_stability = nullptr;
    QLabel* m_cardStates = nullptr;
    RetentionCurveChart* m_curves = nullptr;
    QLabel* m_curvesLabel = nullptr;
    QLabel* m_problem = nullptr;
};
