// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "editor/cardshape.h"
#include "tests/editor/cardlists.h"

#include <QTest>

class TestCardShape : public QObject {
    Q_OBJECT
private slots:
    void appendAddsBlankCardAfterTheLast();
    void appendFillsTheLastPlace();
    void insert_data();
    void insert();
    void remove_data();
    void remove();
    void placesOutsideTheSetChangeNothing_data();
    void placesOutsideTheSetChangeNothing();
    void cardsMoveWithTheirViewerMarks();
    void titlesAreNeverTouched();
};

void TestCardShape::appendAddsBlankCardAfterTheLast() {
    CardSet set = lettered(3);
    // A place above the count may hold a text of an earlier set.
    set[4].setFront(QStringLiteral("old"));
    set[4].setShown(true);
    QCOMPARE(appendBlankCard(set), 4);
    QCOMPARE(set.count(), 4);
    QCOMPARE(cardsOf(set), (QStringList{"a/A", "b/B", "c/C", "/"}));
    QCOMPARE(set[4].storedFront(), QString(CardTextLength, QLatin1Char(' ')));
    QVERIFY(!set[4].isShown());
}

void TestCardShape::appendFillsTheLastPlace() {
    CardSet set = lettered(1);
    set.setCount(MaxCards - 1);
    QCOMPARE(appendBlankCard(set), MaxCards);
    QCOMPARE(set.count(), MaxCards);
    // A full set takes no more.
    QCOMPARE(appendBlankCard(set), MaxCards);
    QCOMPARE(set.count(), MaxCards);
}

void TestCardShape::insert_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("at");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first") << 3 << 1 << QStringList{"/", "a/A", "b/B", "c/C"};
    QTest::newRow("middle") << 3 << 2 << QStringList{"a/A", "/", "b/B", "c/C"};
    QTest::newRow("last goes before the last card")
        << 3 << 3 << QStringList{"a/A", "b/B", "/", "c/C"};
    QTest::newRow("only card") << 1 << 1 << QStringList{"/", "a/A"};
}

void TestCardShape::insert() {
    QFETCH(int, count);
    QFETCH(int, at);
    QFETCH(QStringList, expected);

    CardSet set = lettered(count);
    insertBlankCard(set, at);
    QCOMPARE(set.count(), count + 1);
    QCOMPARE(cardsOf(set), expected);
}

void TestCardShape::remove_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("at");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("shownNext");

    QTest::newRow("first") << 3 << 1 << QStringList{"b/B", "c/C"} << 1;
    QTest::newRow("middle: the next card moves in") << 3 << 2 << QStringList{"a/A", "c/C"} << 2;
    QTest::newRow("last: the card before is shown") << 3 << 3 << QStringList{"a/A", "b/B"} << 2;
    QTest::newRow("two cards, first") << 2 << 1 << QStringList{"b/B"} << 1;
    QTest::newRow("only card stays") << 1 << 1 << QStringList{"a/A"} << 1;
}

void TestCardShape::remove() {
    QFETCH(int, count);
    QFETCH(int, at);
    QFETCH(QStringList, expected);
    QFETCH(int, shownNext);

    CardSet set = lettered(count);
    QCOMPARE(deleteCard(set, at), shownNext);
    QCOMPARE(cardsOf(set), expected);
}

void TestCardShape::placesOutsideTheSetChangeNothing_data() {
    QTest::addColumn<bool>("insert"); // else delete
    QTest::addColumn<int>("at");
    for (const bool insert : {true, false}) {
        const char* command = insert ? "insert" : "delete";
        QTest::addRow("%s at 0", command) << insert << 0;
        QTest::addRow("%s before 0", command) << insert << -1;
        QTest::addRow("%s after the last card", command) << insert << 4;
        QTest::addRow("%s far beyond", command) << insert << MaxCards + 1;
    }
}

void TestCardShape::placesOutsideTheSetChangeNothing() {
    QFETCH(bool, insert);
    QFETCH(int, at);
    CardSet set = lettered(3);
    if (insert)
        insertBlankCard(set, at);
    else
        deleteCard(set, at);
    QCOMPARE(set.count(), 3);
    QCOMPARE(cardsOf(set), (QStringList{"a/A", "b/B", "c/C"}));
    QCOMPARE(set[4].trimmedFront(), QString());
}

void TestCardShape::cardsMoveWithTheirViewerMarks() {
    CardSet set = lettered(3); // cards 1 and 3 are marked shown
    insertBlankCard(set, 1);
    QVERIFY(set[2].isShown());
    QVERIFY(!set[3].isShown());
    QVERIFY(set[4].isShown());
    QCOMPARE(deleteCard(set, 1), 1);
    QVERIFY(set[1].isShown());
    QVERIFY(!set[2].isShown());
}

void TestCardShape::titlesAreNeverTouched() {
    CardSet set = lettered(3);
    insertBlankCard(set, 1);
    appendBlankCard(set);
    deleteCard(set, 5);
    deleteCard(set, 1);
    QCOMPARE(set.header().trimmedFront(), QStringLiteral("Fronts"));
    QCOMPARE(set.header().trimmedBack(), QStringLiteral("Backs"));
    QCOMPARE(cardsOf(set), (QStringList{"a/A", "b/B", "c/C"}));
}

QTEST_GUILESS_MAIN(TestCardShape)
#include "test_cardshape.moc"
