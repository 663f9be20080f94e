// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "editor/sethistory.h"
#include "editor/tableedits.h"
#include "editor/textmatcher.h"
#include "tests/editor/cardlists.h"

#include <QRandomGenerator>
#include <QTest>

class TestTableEdits : public QObject {
    Q_OBJECT
private slots:
    void rowsAreReadAsSpreadsheetsCopyThem_data();
    void rowsAreReadAsSpreadsheetsCopyThem();
    void paste_data();
    void paste();
    void pasteStopsAtTheLimit();
    void pastedTextsAreCutToACard();
    void deleting_data();
    void deleting();
    void moving_data();
    void moving();
    void find_data();
    void find();
    void undoAndRedoRetraceEveryState();
};

void TestTableEdits::rowsAreReadAsSpreadsheetsCopyThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("LF, final line end") << "a\tA\nb\tB\n"
                                        << QList<QStringList>{{"a", "A"}, {"b", "B"}};
    QTest::newRow("CR LF, none at the end")
        << "a\tA\r\nb\tB" << QList<QStringList>{{"a", "A"}, {"b", "B"}};
    QTest::newRow("one cell") << "word" << QList<QStringList>{{"word"}};
    QTest::newRow("quoted cell with a tab and a line end") << "\"x\ty\nz\"\tB\n"
                                                           << QList<QStringList>{{"x\ty\nz", "B"}};
    QTest::newRow("empty cells kept") << "\tB\na\t\n" << QList<QStringList>{{"", "B"}, {"a", ""}};
}

void TestTableEdits::rowsAreReadAsSpreadsheetsCopyThem() {
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QCOMPARE(pastedRows(text), rows);
}

void TestTableEdits::paste_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstCard");
    QTest::addColumn<bool>("intoBack");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("further");

    QTest::newRow("over cards") << 3 << 1 << false << "x\tX\ny\tY"
                                << QStringList{"x/X", "y/Y", "c/C"} << 0 << 0;
    QTest::newRow("past the last card appends")
        << 2 << 2 << false << "x\tX\ny\tY\nz\tZ" << QStringList{"a/A", "x/X", "y/Y", "z/Z"} << 2
        << 0;
    QTest::newRow("into the empty row")
        << 1 << 2 << false << "x\tX" << QStringList{"a/A", "x/X"} << 1 << 0;
    QTest::newRow("three columns: the third is counted")
        << 2 << 1 << false << "x\tX\tnote\ny\tY\tnote\nz\tZ" << QStringList{"x/X", "y/Y", "z/Z"}
        << 1 << 2;
    QTest::newRow("blank third cells are not counted")
        << 1 << 1 << false << "x\tX\t \ny\tY\t" << QStringList{"x/X", "y/Y"} << 1 << 0;
    QTest::newRow("into the back: one column fits")
        << 2 << 1 << true << "X\tmore\nY" << QStringList{"a/X", "b/Y"} << 0 << 1;
    QTest::newRow("one column leaves the backs")
        << 2 << 1 << false << "x\ny" << QStringList{"x/A", "y/B"} << 0 << 0;
}

void TestTableEdits::paste() {
    QFETCH(int, count);
    QFETCH(int, firstCard);
    QFETCH(bool, intoBack);
    QFETCH(QString, text);
    QFETCH(QStringList, cards);
    QFETCH(int, added);
    QFETCH(int, further);
    CardSet set = lettered(count);
    const QList<QStringList> rows = pastedRows(text);
    QCOMPARE(cardsAfterPaste(set, firstCard, static_cast<int>(rows.size())),
             static_cast<int>(cards.size()));
    const PasteOutcome outcome =
        pasteRows(set, firstCard, intoBack ? CardFace::Back : CardFace::Front, rows);
    QCOMPARE(cardsOf(set), cards);
    QCOMPARE(outcome.cardsAdded, added);
    QCOMPARE(outcome.counts.furtherTexts, further);
    QCOMPARE(outcome.rowsPasted, static_cast<int>(rows.size()));
}

void TestTableEdits::pasteStopsAtTheLimit() {
    CardSet set = lettered(MaxCards - 1);
    const PasteOutcome outcome =
        pasteRows(set, MaxCards - 1, CardFace::Front, pastedRows(u"x\tX\ny\tY\nz\tZ"));
    QCOMPARE(set.count(), MaxCards);
    QCOMPARE(outcome.rowsPasted, 2);
    QCOMPARE(outcome.cardsAdded, 1);
    QCOMPARE(set[MaxCards].trimmedFront(), QStringLiteral("y"));
    QCOMPARE(cardsAfterPaste(lettered(MaxCards - 1), MaxCards - 1, 3), MaxCards + 1);
}

void TestTableEdits::pastedTextsAreCutToACard() {
    CardSet set = lettered(1);
    const QString longText(CardTextLength + 5, QLatin1Char('w'));
    const PasteOutcome outcome =
        pasteRows(set, 1, CardFace::Front, {{longText, QStringLiteral("ok")}});
    QCOMPARE(set[1].trimmedFront(), QString(CardTextLength, QLatin1Char('w')));
    QCOMPARE(set[1].trimmedBack(), QStringLiteral("ok"));
    QCOMPARE(outcome.counts.textsCut, 1);
}

