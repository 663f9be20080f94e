// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/speaker.h"
#include "speech/speechengine.h"

#include <QStringList>

#include <memory>
#include <optional>

// An engine that makes no sound: it records what it is told to say, in which voice, and
// answers start() as the test sets it up. A text is being said until the test calls
// finishSaying(); a say() while one is being said is recorded as talking over it.
class ScriptedSpeechEngine : public SpeechEngine {
    Q_OBJECT
public:
    // The voices start() finds; none: start() fails with failure.
    std::optional<QList<SpeechVoice>> voices =
        QList<SpeechVoice>{{QStringLiteral("English (America)"), QLocale(QStringLiteral("en_US"))},
                           {QStringLiteral("German"), QLocale(QStringLiteral("de_DE"))},
                           {QStringLiteral("French (France)"), QLocale(QStringLiteral("fr_FR"))}};
    SpeechFailure failure = SpeechFailure::NotRunning;
    // Whether start() answers at once or waits for answerStart().
    bool answersAtOnce = true;

    // Each text said, as "voice: text", in order.
    QStringList said;
    int stops = 0;
    bool speaking = false;
    bool talkedOver = false;

    void start() override {
        if (answersAtOnce)
            answerStart();
    }
    void answerStart() {
        if (voices)
            emit started(*voices);
        else
            emit failed(failure, QString());
    }
    void say(const QString& text, const SpeechVoice& voice) override {
        talkedOver = talkedOver || speaking;
        speaking = true;
        said << voice.name + QStringLiteral(": ") + text;
    }
    void stop() override {
        ++stops;
        speaking = false;
    }
    // The text being said has been said to its end.
    void finishSaying() {
        speaking = false;
        emit finished();
    }
};

// Makes ScriptedSpeechEngines for a Speaker and keeps the last one made for the test.
struct ScriptedSpeechEngines {
    ScriptedSpeechEngine* engine = nullptr;
    int made = 0;
    std::function<void(ScriptedSpeechEngine&)> setUp;
    // None at all: the factory makes nothing, as where no engine can be made.
    bool noEngine = false;

    Speaker::EngineFactory factory() {
        return [this]() -> std::unique_ptr<SpeechEngine> {
            ++made;
            if (noEngine)
                return nullptr;
            auto fresh = std::make_unique<ScriptedSpeechEngine>();
            if (setUp)
                setUp(*fresh);
            engine = fresh.get();
            return fresh;
        };
    }
};
