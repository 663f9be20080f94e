// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/backgroundfit.h"
#include "study/fitsettings.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;

// The review window's line on the scheduler's parameters: what it runs on ("Fitted to
// your 6,276 reviews", "Default parameters until 64 reviews"), the way back to the
// defaults, and the progress of a fit that runs beside the window. It keeps the fitted
// parameters in the program's own settings.
class ParameterLine : public QWidget {
    Q_OBJECT
public:
    explicit ParameterLine(QWidget* parent);

    MemoryScheduler::Parameters parametersInUse() const { return m_settings.inUse(); }
    // Fits again beside the window when the history has grown enough since the last fit.
    void fitIfDue(const std::vector<ReviewRecord>& records);
    // A fit (or the look whether one is due) runs.
    bool isBusy() const { return m_fit.isRunning(); }

signals:
    // parametersInUse() changed.
    void parametersChanged();

private:
    void showState();
    void fitFinished(const BackgroundFit::Outcome& outcome);
    void chooseDefaults(bool useDefaults);

    FitSettings m_settings;
    BackgroundFit m_fit;
    bool m_fitting = false;
    QLabel* m_label = nullptr;
    QCheckBox* m_defaultsBox = nullptr;
    QProgressBar* m_progress = nullptr;
};
