// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/importedcards.h"

#include <QTest>

// A record beyond the set's MaxCards cards is only counted, through a quicker test than
// the cut a kept card goes through: both must agree on whether it is a card at all, or
// the import notice would count cards the set would never show.
class TestImportedCards : public QObject {
    Q_OBJECT
private slots:
    void recordsBeyondTheSetCountAsTheyWouldBeKept_data();
    void recordsBeyondTheSetCountAsTheyWouldBeKept();
};

namespace {

// Whether a record kept as the first card of a file becomes a card.
bool keptAsACard(const QString& front, const QString& back) {
    ImportedCards cards(ImportUnit::Line);
    cards.add(front, back);
    CardSet set;
    return cards.putInto(set).ok;
}

// The notice after MaxCards plain cards, the record and one more plain card.
QString noticeWithRecordBeyondTheSet(const QString& front, const QString& back) {
    ImportedCards cards(ImportUnit::Line);
    for (int i = 0; i < MaxCards; ++i)
        cards.add(QStringLiteral("front"), QStringLiteral("back"));
    cards.add(front, back);
    cards.add(QStringLiteral("front"), QStringLiteral("back"));
    CardSet set;
    return cards.putInto(set).notice;
}

QString cardsKeptNotice(int cards) {
    return QStringLiteral("Kept the first %1 of the %2 cards: a set holds at most %1.")
        .arg(MaxCards)
        .arg(cards);
}

} // namespace

void TestImportedCards::recordsBeyondTheSetCountAsTheyWouldBeKept_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<bool>("isCard");

    const QString combining = QStringLiteral("a") + QString(CardTextLength + 20, QChar(0x0301));
    QTest::newRow("plain") << "dog"
                           << "Hund" << true;
    QTest::newRow("front only") << "dog"
                                << "" << true;
    QTest::newRow("back only") << ""
                               << "Hund" << true;
    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("blanks and line breaks") << " \t "
                                            << "\r\n\u2028" << false;
    QTest::newRow("no-break space is text") << "\u00a0"
                                            << "" << true;
    QTest::newRow("long blanks, then a word") << QString(300, QLatin1Char(' ')) + "dog"
                                              << "" << true;
    QTest::newRow("one letter longer than a card, alone") << combining << "" << false;
    QTest::newRow("one letter longer than a card, then a word")
        << combining + QStringLiteral(" dog") << "" << false;
    QTest::newRow("a long text") << QString(CardTextLength * 2, QLatin1Char('x')) << "" << true;
    QTest::newRow("a lone half of a surrogate pair") << QString(QChar(0xD800)) << "" << true;
    QTest::newRow("emoji") << "\U0001F436"
                           << "" << true;
}

void TestImportedCards::recordsBeyondTheSetCountAsTheyWouldBeKept() {
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(bool, isCard);
    QCOMPARE(keptAsACard(front, back), isCard);
    const QString expected =
        isCard ? cardsKeptNotice(MaxCards + 2)
               : cardsKeptNotice(MaxCards + 1) +
                     QStringLiteral("\n1 line held no card text and was skipped.");
    QCOMPARE(noticeWithRecordBeyondTheSet(front, back), expected);
}

QTEST_GUILESS_MAIN(TestImportedCards)
#include "test_importedcards.moc"
