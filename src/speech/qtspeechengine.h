// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/speechengine.h"

#include <memory>

class QThread;
class QtSpeechWorker;

// The engine of Qt TextToSpeech: speech-dispatcher first, then any other engine Qt has a
// plugin for. speech-dispatcher takes seconds to list its voices (espeak-ng offers
// thousands), and may not answer at all, so the engine lives in a thread of its own and
// the windows never wait for it.
class QtSpeechEngine : public SpeechEngine {
    Q_OBJECT
public:
    explicit QtSpeechEngine(QObject* parent = nullptr);
    ~QtSpeechEngine() override;

    void start() override;
    void say(const QString& text, const SpeechVoice& voice) override;
    void stop() override;

private:
    friend class QtSpeechWorker;
    void workerFinished(int sequence);

    QThread* m_thread = nullptr;
    QtSpeechWorker* m_worker = nullptr;
    int m_sequence = 0; // of the text being said; 0 when none
};

std::unique_ptr<SpeechEngine> makeQtSpeechEngine();
