// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "platform/randomsource.h"
#include "viewer/viewingorder.h"

#include <QTest>

#include <random>

namespace {

// The values queued first, then a seeded generator.
class Draws : public RandomSource {
public:
    QList<double> queued;

    // Reseeding affects the generator only; values still waiting in queued come out first
    // regardless. Without a call to this, the fixed starting seed makes a run repeat the same
    // sequence.
    void seed(quint64 value) override { m_engine.seed(value); }
    double next() override {
        // Counts queued and generated values alike, so a test can tell how many draws a step took,
        // redraws included.
        ++drawn;
        if (!queued.isEmpty())
            return queued.takeFirst();
        // Keeps the top 53 bits, as many as a double's mantissa holds, and scales them by 2 to the
        // power -53. The result is at least 0 and always below 1, since the largest value is (2^53
        // - 1) / 2^53.
        return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    }
    int drawn = 0;

private:
    std::mt19937_64 m_engine{20240601};
};

// A set of n cards whose texts name them, with the orders chosen.
struct Drill {
    CardSet cards;
    Settings settings;
    Draws random;
    // Must stay declared after cards, settings and random: members are built in declaration order,
    // and the engine is handed all three. The constructor body and the tests change them
    // afterwards and rely on the engine seeing those changes.
    ViewingOrder engine{cards, settings, random};

    Drill(int n, int cardOrder, int faceOrder = 1, int colorChanges = 0) {
        cards.setCount(n);
        // Cards are numbered from 1. The bound keeps the loop within the set: a count of -4
        // becomes 0 and no text is written, while setCount() above still receives the raw number.
        for (int card = 1; card <= qBound(0, n, MaxCards); ++card) {
            cards[card].setFront(QStringLiteral("front %1").arg(card));
            cards[card].setBack(QStringLiteral("back %1").arg(card));
        }
        // The tests pass orders as plain numbers so that they fit in data tables: 1 forward, 2
        // backward, 3 random repeating, 4 random non-repeating. For faces, 1 is front first and 2
        // is back first.
        settings.cardOrder = static_cast<CardOrder>(cardOrder);
        settings.faceOrder = static_cast<FaceOrder>(faceOrder);
        settings.colourChanges = static_cast<qint16>(colorChanges);
    }

    // Runs one letter of a step string: S start over, N next, P previous, F flip. Tests feed it a
    // string letter by letter and look at the state after each one.
    void step(QChar command) {
        switch (command.toLatin1()) {
        case 'S':
            engine.startOver();
            break;
        case 'N':
            engine.nextCard();
            break;
        case 'P':
            engine.previousCard();
            break;
        case 'F':
            engine.flipCard();
            break;
        default:
            // QFAIL records the failure and returns from step() only; the calling test goes on
            // with its next letter.
            QFAIL("unknown step");
        }
    }

    // The card on view with "N"/"n" for Next available or not and "P"/"p" for Prev.
    QString summary() const {
        const ViewState& s = engine.state();
        return QString::number(s.card) + QLatin1Char(s.nextAvailable ? 'N' : 'n') +
               QLatin1Char(s.previousAvailable ? 'P' : 'p');
    }
};

} // namespace

class TestViewingOrder : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for
    // each row it added. The column names there must match the QFETCH names in the test.
    void steps_data();
    void steps();
    void randomInRange_data();
    void randomInRange();
    void randomRepeatingSpread();
    void nonRepeatingFavoursTheHigherOfTheRest();
    void randomRepeatingCanRepeatAndNeverEnds();
    void nonRepeatingPass_data();
    void nonRepeatingPass();
    void nonRepeatingSkipsShownCards();
    void firstFace_data();
    void firstFace();
    void background_data();
    void background();
    void setWithoutCards_data();
    void setWithoutCards();
};

