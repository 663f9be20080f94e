// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/voicechoice.h"

#include <QTest>

#include <algorithm>

namespace {

// "name=locale" items, as an engine lists them.
QList<SpeechVoice> voiceList(const QStringList& items) {
    QList<SpeechVoice> voices;
    for (const QString& item : items) {
        // Splits at the last "=", so a name may contain one itself: "German+Klaus=de_DE" gives the
        // name "German+Klaus" and the locale de_DE.
        const qsizetype at = item.lastIndexOf(QLatin1Char('='));
        voices << SpeechVoice{item.left(at), QLocale(item.mid(at + 1))};
    }
    return voices;
}

// What espeak-ng lists through speech-dispatcher, in its order: odd variants first.
const QStringList Espeak = {"English (Caribbean)=en_US",
                            "English (Caribbean)+Adam=en_US",
                            "English (America)=en_US",
                            "English (America, New York City)=en_US",
                            "English (Scotland)=en_GB",
                            "English (Great Britain)=en_GB",
                            "German+Klaus=de_DE",
                            "German=de_DE",
                            "French (Belgium)=fr_BE",
                            "French (France)=fr_FR",
                            "Spanish (Latin America)=es_419",
                            "Spanish (Spain)=es_ES"};

} // namespace

// Tests how a voice is picked from plain lists, so no engine is needed. choice() runs once for
// each row of choice_data(); the other test checks the order of the voices within a language.
class TestVoiceChoice : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void voicesOfALanguageAloneBestFirst();
};

// A row holds the voices on offer, the locale wanted, the name the user chose (empty for no
// choice) and the name that should come out.
void TestVoiceChoice::choice_data() {
    // The column names have to match the variables that QFETCH declares in choice().
    QTest::addColumn<QStringList>("voices");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("expected"); // empty: none

    // QLocale("en") means English of the United States, so the en_US voices come before the en_GB
    // ones. Among them the plain name wins over "English (Caribbean)", although that is listed
    // first.
    QTest::newRow("English: the plain American voice, not the first listed") << Espeak << "en"
                                                                             << ""
                                                                             << "English (America)";
    // Both en_GB voices fit the territory. The expected one has the shorter name, 18 characters
    // against 23.
    QTest::newRow("British English") << Espeak << "en_GB"
                                     << ""
                                     << "English (Scotland)";
    QTest::newRow("German: the plain voice before its variant") << Espeak << "de"
                                                                << ""
                                                                << "German";
    QTest::newRow("French of France before Belgium's") << Espeak << "fr"
                                                       << ""
                                                       << "French (France)";
    QTest::newRow("Spanish of Spain") << Espeak << "es"
                                      << ""
                                      << "Spanish (Spain)";
    // The territory is given here, so the es_419 voice wins; the row above, with plain "es",
    // expects the voice of Spain.
    QTest::newRow("Latin American Spanish asked for") << Espeak << "es_419"
                                                      << ""
                                                      << "Spanish (Latin America)";
    // No voice is de_AT, so the language decides alone and the two de_DE voices compete as they do
    // for "de".
    QTest::newRow("Austrian German: Germany's voice, same language") << Espeak << "de_AT"
                                                                     << ""
                                                                     << "German";
    // Guards against falling back on the first voice listed when it speaks another language.
    QTest::newRow("another language listed first")
        << QStringList{"German=de_DE", "English (America)=en_US"} << "en"
        << ""
        << "English (America)";
    QTest::newRow("no voice for Japanese: none, never another language's") << Espeak << "ja"
                                                                           << ""
                                                                           << "";
    // An empty list has to give no voice rather than fail.
    QTest::newRow("no voices at all") << QStringList{} << "de"
                                      << ""
                                      << "";
    // None of these names tells a language or region and all are en_US. Of the four with three
    // letters, "awb" comes first in the alphabet.
    QTest::newRow("Flite's English voices, by name")
        << QStringList{"slt=en_US", "rms=en_US", "kal16=en_US", "kal=en_US", "awb=en_US"} << "en"
        << ""
        << "awb";
    QTest::newRow("the user's voice") << Espeak << "de"
                                      << "German+Klaus"
                                      << "German+Klaus";
    // The user's choice outranks the territory: "en" means en_US, yet the en_GB voice asked for by
    // name is taken.
    QTest::newRow("the user's voice of another territory") << Espeak << "en"
                                                           << "English (Scotland)"
                                                           << "English (Scotland)";
    // The choice holds within the wanted language alone. A French voice kept from elsewhere must
    // not read German text, so the usual pick applies.
    QTest::newRow("a preferred voice of another language is not taken") << Espeak << "de"
                                                                        << "French (France)"
                                                                        << "German";
    // "German+Anna" is not in the list, so the name is passed over without an error.
    QTest::newRow("a preferred voice no longer installed") << Espeak << "de"
                                                           << "German+Anna"
                                                           << "German";
}

void TestVoiceChoice::choice() {
    QFETCH(QStringList, voices);
    QFETCH(QString, wanted);
    QFETCH(QString, preferred);
    QFETCH(QString, expected);
    // The engine's order does not matter: the same voice whichever way it lists them.
    QStringList reversed = voices;
    std::reverse(reversed.begin(), reversed.end());
    for (const QStringList& listed : {voices, reversed}) {
        const std::optional<SpeechVoice> chosen =
            chooseVoice(voiceList(listed), QLocale(wanted), preferred);
        // An empty name stands for no voice, which is how the rows with an empty expected column
        // are met.
        QCOMPARE(chosen ? chosen->name : QString(), expected);
        // Checks the language apart from the name, as a voice of the wrong language would be worse
        // than none.
        if (chosen)
            QCOMPARE(chosen->locale.language(), QLocale(wanted).language());
    }
}

void TestVoiceChoice::voicesOfALanguageAloneBestFirst() {
    QStringList names;
    for (const SpeechVoice& voice : voicesOfLanguage(voiceList(Espeak), QLocale("en")))
        names << voice.name;
    // The two territories stay apart, en_US first. Within each, the expected order runs from the
    // shortest name to the longest: 17, 19, 24 and 32 characters, then 18 and 23.
    QCOMPARE(names, QStringList({"English (America)", "English (Caribbean)",
                                 "English (Caribbean)+Adam", "English (America, New York City)",
                                 "English (Scotland)", "English (Great Britain)"}));
    // The C locale stands for no language, so no voice belongs to it.
    QVERIFY(voicesOfLanguage(voiceList(Espeak), QLocale(QLocale::C)).isEmpty());
}

// Voices are plain data here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestVoiceChoice)
#include "test_voicechoice.moc"
