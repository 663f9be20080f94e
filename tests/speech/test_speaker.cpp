// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/speaker.h"
#include "tests/speech/scriptedspeechengine.h"

#include <QSignalSpy>
#include <QTest>

namespace {

Utterance english(const QString& text, bool asked = false) {
    return {text, QLocale(QLocale::English), QStringLiteral("English"), QString(), asked};
}
Utterance german(const QString& text, bool asked = false) {
    return {text, QLocale(QLocale::German), QStringLiteral("German"), QString(), asked};
}
Utterance japanese(const QString& text, bool asked = false) {
    return {text, QLocale(QLocale::Japanese), QStringLiteral("Japanese"), QString(), asked};
}

// The problems told, as "first: message" or "again: message".
QStringList problems(const QSignalSpy& spy) {
    QStringList told;
    for (const QList<QVariant>& signal : spy) {
        told << (signal.at(2).toBool() ? QStringLiteral("first: ") : QStringLiteral("again: ")) +
                    signal.at(1).toString();
    }
    return told;
}

} // namespace

class TestSpeaker : public QObject {
    Q_OBJECT

private slots:
    void readsInTurnNeverOverItself();
    void newCardStopsAndForgetsWhatWaits();
    void readsAfterWhatIsBeingRead();
    void stopsOnlyItsRequester();
    void engineMadeOnlyWhenFirstNeeded();
    void waitsForTheEngineToStart();
    void engineProblems_data();
    void engineProblems();
    void languageWithoutAVoiceIsToldOnceAndNotRead();
    void faceOfUnknownLanguage();
    void chosenVoices();
    void emptyTextIsSkipped();
};

void TestSpeaker::readsInTurnNeverOverItself() {
    ScriptedSpeechEngines engines;
    Speaker speaker(engines.factory());
    speaker.sayNow(this, {english("the dog"), german("der Hund")});
    QVERIFY(engines.engine);
    QCOMPARE(engines.engine->said, QStringList{"English (America): the dog"});
    QVERIFY(speaker.isSpeaking());
    engines.engine->finishSaying();
    QCOMPARE(engines.engine->said, QStringList({"English (America): the dog", "German: der Hund"}));
    engines.engine->finishSaying();
    QVERIFY(!speaker.isSpeaking());
    QVERIFY(!engines.engine->talkedOver);
}

void TestSpeaker::newCardStopsAndForgetsWhatWaits() {
    ScriptedSpeechEngines engines;
    Speaker speaker(engines.factory());
    speaker.sayNow(this, {english("card 1"), german("Karte 1")});
    speaker.sayNow(this, {english("card 2")});
    QCOMPARE(engines.engine->stops, 1);
    QCOMPARE(engines.engine->said,
             QStringList({"English (America): card 1", "English (America): card 2"}));
    QVERIFY(!engines.engine->talkedOver);
    // What waited behind card 1 is gone with it.
    engines.engine->finishSaying();
    QCOMPARE(engines.engine->said.size(), 2);

    speaker.stop();
    QCOMPARE(engines.engine->stops, 1); // nothing was being read
    speaker.sayNow(this, {english("card 3")});
    speaker.stop();
    QCOMPARE(engines.engine->stops, 2);
    QVERIFY(!speaker.isSpeaking());
}

void TestSpeaker::readsAfterWhatIsBeingRead() {
    ScriptedSpeechEngines engines;
    Speaker speaker(engines.factory());
    speaker.sayNow(this, {english("question")});
    // The answer appears while the question is read: it waits its turn.
    speaker.sayAfter(this, german("Antwort"));
    QCOMPARE(engines.engine->said, QStringList{"English (America): question"});
    engines.engine->finishSaying();
    QCOMPARE(engines.engine->said, QStringList({"English (America): question", "German: Antwort"}));
    // Appearing after all is read, it is read at once.
    engines.engine->finishSaying();
    speaker.sayAfter(this, german("noch eine"));
    QCOMPARE(engines.engine->said.last(), QStringLiteral("German: noch eine"));
    QVERIFY(!engines.engine->talkedOver);
}

void TestSpeaker::stopsOnlyItsRequester() {
    ScriptedSpeechEngines engines;
    Speaker speaker(engines.factory());
    QObject viewer;
    QObject review;
    speaker.sayNow(&viewer, {english("viewer's card")});
    speaker.sayAfter(&review, german("review's card"));
    speaker.stop(&review); // the review window closes
    QCOMPARE(engines.engine->stops, 0);
    QVERIFY(speaker.isSpeaking());
    engines.engine->finishSaying();
    QCOMPARE(engines.engine->said.size(), 1); // the review's text went with its window
    speaker.sayNow(&viewer, {english("again")});
    speaker.stop(&viewer);
    QCOMPARE(engines.engine->stops, 1);
}

void TestSpeaker::engineMadeOnlyWhenFirstNeeded() {
    ScriptedSpeechEngines engines;
    Speaker speaker(engines.factory());
    speaker.stop();
    speaker.setPreferredVoice(QLocale::German, QStringLiteral("German"));
    QCOMPARE(engines.made, 0);
    QVERIFY(!speaker.engineStarted());
    speaker.sayNow(this, {english("one")});
    speaker.sayNow(this, {english("two")});
    speaker.startEngine();
    QCOMPARE(engines.made, 1);
}