void TestViewingOrder::steps_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("count");
    // One letter in steps pairs with one space-separated summary in after. "2NP" reads as card 2
    // on view with both directions available, "3nP" as card 3 with only Prev.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("after");

    // One card: nothing to step to in any order; the unavailable steps do nothing.
    QTest::newRow("forward, 1 card") << 1 << 1 << "SNPF"
                                     << "1np 1np 1np 1np";
    QTest::newRow("backward, 1 card") << 2 << 1 << "SNPF"
                                      << "1np 1np 1np 1np";
    QTest::newRow("random repeating, 1 card") << 3 << 1 << "SNPF"
                                              << "1np 1np 1np 1np";
    QTest::newRow("random non-repeating, 1 card") << 4 << 1 << "SNPS"
                                                  << "1np 1np 1np 1np";

    QTest::newRow("forward, 3 cards") << 1 << 3 << "SNNPN"
                                      << "1Np 2NP 3nP 2NP 3nP";
    // The third P arrives on card 1, where Prev is unavailable, so the summary stays 1Np.
    QTest::newRow("forward, back to the start") << 1 << 3 << "SNNPPP"
                                                << "1Np 2NP 3nP 2NP 1Np 1Np";
    QTest::newRow("forward, past the end does nothing") << 1 << 3 << "SNNN"
                                                        << "1Np 2NP 3nP 3nP";
    QTest::newRow("forward, start over from the middle") << 1 << 3 << "SNS"
                                                         << "1Np 2NP 1Np";
    QTest::newRow("forward, 2 cards") << 1 << 2 << "SNP"
                                      << "1Np 2nP 1Np";
    QTest::newRow("flipping changes no flag") << 1 << 3 << "SNFF"
                                              << "1Np 2NP 2NP 2NP";

    // Backward starts on the highest card and Next counts down, so the flags mirror the forward
    // order: card 3 has no Prev and card 1 has no Next.
    QTest::newRow("backward, 3 cards") << 2 << 3 << "SNNPP"
                                       << "3Np 2NP 1nP 2NP 3Np";
    QTest::newRow("backward, past card 1 does nothing") << 2 << 3 << "SNNNP"
                                                        << "3Np 2NP 1nP 1nP 2NP";
    QTest::newRow("backward, 2 cards") << 2 << 2 << "SNP"
                                       << "2Np 1nP 2Np";
}

void TestViewingOrder::steps() {
    QFETCH(int, order);
    QFETCH(int, count);
    QFETCH(QString, steps);
    QFETCH(QString, after);

    // A fresh Drill for each row, so no position or shown mark carries over between rows.
    Drill drill(count, order);
    QStringList seen;
    for (QChar command : steps) {
        drill.step(command);
        seen << drill.summary();
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), after);
}

void TestViewingOrder::randomInRange_data() {
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("result");

    // 0 to 3: x = 4u; halves go to the even neighbour.
    QTest::newRow("0") << 0 << 3 << 0.0 << 0;
    // The expected results follow x = lo + u * (hi - lo + 1), rounded to the nearest whole number.
    // Here x = 4 * 0.125 = 0.5, a tie, which goes to the even 0.
    QTest::newRow("0.5 goes down to 0") << 0 << 3 << 0.125 << 0;
    QTest::newRow("just above 0.5") << 0 << 3 << 0.1251 << 1;
    QTest::newRow("1.5 goes up to 2") << 0 << 3 << 0.375 << 2;
    QTest::newRow("2.5 goes down to 2") << 0 << 3 << 0.625 << 2;
    // x = 3.5 ties to the even 4, one above hi. The function may return hi + 1, so code that picks
    // a card with it has to reject that value and draw again.
    QTest::newRow("3.5 goes up to hi + 1") << 0 << 3 << 0.875 << 4;
    QTest::newRow("near 1 gives hi + 1") << 0 << 3 << 0.999 << 4;
    QTest::newRow("1 to 3, 2.5") << 1 << 3 << 0.5 << 2;
    QTest::newRow("lo = hi below half") << 5 << 5 << 0.25 << 5;
    QTest::newRow("lo = hi at half") << 5 << 5 << 0.5 << 6;
    QTest::newRow("lo = hi above half") << 7 << 7 << 0.75 << 8;
    // x = -3 + 3 * 0.5 = -1.5, and the even neighbour is -2.
    QTest::newRow("negative range, -1.5 to -2") << -3 << -1 << 0.5 << -2;
}

void TestViewingOrder::randomInRange() {
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(double, u);
    QFETCH(int, result);

    Drill drill(3, 3);
    // One queued value fixes the single draw, so the result depends on u and the bounds alone.
    drill.random.queued = {u};
    QCOMPARE(int(drill.engine.randomInRange(static_cast<qint16>(lo), static_cast<qint16>(hi))),
             result);
}

void TestViewingOrder::randomRepeatingSpread() {
    // Card 1 comes up half as often as each of the others: 1/5, 2/5, 2/5.
    Drill drill(3, 3);
    // Over x = 1 + 3u, card 1 owns only 1 to 1.5, a sixth of the range, while cards 2 and 3 own a
    // third each. The last sixth rounds to 4 and is drawn again, which leaves 1/5, 2/5 and 2/5.
    constexpr int Draws = 30000;
    int seen[4] = {};
    for (int i = 0; i < Draws; ++i) {
        drill.engine.startOver();
        ++seen[drill.engine.state().card];
    }
    QCOMPARE(seen[0], 0);
    const double expected[4] = {0.0, 0.2, 0.4, 0.4};
    for (int card = 1; card <= 3; ++card) {
        const double share = double(seen[card]) / Draws;
        // With 30000 draws the standard deviation of a share is below 0.003, so a margin of 0.015
        // leaves chance little room yet still tells these shares from an even third each.
        QVERIFY2(qAbs(share - expected[card]) < 0.015,
                 qPrintable(QStringLiteral("card %1: %2").arg(card).arg(share)));
    }
}

