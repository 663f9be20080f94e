// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "viewer/viewertexts.h"

#include <QTest>

// Checks the text rules behind the viewer's labels on the plain functions, without a window. The
// viewer window tests repeat some of the same limits on real widgets, so a changed rule needs both
// files changed.
class TestViewerTexts : public QObject {
    Q_OBJECT
private slots:
    void lineFeedsByLength_data();
    void lineFeedsByLength();
    void faceOrderText_data();
    void faceOrderText();
    void cardOrderLabels_data();
    void cardOrderLabels();
    void spokenCard_data();
    void spokenCard();
};

// Up to 30 characters get three line feeds, up to 60 two, up to 90 one and longer texts none. The
// rows stand on both sides of each limit.
void TestViewerTexts::lineFeedsByLength_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lineFeeds");

    QTest::newRow("empty") << QString() << 3;
    QTest::newRow("1") << QStringLiteral("a") << 3;
    QTest::newRow("30") << QString(30, QLatin1Char('x')) << 3;
    QTest::newRow("31") << QString(31, QLatin1Char('x')) << 2;
    QTest::newRow("60") << QString(60, QLatin1Char('x')) << 2;
    QTest::newRow("61") << QString(61, QLatin1Char('x')) << 1;
    QTest::newRow("90") << QString(90, QLatin1Char('x')) << 1;
    QTest::newRow("91") << QString(91, QLatin1Char('x')) << 0;
    QTest::newRow("128") << QString(128, QLatin1Char('x')) << 0;
    // Two spaces and 29 letters make 31, one past the limit, so two line feeds are due. Without
    // the spaces it would be 29 and three.
    QTest::newRow("leading spaces count")
        << QStringLiteral("  ") + QString(29, QLatin1Char('x')) << 2;
    // Thirty letters beyond the basic plane are 60 UTF-16 units but 30 characters.
    QString wide;
    // Each letter takes two UTF-16 units, so size() reaches 60. A count by size() would give two
    // line feeds instead of the three expected.
    for (int i = 0; i < 30; ++i)
        wide += QString::fromUcs4(U"\U0001D400", 1);
    QTest::newRow("30 letters beyond the basic plane") << wide << 3;
}

void TestViewerTexts::lineFeedsByLength() {
    QFETCH(QString, text);
    QFETCH(int, lineFeeds);
    QCOMPARE(cardDisplayText(text), QString(lineFeeds, QLatin1Char('\n')) + text);
}

void TestViewerTexts::faceOrderText_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("frontFirst");
    QTest::addColumn<QString>("backFirst");

    QTest::newRow("two titles") << "English"
                                << "German"
                                << "English first, then German"
                                << "German first, then English";
    // Only the right end of the result is trimmed, so an empty back title leaves no space after
    // "then" but does leave one before "first".
    QTest::newRow("back title empty") << "English"
                                      << ""
                                      << "English first, then"
                                      << " first, then English";
    QTest::newRow("both empty") << ""
                                << ""
                                << " first, then"
                                << " first, then";
    // Three spaces follow "then": one belongs to the phrase and two to the title, which is used
    // untrimmed.
    QTest::newRow("leading spaces stay") << "  Latin"
                                         << "Greek"
                                         << "  Latin first, then Greek"
                                         << "Greek first, then   Latin";
}

void TestViewerTexts::faceOrderText() {
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QString, frontFirst);
    QFETCH(QString, backFirst);

    CardSet cards;
    cards.header().setFront(front);
    cards.header().setBack(back);
    // The leading :: is needed because, inside this class, the bare name finds the test slot and
    // not the function under test.
    QCOMPARE(::faceOrderText(cards, true), frontFirst);
    QCOMPARE(::faceOrderText(cards, false), backFirst);
}

void TestViewerTexts::cardOrderLabels_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("label");
    QTest::newRow("1") << 1 << "Sequential Forward";
    QTest::newRow("2") << 2 << "Sequential Backward";
    QTest::newRow("3") << 3 << "Random, Repeating";
    QTest::newRow("4") << 4 << "Random, Non-repeating";
}

void TestViewerTexts::cardOrderLabels() {
    QFETCH(int, order);
    QFETCH(QString, label);
    QCOMPARE(cardOrderLabelText(static_cast<CardOrder>(order)), label);
}

void TestViewerTexts::spokenCard_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a card") << "English"
                            << "the dog"
                            << "English face: the dog";
    // An empty text is spoken as "blank", so that a listener can tell an empty face from a missing
    // announcement.
    QTest::newRow("an empty face") << "German"
                                   << ""
                                   << "German face: blank";
    // Taken as it is, not as a place for another argument.
    QTest::newRow("percent signs") << "%2"
                                   << "100 %1"
                                   << "%2 face: 100 %1";
    QTest::newRow("no title") << ""
                              << "der Hund"
                              << " face: der Hund";
}

void TestViewerTexts::spokenCard() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QCOMPARE(spokenCardText(title, text), spoken);
}

// These functions need no widgets, so this main creates a core application only and runs without a
// display. A test that builds a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestViewerTexts)
#include "test_viewertexts.moc"
