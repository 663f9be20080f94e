// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sampleset.h"

#include <QStringList>

#include <random>

namespace {

QStringList wordsOf(SampleAlphabet alphabet) {
    QStringList words =
        QString::fromUtf8("der Hund läuft über die Straße und bellt la niña come una crème "
                          "brûlée à Noël devant la façade mañana el señor œuvre naïve "
                          "Größe Bäcker déjà vu €uro coût")
            .split(QLatin1Char(' '));
    if (alphabet == SampleAlphabet::BeyondWindows1252)
        words << QString::fromUtf8("καλημέρα κόσμε λέξη θάλασσα привет мир слово книга")
                     .split(QLatin1Char(' '));
    return words;
}

// Words drawn from the list by a fixed sequence that is different for every text, joined
// by spaces and cut to exactly CardTextLength characters with no space at the end.
QString sampleText(const QStringList& words, unsigned seed) {
    std::minstd_rand draws(seed);
    QString text;
    while (text.size() < CardTextLength) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += words.at(static_cast<qsizetype>(draws() % static_cast<unsigned>(words.size())));
    }
    text.truncate(CardTextLength);
    if (text.endsWith(QLatin1Char(' ')))
        text.back() = QLatin1Char('s');
    return text;
}

} // namespace

CardSet sampleCardSet(SampleAlphabet alphabet) {
    const QStringList words = wordsOf(alphabet);
    CardSet set;
    set.header().setFront(QStringLiteral("Deutsch"));
    set.header().setBack(QStringLiteral("English"));
    for (int card = 1; card <= MaxCards; ++card) {
        set[card].setFront(sampleText(words, 2u * card));
        set[card].setBack(sampleText(words, 2u * card + 1));
    }
    set.setCount(MaxCards);
    return set;
}