void TestViewingOrder::nonRepeatingFavoursTheHigherOfTheRest() {
    // Of the two cards left after the first of three, the lower number comes up half as
    // often as the higher: one time in three.
    Drill drill(3, 4);
    int lower = 0;
    int passes = 0;
    for (int i = 0; i < 30000; ++i) {
        drill.engine.startOver();
        const int first = drill.engine.state().card;
        drill.engine.nextCard();
        const int second = drill.engine.state().card;
        QCOMPARE_NE(second, first);
        // The three numbers add up to 6, so the card not yet seen is what remains: first 1 and
        // second 3 leave 2.
        const int other = 6 - first - second;
        ++passes;
        if (second < other)
            ++lower;
    }
    const double share = double(lower) / passes;
    // The third holds for cards 2 and 3 only because the draw starts at the lowest card left. From
    // 2 to 3, x = 2 + 2u gives card 2 a quarter and card 3 a half. Drawn from 1 to 3 they would
    // tie, and the overall share would rise to about 0.367, outside the margin.
    QCOMPARE_LT(qAbs(share - 1.0 / 3.0), 0.015);
}

void TestViewingOrder::randomRepeatingCanRepeatAndNeverEnds() {
    Drill drill(3, 3);
    // 0.9 gives 3.7, which rounds to 4, beyond the set: drawn again.
    drill.random.queued = {0.0, 0.0, 0.9, 0.5};
    drill.engine.startOver();
    QCOMPARE(drill.summary(), QStringLiteral("1Np"));
    drill.engine.nextCard();
    QCOMPARE(drill.summary(), QStringLiteral("1Np"));
    drill.engine.nextCard();
    QCOMPARE(drill.summary(), QStringLiteral("2Np"));
    // Three cards came on view for four draws; the extra one is the rejected 4. From here on the
    // queue is empty and the generator supplies the values.
    QCOMPARE(drill.random.drawn, 4);
    for (int i = 0; i < 500; ++i) {
        drill.engine.nextCard();
        QVERIFY(drill.engine.state().nextAvailable);
        QVERIFY(!drill.engine.state().previousAvailable);
        QVERIFY(drill.engine.state().card >= 1 && drill.engine.state().card <= 3);
    }
}

void TestViewingOrder::nonRepeatingPass_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("2 cards") << 2;
    QTest::newRow("3 cards") << 3;
    QTest::newRow("10 cards") << 10;
    QTest::newRow("200 cards") << 200;
}

void TestViewingOrder::nonRepeatingPass() {
    QFETCH(int, count);
    // One Drill serves all three passes, so the second and third begin with every card marked as
    // shown and succeed only if startOver() clears the marks.
    Drill drill(count, 4);
    for (int pass = 0; pass < 3; ++pass) {
        QSet<int> shown;
        drill.engine.startOver();
        for (int step = 1; step <= count; ++step) {
            if (step > 1)
                drill.engine.nextCard();
            const ViewState& state = drill.engine.state();
            QVERIFY2(!shown.contains(state.card), "a card came up twice in one pass");
            shown.insert(state.card);
            // Next goes unavailable as soon as the last card comes on view, not one step later:
            // with 3 cards the flag reads true, true, false.
            QCOMPARE(state.nextAvailable, step < count);
            QVERIFY(!state.previousAvailable);
            QVERIFY(drill.cards[state.card].isShown());
        }
        QCOMPARE(shown.size(), count);
        // The pass is over: nothing more comes, and the last card stays on view.
        const int last = drill.engine.state().card;
        drill.engine.nextCard();
        QCOMPARE(drill.engine.state().card, last);
        QVERIFY(!drill.engine.state().nextAvailable);
    }
    // Starting over clears the marks of every card but the one now on view.
    drill.engine.startOver();
    for (int card = 1; card <= count; ++card)
        QCOMPARE(drill.cards[card].isShown(), card == drill.engine.state().card);
}

void TestViewingOrder::nonRepeatingSkipsShownCards() {
    Drill drill(3, 4);
    drill.cards[5].setShown(true); // beyond the set: never read
    // Start on card 2 (x = 2.5); then 2 again is refused and 1 taken; then only card 3 is
    // left, and 3.6 rounds past it before 3.1 hits it.
    drill.random.queued = {0.5, 0.5, 0.0, 0.6, 0.1};
    QStringList seen;
    drill.engine.startOver();
    seen << drill.summary();
    drill.engine.nextCard();
    seen << drill.summary();
    drill.engine.nextCard();
    seen << drill.summary();
    QCOMPARE(seen.join(QLatin1Char(' ')), QStringLiteral("2Np 1Np 3np"));
    // One draw for the first card and two for each of the others, so all five queued values are
    // used and the generator is never reached.
    QCOMPARE(drill.random.drawn, 5);
}

