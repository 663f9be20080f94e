// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "core/cards/codepoints.h"
#include "core/cards/settings.h"

#include <QTest>

// Checks how card texts are stored in a field of 128 characters, how a new set is laid over an old
// one and how viewing options out of range are corrected. Texts are padded with spaces when stored
// and lose them when read, so the tests look at both the stored and the trimmed form. Length is
// counted in code points, not in UTF-16 units, and a cut must not split what a reader sees as one
// character. The _data functions supply the rows for the function of the same name.
class TestCardSet : public QObject {
    Q_OBJECT
private slots:
    void storedTextReadsBack_data();
    void storedTextReadsBack();
    void storedTextIsAlwaysTheFieldWidth();
    void cuttingKeepsWholeCharacters_data();
    void cuttingKeepsWholeCharacters();
    void newCardSetReplacesWhateverWasThere();
    void normalizeForcesOrdersIntoRange_data();
    void normalizeForcesOrdersIntoRange();
};

void TestCardSet::storedTextReadsBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("short") << "dog"
                           << "dog";
    // Typed spaces at the end cannot be told from the padding, so they are lost on reading; those
    // at the start are safe.
    QTest::newRow("leading spaces kept, trailing dropped") << "  dog  "
                                                           << "  dog";
    QTest::newRow("spaces only") << "     "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("exactly 128") << QString(128, u'x') << QString(128, u'x');
    // The cut falls inside the second half: 100 a's and 28 b's make up the 128.
    QTest::newRow("200 keeps the first 128")
        << QString(100, u'a') + QString(100, u'b') << QString(100, u'a') + QString(28, u'b');
    QTest::newRow("128 then spaces") << QString(128, u'y') + "   " << QString(128, u'y');
    QTest::newRow("tab is not a space") << "dog\t"
                                        << "dog\t";
    QTest::newRow("international") << "\u00E1\u00DF"
                                   << "\u00E1\u00DF";
}

void TestCardSet::storedTextReadsBack() {
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    Card card;
    card.setFront(text);
    card.setBack(text);
    QCOMPARE(card.trimmedFront(), readBack);
    QCOMPARE(card.trimmedBack(), readBack);
}

void TestCardSet::storedTextIsAlwaysTheFieldWidth() {
    QCOMPARE(storedText(QString()).size(), CardTextLength);
    QCOMPARE(storedText(QString(300, u'z')).size(), CardTextLength);
    // Three letters and 125 spaces fill the field of 128.
    QCOMPARE(storedText(QStringLiteral("dog")), QStringLiteral("dog") + QString(125, u' '));
    QCOMPARE(Card().trimmedFront(), QString());
}

void TestCardSet::cuttingKeepsWholeCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const QString accentedE = QStringLiteral(u"e\u0301");
    // A flag is two regional indicators, each a surrogate pair: one visible character, two code
    // points and four UTF-16 units.
    const QString flag = QString::fromUcs4(U"\U0001F1E9\U0001F1EA");
    const QString a127(127, u'a');
    // The 128 that remain take 256 UTF-16 units, so a limit measured with QString::size would keep
    // half as many.
    QTest::newRow("a card of emoji holds 128 of them")
        << smile.repeated(200) << smile.repeated(128);
    QTest::newRow("character 128 beyond the basic plane") << a127 + clef + "b" << a127 + clef;
    QTest::newRow("character 129 beyond the basic plane")
        << QString(128, u'a') + clef << QString(128, u'a');
    // 126 letters, the e and its accent are exactly 128 code points. In the next row one more
    // letter pushes the accent to place 129, and the e goes with it, leaving 127 and a space.
    QTest::newRow("accented letter at the limit fits")
        << QString(126, u'a') + accentedE << QString(126, u'a') + accentedE;
    QTest::newRow("letter whose accent would be cut off is left out") << a127 + accentedE << a127;
    QTest::newRow("flag straddling the limit is left out") << a127 + flag << a127;
    // What a reader that stopped inside a pair would hand over.
    QTest::newRow("half a pair at the end is dropped")
        << smile.repeated(64) + smile.left(1) << smile.repeated(64);
}

