// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/speaker.h"

#include "speech/voicechoice.h"

// Reads queued texts one at a time through a speech engine made on first need. sayNow() and
// sayAfter() fill m_queue and call pump(), which, depending on m_state, makes the engine, waits
// for it, fails the queue or hands over the next readable text. The engine's finished() arrives in
// spoken(), which pumps again, so the queue drains itself. m_speaking keeps a second text from
// starting meanwhile. Texts without a known language or a voice are dropped and reported through
// tell().
Speaker::Speaker(EngineFactory makeEngine, QObject* parent)
    : QObject(parent)
    , m_makeEngine(std::move(makeEngine)) {}

Speaker::~Speaker() = default;

void Speaker::setEngineFactory(EngineFactory makeEngine) {
    m_makeEngine = std::move(makeEngine);
}

void Speaker::sayNow(QObject* requester, const QList<Utterance>& texts) {
    // Without a requester this clears the texts of every window, not only those of the one asking.
    stop();
    for (const Utterance& text : texts)
        m_queue << Queued{requester, text};
    pump();
}

void Speaker::sayAfter(QObject* requester, const Utterance& text) {
    m_queue << Queued{requester, text};
    // While a text is being said this does nothing; spoken() takes the new one up in its turn.
    pump();
}

void Speaker::stop(QObject* requester) {
    if (requester) {
        m_queue.removeIf([requester](const Queued& item) { return item.requester == requester; });
        // Another requester's text is being said: only the waiting ones were to go.
        if (m_speakingFor != requester)
            return;
    } else {
        m_queue.clear();
    }
    if (m_speaking && m_engine)
        m_engine->stop();
    // Reset here because no finished() comes for a stopped text; left set, m_speaking would keep
    // pump() from saying anything more.
    m_speaking = false;
    m_speakingFor = nullptr;
}

void Speaker::setPreferredVoice(QLocale::Language language, const QString& name) {
    if (name.isEmpty())
        m_preferred.remove(language);
    else
        m_preferred.insert(language, name);
}

QString Speaker::preferredVoice(QLocale::Language language) const {
    return m_preferred.value(language);
}

void Speaker::startEngine() {
    if (m_state != State::NotMade)
        return;
    // An empty factory counts as having no engine. The state then becomes Failed, so the factory
    // is not called again.
    m_engine = m_makeEngine ? m_makeEngine() : nullptr;
    if (!m_engine) {
        engineFailed(SpeechFailure::NoEngine, QString());
        return;
    }
    // The state and the connections come before start(), so that an engine answering from within
    // it is heard and not dropped by onEngineStarted().
    m_state = State::Starting;
    connect(m_engine.get(), &SpeechEngine::started, this, &Speaker::onEngineStarted);
    connect(m_engine.get(), &SpeechEngine::failed, this, &Speaker::engineFailed);
    connect(m_engine.get(), &SpeechEngine::finished, this, &Speaker::spoken);
    m_engine->start();
}

void Speaker::onEngineStarted(const QList<SpeechVoice>& voices) {
    if (m_state != State::Starting)
        return;
    m_voices = voices;
    if (voices.isEmpty()) {
        m_state = State::Failed;
        m_engineProblem = tr("Cards cannot be read aloud: the speech engine has no voices.\n"
                             "Install voices in many languages with: sudo apt-get install "
                             "speech-dispatcher-espeak-ng");
        emit engineReady(false);
        failAll();
        return;
    }
    m_state = State::Started;
    // m_voices and m_state are set by now, as listeners read both through voices() and
    // engineStarted().
    emit engineReady(true);
    pump();
}

void Speaker::engineFailed(SpeechFailure failure, const QString& detail) {
    m_state = State::Failed;
    if (failure == SpeechFailure::NoEngine) {
        m_engineProblem = tr("Cards cannot be read aloud: no speech engine is installed.\n"
                             "Install one with: sudo apt-get install speech-dispatcher-espeak-ng "
                             "qt6-speech-speechd-plugin");
    } else {
        m_engineProblem = tr("Cards cannot be read aloud: the speech engine did not start.\n"
                             "Check that speech-dispatcher works with: spd-say hello");
        if (!detail.isEmpty())
            m_engineProblem += QLatin1Char('\n') + detail;
    }
    emit engineReady(false);
    failAll();
}

void Speaker::failAll() {
    // The queue is emptied before anyone is told, so a slot of problem() may queue more texts
    // without changing the list walked here.
    const QList<Queued> waiting = std::exchange(m_queue, {});
    // With two texts waiting for A and one for B, tell() is called once for each: A's call has
    // first set, B's comes through only if its text was asked for.
    QSet<QObject*> toldTo;
    for (const Queued& item : waiting) {
        if (toldTo.contains(item.requester))
            continue;
        toldTo.insert(item.requester);
        tell(item, QStringLiteral("engine"), m_engineProblem);
    }
}

void Speaker::pump() {
    if (m_speaking || m_queue.isEmpty())
        return;
    switch (m_state) {
    case State::NotMade:
        startEngine();
        // The queue is kept; onEngineStarted() pumps again once the voices are there.
        return;
    case State::Starting:
        return;
    case State::Failed:
        failAll();
        return;
    case State::Started:
        break;
    }
    // Passes over texts that cannot be read and ends at the first one that can, which sets
    // m_speaking.
    while (!m_speaking && !m_queue.isEmpty()) {
        const Queued item = m_queue.takeFirst();
        if (item.utterance.text.trimmed().isEmpty())
            continue;
        if (!item.utterance.language) {
            tell(item, QStringLiteral("face:") + item.utterance.faceTitle,
                 tr("The language of the %1 face is not known: choose it under Speech, "
                    "Languages...")
                     .arg(item.utterance.faceTitle));
            continue;
        }
        const QLocale language = *item.utterance.language;
        const std::optional<SpeechVoice> voice =
            chooseVoice(m_voices, language,
                        item.utterance.voice.isEmpty() ? m_preferred.value(language.language())
                                                       : item.utterance.voice);
        if (!voice) {
            // Never in another language's voice: that would teach the wrong sounds.
            tell(item, QStringLiteral("voice:") + QLocale::languageToCode(language.language()),
                 tr("No voice for %1 is installed")
                     .arg(QLocale::languageToString(language.language())));
            continue;
        }
        // Set before say(), as spoken() ignores a finish that comes while nothing is marked as
        // being said.
        m_speaking = true;
        m_speakingFor = item.requester;
        m_engine->say(item.utterance.text, *voice);
    }
}

void Speaker::spoken() {
    if (!m_speaking)
        return;
    m_speaking = false;
    m_speakingFor = nullptr;
    pump();
}

void Speaker::tell(const Queued& item, const QString& key, const QString& message) {
    // For the key "voice:fr", the first French text reports with first true; later automatic ones
    // stay silent, and those asked for report with first false.
    const bool first = !m_told.contains(key);
    m_told.insert(key);
    if (first || item.utterance.asked)
        emit problem(item.requester, message, first);
}
