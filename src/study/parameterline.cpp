// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/parameterline.h"

#include "study/parametertraining.h"
#include "study/reviewcontrols.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>

// Shows which parameters the scheduler runs on and lets the user switch to the defaults while a
// fit may run in the background. fitIfDue hands the reviews and settings to m_fit, whose
// progressed and finished signals lead back here; showState then derives the label and the bar
// from m_fitting and m_settings. fitFinished and chooseDefaults both change m_settings, save it
// and emit parametersChanged if the parameters in use differ from before.
ParameterLine::ParameterLine(QWidget* parent)
    : QWidget(parent)
    , m_settings(loadFitSettings()) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setObjectName(QString::fromLatin1(ReviewControls::ParametersInUse));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QString::fromLatin1(ReviewControls::FitProgress));
    // In thousandths, to match the perMille value that progressed delivers.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(fontMetrics().averageCharWidth() * 16);
    m_progress->setAccessibleName(tr("Fitting the parameters"));
    m_progress->hide();
    m_defaultsBox = new QCheckBox(tr("Use &Default Parameters"), this);
    m_defaultsBox->setObjectName(QString::fromLatin1(ReviewControls::DefaultParameters));
    m_defaultsBox->setToolTip(tr("Schedule with the parameters of the average learner instead "
                                 "of those fitted to your reviews."));
    // Set before toggled is connected below; otherwise restoring a ticked box would run
    // chooseDefaults and save the settings again.
    m_defaultsBox->setChecked(m_settings.useDefaults);
    line->addWidget(m_label);
    line->addWidget(m_progress);
    line->addStretch();
    line->addWidget(m_defaultsBox);
    connect(m_defaultsBox, &QCheckBox::toggled, this, &ParameterLine::chooseDefaults);
    // The line tells of a fit once one runs: most starts find that none is due.
    connect(&m_fit, &BackgroundFit::progressed, this, [this](int perMille) {
        m_progress->setValue(perMille);
        if (!m_fitting) {
            m_fitting = true;
            showState();
        }
    });
    connect(&m_fit, &BackgroundFit::finished, this, &ParameterLine::fitFinished);
    showState();
}

// The order of the cases matters: a running fit comes before everything else, and the user's
// choice of the defaults before fitted parameters that are still stored.
void ParameterLine::showState() {
    const QLocale numbers;
    if (m_fitting)
        m_label->setText(tr("Fitting the parameters to your reviews..."));
    else if (m_settings.useDefaults)
        m_label->setText(tr("Default parameters"));
    else if (m_settings.parameters)
        m_label->setText(
            tr("Fitted to your %1 reviews").arg(numbers.toString(m_settings.fittedReviews)));
    else
        m_label->setText(tr("Default parameters until %1 reviews").arg(LeastReviewsToTrain));
    m_progress->setVisible(m_fitting);
}

// A call while a fit runs is dropped, not queued; the reviews it brought wait for a later call.
void ParameterLine::fitIfDue(const std::vector<ReviewRecord>& records) {
    if (m_fit.isRunning())
        return;
    m_fit.start(records, m_settings);
}

void ParameterLine::fitFinished(const BackgroundFit::Outcome& outcome) {
    // Taken before m_settings changes, to tell at the end whether the parameters in use did.
    const MemoryScheduler::Parameters before = parametersInUse();
    // Must be cleared before showState, which would otherwise leave the bar and the fitting text
    // in place. It also lets the next fit announce itself at its first progress.
    m_fitting = false;
    // A fit that was not due only tells the count; a fit that ran is kept, taken or not,
    // so that the next one waits for a tenth more.
    if (outcome.fitted) {
        // Copied field by field, without useDefaults: the user may have switched the box since the
        // fit was started with its own copy of the settings.
        m_settings.parameters = outcome.settings.parameters;
        m_settings.fittedReviews = outcome.settings.fittedReviews;
        m_settings.lastFitReviews = outcome.settings.lastFitReviews;
        saveFitSettings(m_settings);
    }
    showState();
    if (parametersInUse() != before)
        emit parametersChanged();
}

void ParameterLine::chooseDefaults(bool useDefaults) {
    const MemoryScheduler::Parameters before = parametersInUse();
    // The fitted parameters stay in m_settings, so clearing the box brings them back without a new
    // fit.
    m_settings.useDefaults = useDefaults;
    saveFitSettings(m_settings);
    showState();
    if (parametersInUse() != before)
        emit parametersChanged();
}