void TestTableEdits::deleting_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("doomed");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<int>("next");
    QTest::newRow("one in the middle") << 3 << QList<int>{2} << QStringList{"a/A", "c/C"} << 2;
    QTest::newRow("the last") << 3 << QList<int>{3} << QStringList{"a/A", "b/B"} << 2;
    QTest::newRow("scattered, unordered, repeated")
        << 5 << QList<int>{4, 1, 4, 2} << QStringList{"c/C", "e/E"} << 1;
    QTest::newRow("a run at the end") << 4 << QList<int>{3, 4} << QStringList{"a/A", "b/B"} << 2;
    QTest::newRow("every card: nothing") << 2 << QList<int>{1, 2} << QStringList{"a/A", "b/B"} << 0;
    QTest::newRow("outside the set: nothing")
        << 2 << QList<int>{0, 3} << QStringList{"a/A", "b/B"} << 0;
}

void TestTableEdits::deleting() {
    QFETCH(int, count);
    QFETCH(QList<int>, doomed);
    QFETCH(QStringList, cards);
    QFETCH(int, next);
    CardSet set = lettered(count);
    QCOMPARE(deleteCards(set, doomed), next);
    QCOMPARE(cardsOf(set), cards);
}

void TestTableEdits::moving_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QList<int>>("now");
    QTest::newRow("one up") << 3 << QList<int>{2} << -1 << QStringList{"b/B", "a/A", "c/C"}
                            << QList<int>{1};
    QTest::newRow("a run down") << 4 << QList<int>{1, 2} << 1
                                << QStringList{"c/C", "a/A", "b/B", "d/D"} << QList<int>{2, 3};
    QTest::newRow("scattered up") << 5 << QList<int>{3, 5} << -1
                                  << QStringList{"a/A", "c/C", "b/B", "e/E", "d/D"}
                                  << QList<int>{2, 4};
    QTest::newRow("at the top: unchanged")
        << 3 << QList<int>{1, 3} << -1 << QStringList{"a/A", "b/B", "c/C"} << QList<int>{1, 3};
    QTest::newRow("at the bottom: unchanged")
        << 3 << QList<int>{3} << 1 << QStringList{"a/A", "b/B", "c/C"} << QList<int>{3};
}

void TestTableEdits::moving() {
    QFETCH(int, count);
    QFETCH(QList<int>, selected);
    QFETCH(int, step);
    QFETCH(QStringList, cards);
    QFETCH(QList<int>, now);
    CardSet set = lettered(count);
    QCOMPARE(moveCards(set, selected, step), now);
    QCOMPARE(cardsOf(set), cards);
}

void TestTableEdits::find_data() {
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("case") << "DOG"
                          << "the dog" << true;
    QTest::newRow("accent in the text") << "elan"
                                        << "Élan vital" << true;
    QTest::newRow("accent in the wanted text") << "café"
                                               << "CAFE noir" << true;
    QTest::newRow("decomposed accent") << "e" << QString::fromUtf8("e\u0301") << true;
    QTest::newRow("umlaut") << "mude"
                            << "müde" << true;
    QTest::newRow("absent") << "cat"
                            << "the dog" << false;
    QTest::newRow("not a letter apart") << "a b"
                                        << "ab" << false;
    QTest::newRow("empty finds all") << ""
                                     << "anything" << true;
}

void TestTableEdits::find() {
    QFETCH(QString, wanted);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(TextMatcher(wanted).matches(text), found);
}

// Any run of changes, undone and redone in any order, passes through exactly the states
// the changes made.
void TestTableEdits::undoAndRedoRetraceEveryState() {
    QRandomGenerator random(20270105);
    for (int round = 0; round < 200; ++round) {
        CardSet set = lettered(1 + static_cast<int>(random.bounded(6)));
        SetHistory history;
        QList<QStringList> states{cardsOf(set)};
        qsizetype at = 0;
        for (int step = 0; step < 12; ++step) {
            const quint32 action = random.bounded(5);
            if (action == 0 && history.canUndo()) {
                history.undo(set, {});
                --at;
            } else if (action == 1 && history.canRedo()) {
                history.redo(set, {});
                ++at;
            } else {
                history.record(set, {});
                const int card = 1 + static_cast<int>(random.bounded(set.count()));
                if (action == 2)
                    pasteRows(set, card, CardFace::Front,
                              {{QString::number(step), QStringLiteral("p")}});
                else if (action == 3)
                    deleteCards(set, {card});
                else
                    moveCards(set, {card}, random.bounded(2) ? 1 : -1);
                states.resize(at + 1);
                states.append(cardsOf(set));
                ++at;
            }
            QCOMPARE(cardsOf(set), states.at(at));
            QCOMPARE(history.canUndo(), at > 0);
            QCOMPARE(history.canRedo(), at + 1 < states.size());
        }
    }
}

QTEST_GUILESS_MAIN(TestTableEdits)
#include "test_tableedits.moc"
