// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/qtspeechengine.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>

namespace {

// How long the program waits at its end for an engine that does not answer.
constexpr int StopWaitMs = 2000;

QStringList enginesInTurn() {
    QStringList engines = QTextToSpeech::availableEngines();
    // speech-dispatcher speaks most languages; the others are tried after it.
    if (engines.removeAll(QStringLiteral("speechd")) > 0)
        engines.prepend(QStringLiteral("speechd"));
    return engines;
}

} // namespace

// The part that lives in the engine's thread. It answers through the front, on the
// program's own thread, for as long as the front is there.
class QtSpeechWorker : public QObject {
public:
    explicit QtSpeechWorker(QtSpeechEngine* front)
        : m_front(front) {}

    void start() {
        const QStringList engines = enginesInTurn();
        QString detail;
        for (const QString& name : engines) {
            auto* speech = new QTextToSpeech(name, this);
            if (speech->state() == QTextToSpeech::Error) {
                detail = speech->errorString();
                delete speech;
                continue;
            }
            QList<SpeechVoice> voices;
            for (const QLocale& locale : speech->availableLocales()) {
                speech->setLocale(locale);
                for (const QVoice& voice : speech->availableVoices()) {
                    if (m_voices.contains(voice.name()))
                        continue;
                    m_voices.insert(voice.name(), voice);
                    voices << SpeechVoice{voice.name(), voice.locale()};
                }
            }
            if (voices.isEmpty() && name != engines.last()) {
                delete speech;
                continue;
            }
            m_speech = speech;
            connect(m_speech, &QTextToSpeech::stateChanged, this,
                    [this](QTextToSpeech::State state) { stateChanged(state); });
            answer([voices](QtSpeechEngine& front) { emit front.started(voices); });
            return;
        }
        const SpeechFailure failure =
            engines.isEmpty() ? SpeechFailure::NoEngine : SpeechFailure::NotRunning;
        answer([failure, detail](QtSpeechEngine& front) { emit front.failed(failure, detail); });
    }

    void say(int sequence, const QString& text, const SpeechVoice& voice) {
        if (!m_speech)
            return;
        const QVoice chosen = m_voices.value(voice.name);
        if (m_speech->locale() != chosen.locale())
            m_speech->setLocale(chosen.locale());
        m_speech->setVoice(chosen);
        m_sequence = sequence;
        m_begun = false;
        m_speech->say(text);
    }

    void stop() {
        m_sequence = 0;
        if (m_speech)
            m_speech->stop();
    }

private:
    void stateChanged(QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking) {
            m_begun = true;
            return;
        }
        // The end of a text stopped before is not the end of the one said after it.
        if (!m_begun || m_sequence == 0)
            return;
        if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error) {
            const int sequence = std::exchange(m_sequence, 0);
            answer([sequence](QtSpeechEngine& front) { front.workerFinished(sequence); });
        }
    }

    template <typename Answer> void answer(Answer&& toFront) {
        QPointer<QtSpeechEngine> front = m_front;
        // Run on the front's thread, where the pointer is checked.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [front, toFront]() {
                if (front)
                    toFront(*front);
            },
            Qt::QueuedConnection);
    }

    QPointer<QtSpeechEngine> m_front;
    QTextToSpeech* m_speech = nullptr;
    QHash<QString, QVoice> m_voices;
    int m_sequence = 0;
    bool m_begun = false;
};

QtSpeechEngine::QtSpeechEngine(QObject* parent)
    : SpeechEngine(parent)
    , m_thread(new QThread)
    , m_worker(new QtSpeechWorker(this)) {
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

QtSpeechEngine::~QtSpeechEngine() {
    QtSpeechWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker]() { worker->stop(); });
    m_thread->quit();
    if (m_thread->wait(StopWaitMs)) {
        delete m_thread;
        return;
    }
    // An engine that does not answer (a speech server that hangs) keeps its thread: it
    // ends with the program, which does not wait for it.
    m_thread->setParent(nullptr);
}

void QtSpeechEngine::start() {
    QtSpeechWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker]() { worker->start(); });
}

void QtSpeechEngine::say(const QString& text, const SpeechVoice& voice) {
    const int sequence = ++m_sequence > 0 ? m_sequence : (m_sequence = 1);
    QtSpeechWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, sequence, text, voice]() { worker->say(sequence, text, voice); });
}

void QtSpeechEngine::stop() {
    QtSpeechWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker]() { worker->stop(); });
}

void QtSpeechEngine::workerFinished(int sequence) {
    if (sequence == m_sequence)
        emit finished();
}

std::unique_ptr<SpeechEngine> makeQtSpeechEngine() {
    return std::make_unique<QtSpeechEngine>();
}
