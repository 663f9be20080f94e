// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/qtspeechengine.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestQtSpeechEngine : public QObject {
    Q_OBJECT

private slots:
    void noEngineInstalled();
};

// Where Qt finds no text-to-speech plugin the engine says so, in its own time, and the
// program's thread never waits for it; saying and stopping then do nothing.
void TestQtSpeechEngine::noEngineInstalled() {
    QTemporaryDir noPlugins;
    QVERIFY(noPlugins.isValid());
    QCoreApplication::setLibraryPaths({noPlugins.path()});
    QElapsedTimer clock;
    clock.start();
    auto engine = makeQtSpeechEngine();
    QSignalSpy failed(engine.get(), &SpeechEngine::failed);
    QSignalSpy started(engine.get(), &SpeechEngine::started);
    engine->start();
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.at(0).at(0).value<SpeechFailure>(), SpeechFailure::NoEngine);
    QVERIFY(started.isEmpty());
    QSignalSpy finished(engine.get(), &SpeechEngine::finished);
    engine->say(QStringLiteral("nothing"), {QStringLiteral("none"), QLocale(QLocale::English)});
    engine->stop();
    QTest::qWait(50);
    QVERIFY(finished.isEmpty());
    engine.reset(); // ends its thread
}

QTEST_GUILESS_MAIN(TestQtSpeechEngine)
#include "test_qtspeechengine.moc"