void TestViewingOrder::firstFace_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("faceOrder");
    for (int order = 1; order <= 4; ++order) {
        QTest::addRow("order %d, front first", order) << order << 1;
        QTest::addRow("order %d, back first", order) << order << 2;
    }
}

void TestViewingOrder::firstFace() {
    QFETCH(int, order);
    QFETCH(int, faceOrder);
    const CardFace first = faceOrder == 2 ? CardFace::Back : CardFace::Front;
    const CardFace other = faceOrder == 2 ? CardFace::Front : CardFace::Back;

    // Five cards leave Next available after the start in all four orders, so the later nextCard()
    // really brings up a new card.
    Drill drill(5, order, faceOrder);
    // A reference to the engine's live state, so the checks below see each change without fetching
    // it again.
    const ViewState& state = drill.engine.state();
    drill.engine.startOver();
    QCOMPARE(state.face, first);
    drill.engine.flipCard();
    QCOMPARE(state.face, other);
    drill.engine.flipCard();
    QCOMPARE(state.face, first);
    drill.engine.flipCard();
    const int card = state.card;
    QCOMPARE(state.face, other);
    QCOMPARE(state.card, card);
    // A card that comes on view shows its first face, whatever the last one showed.
    drill.engine.nextCard();
    QCOMPARE(state.face, first);
    // True in the forward and backward orders, which are now one step from their start. The random
    // orders offer no Prev and skip this part.
    if (state.previousAvailable) {
        drill.engine.flipCard();
        drill.engine.previousCard();
        QCOMPARE(state.face, first);
    }
    // Turns to the other face first, so that the check after startOver() shows a real reset.
    drill.engine.flipCard();
    drill.engine.startOver();
    QCOMPARE(state.face, first);
}

void TestViewingOrder::background_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("colorChanges");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("after"); // G light grey, W window background

    // After the start, N turns grey to window, F keeps it, P turns it back, S keeps it, and the
    // last two N steps alternate again. Prev toggles like Next instead of restoring the colour a
    // card had before.
    QTest::newRow("on: steps alternate, flip and start over do not") << 1 << 1 << "SNFPSNN"
                                                                     << "GWWGGWG";
    QTest::newRow("off: stays light grey") << 1 << 0 << "SNFPSNN"
                                           << "GGGGGGG";
    QTest::newRow("any value but 0 is on") << 1 << 5 << "SNNP"
                                           << "GWGW";
    QTest::newRow("backward") << 2 << 1 << "SNNPF"
                              << "GWGWW";
    // The final S comes while the background is W and leaves it W, so starting over does not reset
    // the colour to grey.
    QTest::newRow("random repeating") << 3 << 1 << "SNNNS"
                                      << "GWGWW";
    QTest::newRow("random non-repeating") << 4 << 1 << "SNNS"
                                          << "GWGG";
}

void TestViewingOrder::background() {
    QFETCH(int, order);
    QFETCH(int, colorChanges);
    QFETCH(QString, steps);
    QFETCH(QString, after);

    Drill drill(3, order, 1, colorChanges);
    // Checked before any step: light grey is the state of a newly built engine, even with colour
    // changes on.
    QCOMPARE(drill.engine.state().background, BackgroundColour::LightGrey);
    QString seen;
    for (QChar command : steps) {
        drill.step(command);
        seen +=
            QLatin1Char(drill.engine.state().background == BackgroundColour::LightGrey ? 'G' : 'W');
    }
    QCOMPARE(seen, after);
}

void TestViewingOrder::setWithoutCards_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("count");
    for (int order = 1; order <= 4; ++order) {
        QTest::addRow("order %d, no card", order) << order << 0;
        QTest::addRow("order %d, negative count", order) << order << -4;
    }
}

void TestViewingOrder::setWithoutCards() {
    QFETCH(int, order);
    QFETCH(int, count);

    // Nothing to show; every operation must come back at once.
    Drill drill(count, order, 1, 1);
    for (QChar command : QStringLiteral("SNPFNS")) {
        drill.step(command);
        QVERIFY(!drill.engine.hasCard());
        QVERIFY(!drill.engine.state().nextAvailable);
        QVERIFY(!drill.engine.state().previousAvailable);
        // Card numbers start at 1, so 0 stands for no card on view. The cast gives both sides of
        // QCOMPARE the same type.
        QCOMPARE(drill.engine.state().card, qint16(0));
    }
    // The string holds three Next or Prev steps, an odd number. Had unavailable steps toggled the
    // colour, it would now be the window background.
    QCOMPARE(drill.engine.state().background, BackgroundColour::LightGrey);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestViewingOrder)
#include "test_viewingorder.moc"