void TestCardSet::cuttingKeepsWholeCharacters() {
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    const QString stored = storedText(text);
    // Checked on the stored form, because the padding has to make up for a character left out as
    // well as for a short text.
    QCOMPARE(withoutTrailingSpaces(stored), readBack);
    // The field is 128 characters wide whatever they are.
    QCOMPARE(CodePoints::count(stored), CardTextLength);
    // Everything after the kept text must be spaces. Both sizes are in UTF-16 units here, which
    // suits mid, and the rest is empty when the text fills the field.
    QCOMPARE(stored.mid(readBack.size()), QString(stored.size() - readBack.size(), u' '));
}

void TestCardSet::newCardSetReplacesWhateverWasThere() {
    auto set = std::make_unique<CardSet>();
    set->header().setFront(QStringLiteral("German"));
    set->header().setBack(QStringLiteral("French"));
    set->setCount(5);
    (*set)[1].setFront(QStringLiteral("old"));
    (*set)[1].setShown(true);
    (*set)[2].setFront(QStringLiteral("second"));

    newCardSet(*set);

    // The count falls from 5 to 1, so card 2 drops out of the set, yet its text stays in place, as
    // the last check shows.
    QCOMPARE(set->count(), 1);
    QCOMPARE(set->header().trimmedFront(), QStringLiteral("English"));
    QCOMPARE(set->header().trimmedBack(), QStringLiteral("English"));
    QCOMPARE((*set)[1].trimmedFront(), QStringLiteral("Load a set of mnemo cards or enter text."));
    QCOMPARE((*set)[1].trimmedBack(), QStringLiteral("There is a limit of 200 cards per set."));
    // Only the header and card 1 are touched.
    QVERIFY((*set)[1].isShown());
    QCOMPARE((*set)[2].trimmedFront(), QStringLiteral("second"));
}

// The rows show faces valid from 1 to 2 and card orders from 1 to 4. Anything else becomes 1, not
// the nearest valid value: card order 5 gives 1 and not 4.
void TestCardSet::normalizeForcesOrdersIntoRange_data() {
    QTest::addColumn<int>("faceIn");
    QTest::addColumn<int>("cardIn");
    QTest::addColumn<int>("faceOut");
    QTest::addColumn<int>("cardOut");
    QTest::newRow("zero, as before any file") << 0 << 0 << 1 << 1;
    QTest::newRow("face 3, card 5") << 3 << 5 << 1 << 1;
    QTest::newRow("negative") << -5 << -1 << 1 << 1;
    QTest::newRow("in range stays") << 2 << 4 << 2 << 4;
    QTest::newRow("lowest in range") << 1 << 1 << 1 << 1;
    QTest::newRow("card 3 face 2") << 2 << 3 << 2 << 3;
    QTest::newRow("card 7") << 1 << 7 << 1 << 1;
}

void TestCardSet::normalizeForcesOrdersIntoRange() {
    QFETCH(int, faceIn);
    QFETCH(int, cardIn);
    Settings settings;
    settings.faceOrder = static_cast<FaceOrder>(faceIn);
    settings.cardOrder = static_cast<CardOrder>(cardIn);
    // An unrelated option with a value of its own, to show that correcting the two orders leaves
    // the other settings alone.
    settings.colourChanges = 7;
    normalizeViewingOptionValues(settings);
    // QTEST fetches the expected value from the named column itself, which is why faceOut and
    // cardOut have no QFETCH above.
    QTEST(int(settings.faceOrder), "faceOut");
    QTEST(int(settings.cardOrder), "cardOut");
    QCOMPARE(settings.colourChanges, qint16(7));
}

QTEST_GUILESS_MAIN(TestCardSet)
#include "test_cardset.moc"
