// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The statistics window and its controls by role, each as the object name it carries.
namespace StatisticsControls {

inline constexpr char Window[] = "frmStatistics";
inline constexpr char Scope[] = "cboStatisticsScope";
inline constexpr char Calendar[] = "chartCalendar";
inline constexpr char TimeSpent[] = "lblTimeSpent";
inline constexpr char Retention[] = "chartRetention";
inline constexpr char Forecast[] = "chartForecast";
inline constexpr char Stability[] = "chartStability";
inline constexpr char CardStates[] = "lblCardStates";
inline constexpr char RetentionCurves[] = "chartRetentionCurve";
inline constexpr char Parameters[] = "lblStatisticsParameters";
inline constexpr char Close[] = "cmdStatisticsClose";

} // namespace StatisticsControls
