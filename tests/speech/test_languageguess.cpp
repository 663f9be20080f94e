// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/languageguess.h"

#include <QTest>

class TestLanguageGuess : public QObject {
    Q_OBJECT

private slots:
    void titles_data();
    void titles();
    void vocabularyFileLanguages_data();
    void vocabularyFileLanguages();
    void everyOfferedLanguageIsFoundByItsNames();
};

// The expected language as "language_TERRITORY" or the language alone; empty for none.
void TestLanguageGuess::titles_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("territoryMatters");

    // The names in English, in the program's other languages and in the language itself.
    QTest::newRow("English") << "English"
                             << "en" << false;
    QTest::newRow("German") << "German"
                            << "de" << false;
    QTest::newRow("Deutsch") << "Deutsch"
                             << "de" << false;
    QTest::newRow("Español") << QString::fromUtf8("Español") << "es" << false;
    QTest::newRow("Français") << QString::fromUtf8("Français") << "fr" << false;
    QTest::newRow("Englisch, in German") << "Englisch"
                                         << "en" << false;
    QTest::newRow("Anglais, in French") << "Anglais"
                                        << "en" << false;
    QTest::newRow("Alemán, in Spanish") << QString::fromUtf8("Alemán") << "de" << false;
    QTest::newRow("Japanese") << "Japanese"
                              << "ja" << false;
    QTest::newRow("Japanese in Japanese") << QString::fromUtf8("日本語") << "ja" << false;
    QTest::newRow("Russian in Russian") << QString::fromUtf8("Русский") << "ru" << false;
    QTest::newRow("Greek in Greek") << QString::fromUtf8("Ελληνικά") << "el" << false;
    // As typed: case, blanks and missing accents do not matter.
    QTest::newRow("lower case") << "german"
                                << "de" << false;
    QTest::newRow("blanks around") << "  DEUTSCH  "
                                   << "de" << false;
    QTest::newRow("no accent") << "Espanol"
                               << "es" << false;
    QTest::newRow("no cedilla") << "francais"
                                << "fr" << false;
    // Locale codes as vocabulary files carry them, with the territory kept.
    QTest::newRow("code") << "de"
                          << "de_DE" << true;
    QTest::newRow("code with territory") << "en_GB"
                                         << "en_GB" << true;
    QTest::newRow("code with a dash") << "pt-BR"
                                      << "pt_BR" << true;
    QTest::newRow("code with a script variant") << "sr@latin"
                                                << "sr" << false;
    QTest::newRow("Low German's code") << "nds"
                                       << "nds" << false;
    QTest::newRow("code of a territory that is not the language's") << "de_XX"
                                                                    << "de_DE" << true;
    // A name among other words.
    QTest::newRow("name and words") << "German nouns"
                                    << "de" << false;
    QTest::newRow("name in brackets")
        << QString::fromUtf8("Vocabulario (Español)") << "es" << false;
    QTest::newRow("two-word name") << "Low German"
                                   << "nds" << false;
    QTest::newRow("two-word name in its own language") << "Bahasa Indonesia"
                                                       << "id" << false;
    QTest::newRow("Nynorsk, not Bokmål") << "Norwegian Nynorsk"
                                         << "nn" << false;
    QTest::newRow("Norwegian") << "Norwegian"
                               << "nb" << false;
    // Nothing to go by, or two languages: the user chooses.
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("blanks") << "   "
                            << "" << false;
    QTest::newRow("no language") << "Front"
                                 << "" << false;
    QTest::newRow("answer") << "Answer"
                            << "" << false;
    QTest::newRow("two languages") << "English-German"
                                   << "" << false;
    QTest::newRow("two languages in words") << "German and French"
                                            << "" << false;
    QTest::newRow("not a code") << "xx"
                                << "" << false;
    QTest::newRow("a short word that is a code of three letters") << "the"
                                                                  << "" << false;
    QTest::newRow("code in capitals is a word") << "DE_de"
                                                << "" << false;
}

void TestLanguageGuess::titles() {
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QFETCH(bool, territoryMatters);
    const std::optional<QLocale> guessed = languageFromTitle(title);
    if (expected.isEmpty()) {
        QVERIFY2(!guessed, qPrintable(guessed ? guessed->name() : QString()));
        return;
    }
    QVERIFY(guessed);
    const QLocale wanted(expected);
    QCOMPARE(QLocale::languageToString(guessed->language()),
             QLocale::languageToString(wanted.language()));
    if (territoryMatters)
        QCOMPARE(guessed->territory(), wanted.territory());
}

// The languages of the KDE word lists: a set read from one has the language's English
// name, or the name its file gives, which is often the language's own.
void TestLanguageGuess::vocabularyFileLanguages_data() {
    QTest::addColumn<QString>("code");
    for (const char* code :
         {"bg", "ca",    "cs", "da", "de", "el", "en",  "en_GB", "es", "et", "fi",
          "fr", "ga",    "gl", "hu", "it", "nb", "nds", "nl",    "nn", "pa", "pl",
          "pt", "pt_BR", "ro", "ru", "sk", "sl", "sr",  "sv",    "tg", "tr", "uk"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestLanguageGuess::vocabularyFileLanguages() {
    QFETCH(QString, code);
    const QLocale::Language language = QLocale(code).language();
    for (const QString& title :
         {code, QLocale::languageToString(language), QLocale(code).nativeLanguageName()}) {
        const std::optional<QLocale> guessed = languageFromTitle(title);
        QVERIFY2(guessed, qPrintable(title));
        QCOMPARE(QLocale::languageToString(guessed->language()),
                 QLocale::languageToString(language));
    }
}

// The Languages dialog offers these; each must come back from its own names, or a set
// titled with one would be read in another language.
void TestLanguageGuess::everyOfferedLanguageIsFoundByItsNames() {
    const QList<QLocale::Language> offered = speakableLanguages();
    QVERIFY(offered.contains(QLocale::English));
    QVERIFY(offered.contains(QLocale::Japanese));
    for (QLocale::Language language : offered) {
        const std::optional<QLocale> guessed =
            languageFromTitle(QLocale::languageToString(language));
        QVERIFY2(guessed && guessed->language() == language,
                 qPrintable(QLocale::languageToString(language)));
    }
    QCOMPARE(languageDisplayName(QLocale::German), QStringLiteral("German (Deutsch)"));
    QCOMPARE(languageDisplayName(QLocale::English), QStringLiteral("English"));
}

QTEST_GUILESS_MAIN(TestLanguageGuess)
#include "test_languageguess.moc"
