// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/speechengine.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

// One text to read, in the language of its face.
struct Utterance {
    QString text;
    std::optional<QLocale> language; // none: the face's language is not known
    QString faceTitle;               // for the message when it is not
    QString voice; // the voice to read it in, if not the one chosen for the language
    // Chosen by the user (Read Card, Test) rather than read automatically: a problem
    // already told is told again, briefly.
    bool asked = false;
};

// The program's reader: it reads one text at a time, never two at once, each in a voice
// of its own language and never in another's. The engine is made the first time
// something is to be read, so that a run that reads nothing does not pay for it; until it
// has started, what is to be read waits.
//
// What keeps a text from being read (no engine, no voices, no voice for its language) is
// told through problem(), the first time with first set, so that the window shows it
// once and afterwards only tells it again when the user asked for the reading.
class Speaker : public QObject {
    Q_OBJECT
public:
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

    explicit Speaker(EngineFactory makeEngine, QObject* parent = nullptr);
    ~Speaker() override;

    // The engine to make when first needed; for tests, before anything is read.
    void setEngineFactory(EngineFactory makeEngine);

    // Stops what is being read, forgets what waits, and reads these in turn; for
    // requester (the window that asks), to whom problems are told.
    void sayNow(QObject* requester, const QList<Utterance>& texts);
    // Reads this once what is being read and waiting before it is done.
    void sayAfter(QObject* requester, const Utterance& text);
    // Stops reading, when what is read or waits is requester's (or anyone's, for null).
    void stop(QObject* requester = nullptr);

    // The voice a language is read in when it has several, chosen by the user.
    void setPreferredVoice(QLocale::Language language, const QString& name);
    QString preferredVoice(QLocale::Language language) const;

    // Makes the engine, if it is not made, and reports once its voices are known.
    void startEngine();
    bool engineStarted() const { return m_state == State::Started; }
    QList<SpeechVoice> voices() const { return m_voices; }

    bool isSpeaking() const { return m_speaking; }

signals:
    void problem(QObject* requester, const QString& message, bool first);
    // The engine started (voicesKnown true) or failed.
    void engineReady(bool voicesKnown);

private:
    enum class State { NotMade, Starting, Started, Failed };
    struct Queued {
        QObject* requester;
        Utterance utterance;
    };

    void pump();
    void onEngineStarted(const QList<SpeechVoice>& voices);
    void engineFailed(SpeechFailure failure, const QString& detail);
    void spoken();
    void tell(const Queued& item, const QString& key, const QString& message);
    // The queue emptied for a problem of the whole engine: each requester hears it.
    void failAll();

    EngineFactory m_makeEngine;
    std::unique_ptr<SpeechEngine> m_engine;
    State m_state = State::NotMade;
    QString m_engineProblem;
    QList<SpeechVoice> m_voices;
    QHash<QLocale::Language, QString> m_preferred;
    QList<Queued> m_queue;
    QObject* m_speakingFor = nullptr;
    bool m_speaking = false;
    QSet<QString> m_told;
};