void TestSpeaker::waitsForTheEngineToStart() {
    ScriptedSpeechEngines engines;
    engines.setUp = [](ScriptedSpeechEngine& engine) {
        engine.answersAtOnce = false;
    };
    Speaker speaker(engines.factory());
    QSignalSpy ready(&speaker, &Speaker::engineReady);
    speaker.sayNow(this, {english("first card")});
    // A second card before the engine answered: only it is read.
    speaker.sayNow(this, {english("second card"), german("zweite Karte")});
    QVERIFY(engines.engine->said.isEmpty());
    engines.engine->answerStart();
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), true);
    QCOMPARE(engines.engine->said, QStringList{"English (America): second card"});
    QCOMPARE(speaker.voices().size(), 3);
}

void TestSpeaker::engineProblems_data() {
    QTest::addColumn<bool>("noEngine");
    QTest::addColumn<bool>("noVoices");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("saying");

    QTest::newRow("none could be made") << true << false << 0 << "no speech engine is installed";
    QTest::newRow("none installed") << false << false << int(SpeechFailure::NoEngine)
                                    << "sudo apt-get install speech-dispatcher-espeak-ng";
    QTest::newRow("speech-dispatcher not running")
        << false << false << int(SpeechFailure::NotRunning) << "spd-say hello";
    QTest::newRow("no voices") << false << true << 0 << "has no voices";
}

// Told once to the window that asked; again only when the user asks again, never when
// cards are read automatically.
void TestSpeaker::engineProblems() {
    QFETCH(bool, noEngine);
    QFETCH(bool, noVoices);
    QFETCH(int, failure);
    QFETCH(QString, saying);
    ScriptedSpeechEngines engines;
    engines.noEngine = noEngine;
    engines.setUp = [&](ScriptedSpeechEngine& engine) {
        if (noVoices)
            engine.voices = QList<SpeechVoice>{};
        else
            engine.voices.reset();
        engine.failure = SpeechFailure(failure);
    };
    Speaker speaker(engines.factory());
    QSignalSpy told(&speaker, &Speaker::problem);
    QSignalSpy ready(&speaker, &Speaker::engineReady);
    speaker.sayNow(this, {english("one"), german("eins")});
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.at(0).at(0).value<QObject*>(), this);
    QVERIFY2(told.at(0).at(1).toString().contains(saying), qPrintable(problems(told).join('\n')));
    QCOMPARE(told.at(0).at(2).toBool(), true);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), false);

    speaker.sayNow(this, {english("read automatically")});
    QCOMPARE(told.size(), 1);
    speaker.sayNow(this, {english("asked for", true)});
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.at(1).at(2).toBool(), false);
    QCOMPARE(engines.made, 1); // not made again at every card
    QVERIFY(!speaker.isSpeaking());
    if (engines.engine)
        QVERIFY(engines.engine->said.isEmpty());
}

void TestSpeaker::languageWithoutAVoiceIsToldOnceAndNotRead() {
    ScriptedSpeechEngines engines;
    Speaker speaker(engines.factory());
    QSignalSpy told(&speaker, &Speaker::problem);
    speaker.sayNow(this, {japanese(QString::fromUtf8("犬")), english("dog")});
    QCOMPARE(problems(told), QStringList{"first: No voice for Japanese is installed"});
    // The next text is read; the Japanese one in no voice at all.
    QCOMPARE(engines.engine->said, QStringList{"English (America): dog"});
    engines.engine->finishSaying();
    speaker.sayNow(this, {japanese(QString::fromUtf8("猫"))});
    QCOMPARE(told.size(), 1);
    speaker.sayNow(this, {japanese(QString::fromUtf8("猫"), true)});
    QCOMPARE(problems(told).last(), QStringLiteral("again: No voice for Japanese is installed"));
    QCOMPARE(engines.engine->said.size(), 1);
}

void TestSpeaker::faceOfUnknownLanguage() {
    ScriptedSpeechEngines engines;
    Speaker speaker(engines.factory());
    QSignalSpy told(&speaker, &Speaker::problem);
    speaker.sayNow(
        this, {{QStringLiteral("Wort"), std::nullopt, QStringLiteral("Front"), QString(), false}});
    QCOMPARE(told.size(), 1);
    QVERIFY(told.at(0).at(1).toString().contains(QStringLiteral("Front face")));
    QVERIFY(engines.engine->said.isEmpty());
}

void TestSpeaker::chosenVoices() {
    ScriptedSpeechEngines engines;
    engines.setUp = [](ScriptedSpeechEngine& engine) {
        engine.voices->append({QStringLiteral("German+Klaus"), QLocale(QStringLiteral("de_DE"))});
    };
    Speaker speaker(engines.factory());
    speaker.setPreferredVoice(QLocale::German, QStringLiteral("German+Klaus"));
    speaker.sayNow(this, {german("eins")});
    QCOMPARE(engines.engine->said.last(), QStringLiteral("German+Klaus: eins"));
    // A Test button's own voice, before it is kept.
    Utterance test = german("zwei", true);
    test.voice = QStringLiteral("German");
    speaker.sayNow(this, {test});
    QCOMPARE(engines.engine->said.last(), QStringLiteral("German: zwei"));
    speaker.setPreferredVoice(QLocale::German, QString());
    QCOMPARE(speaker.preferredVoice(QLocale::German), QString());
    speaker.sayNow(this, {german("drei")});
    QCOMPARE(engines.engine->said.last(), QStringLiteral("German: drei"));
}

void TestSpeaker::emptyTextIsSkipped() {
    ScriptedSpeechEngines engines;
    Speaker speaker(engines.factory());
    speaker.sayNow(this, {english("   "), german("Hund")});
    QCOMPARE(engines.engine->said, QStringList{"German: Hund"});
}

QTEST_GUILESS_MAIN(TestSpeaker)
#include "test_speaker.moc"
