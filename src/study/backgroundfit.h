// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/fitsettings.h"
#include "study/reviewlog.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// The parameter fit of a history, in a thread of its own so that the window never waits:
// whether the history has grown enough for another fit, the fit, and whether it predicts
// the history better than the parameters fitted before. Told on the object's thread;
// stopped and waited for when the object goes.
class BackgroundFit : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        int reviews = 0;       // the reviews to learn from in the history
        bool fitted = false;   // a fit was due and ran
        bool replaced = false; // and its parameters are better than the current ones
        FitSettings settings;  // what to keep now
    };

    explicit BackgroundFit(QObject* parent = nullptr);
    ~BackgroundFit() override;

    // Starts unless a fit is running; current is what the settings hold.
    void start(std::vector<ReviewRecord> records, const FitSettings& current);
    bool isRunning() const { return m_running; }

signals:
    // Per mille of the fit done.
    void progressed(int perMille);
    void finished(const BackgroundFit::Outcome& outcome);

private:
    void stop();

    std::thread m_thread;
    std::shared_ptr<std::atomic_bool> m_stop;
    bool m_running = false;
};
