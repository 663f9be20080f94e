// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/speechvoice.h"

#include <QObject>

// Why an engine could not start.
enum class SpeechFailure {
    NoEngine,  // no speech engine is installed
    NotRunning // the engines there are would not start (speech-dispatcher not running)
};

// A text-to-speech engine, as the Speaker uses it. Everything is asynchronous: start()
// answers with started() or failed() later, say() with finished() once the text has been
// said to its end. A text stopped by stop() is not finished: no finished() comes for it.
// The program's engine is QtSpeechEngine; tests put one of their own in its place.
class SpeechEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Finds the voices; called once, before anything else.
    virtual void start() = 0;
    // Called only when nothing is being said.
    virtual void say(const QString& text, const SpeechVoice& voice) = 0;
    virtual void stop() = 0;

signals:
    void started(const QList<SpeechVoice>& voices);
    void failed(SpeechFailure failure, const QString& detail);
    void finished();
};
