// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/batchorder.h"
#include "study/cardmemory.h"
#include "study/evaluation.h"
#include "study/itemloss.h"
#include "study/parameterchoice.h"
#include "study/parameterstext.h"
#include "study/parametertraining.h"
#include "study/pretraining.h"
#include "study/studyday.h"
#include "study/trainingset.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using Parameters = MemoryScheduler::Parameters;

// Tests how the program fits its memory parameters to review logs, and the parts that this fit is
// built from. Histories come from logs on disk, from reference figures in JSON, or from records
// built in code. The log-based ones are put in time order before they are cut or replayed. They go
// through fitParameters, and the result is checked with evaluateReviews, compareFit, ItemLoss or
// the scheduler itself. Other tests check the gradient, the filling of first stabilities, the rule
// for when a fit is due, the text form and the batch orders. No test keeps state for another, so
// each can run alone.
struct ReferenceHistory {
    QString name;
    QString logPath;
    // Also the index where the history is split: reviews before it, in time order, are fitted to,
    // and those from it on are held out.
    int trainingReviews = 0;
    // How many held-out reviews fsrs-rs scored, which evaluateReviews must match exactly. Not
    // every review after the split need give a score, so this is no substitute for the split.
    int heldOutItems = 0;
    Parameters parameters{};
    // As fsrs-rs scored itself. It is only printed; the pass limit uses a score that this program
    // computes from the reference parameters.
    double heldOutLogLoss = 0;
    double defaultsHeldOutLogLoss = 0;
};

// The figures scripts/fsrs-reference.sh had fsrs-rs make.
std::vector<ReferenceHistory> referenceHistories() {
    // The directory macro must expand to a string literal, since it is joined to the file name at
    // compile time.
    QFile file(QStringLiteral(MNEMO_REFERENCE_DIR "/fsrs-rs-figures.json"));
    // An empty list is how a missing file is reported; the _data slot turns it into a failure by
    // asking for at least two histories.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<ReferenceHistory> histories;
    const QJsonArray all = QJsonDocument::fromJson(file.readAll())["histories"].toArray();
    for (const QJsonValue& value : all) {
        ReferenceHistory history;
        history.name = value["name"].toString();
        QString log = value["log"].toString();
        // A log named with the prefix "shared:" lies in the shared data folder, any other beside
        // the figures. The 7 is the length of that prefix, so "shared:a.csv" becomes "a.csv" under
        // the shared folder.
        history.logPath = log.startsWith(QLatin1String("shared:"))
                              ? QStringLiteral(MNEMO_SHARED_DATA "/") + log.mid(7)
                              : QStringLiteral(MNEMO_REFERENCE_DIR "/") + log;
        history.trainingReviews = value["trainingReviews"].toInt();
        history.heldOutItems = value["heldOutItems"].toInt();
        const QJsonArray parameters = value["parameters"].toArray();
        // Stops at whichever ends first, the JSON array or the 21 parameters, so a longer array
        // can't write past the end. With a shorter one the remaining parameters stay 0.
        for (qsizetype k = 0; k < parameters.size() && k < 21; ++k)
            history.parameters[size_t(k)] = parameters[k].toDouble();
        history.heldOutLogLoss = value["heldOutLogLoss"].toDouble();
        history.defaultsHeldOutLogLoss = value["defaultsHeldOutLogLoss"].toDouble();
        histories.push_back(history);
    }
    return histories;
}

// Takes the records by value, so the caller's list keeps its order. The sort is stable: reviews
// with the same time stay in the order in which the log gave them.
std::vector<ReviewRecord> inTimeOrder(std::vector<ReviewRecord> records) {
    std::stable_sort(
        records.begin(), records.end(),
        [](const ReviewRecord& a, const ReviewRecord& b) { return a.timeMs < b.timeMs; });
    return records;
}

ReviewLogContents readLog(const QString& path) {
    ReviewLogContents contents;
    QString error;
    // A failed read only prints a warning here, and the caller still gets the contents. The test
    // that must not go on without its log calls readReviewLogFile itself and checks the result.
    if (!readReviewLogFile(path, contents, error))
        qWarning("%s", qPrintable(error));
    return contents;
}

// A learner who forgets fast, made by scripts/fsrs-reference.sh.
std::vector<ReviewRecord> forgetfulLearner() {
    return inTimeOrder(
        readLog(QStringLiteral(MNEMO_REFERENCE_DIR "/synthetic-forgetful.csv")).records);
}

// The first reviews of a history, in time order, as many as give `items` to learn from.
std::vector<ReviewRecord> withItems(const std::vector<ReviewRecord>& all, int items) {
    // Grows a prefix one review at a time and counts its items afresh each time, because a review
    // gives an item only in the light of the card's earlier ones. The first review that takes the
    // count over the limit is dropped again. Reviews after the last counted item that give none
    // themselves are therefore kept, and a history with too few items comes back whole. The cost
    // grows with the square of the length.
    std::vector<ReviewRecord> part;
    for (const ReviewRecord& record : all) {
        part.push_back(record);
        if (int(TrainingSet::fromRecords(part).items.size()) > items) {
            part.pop_back();
            break;
        }
    }
    return part;
}

// Builds a record from an ISO time, such as 10:10 on 1 May 2024 in UTC, so that the distance
// between two reviews can be read off the list. The time stays 0 if the parser sets nothing.
ReviewRecord review(quint64 card, int rating, const char* time) {
    qint64 ms = 0;
    parseIsoTime(QByteArray(time), ms);
    return {card, rating, ms, 0};
}

// One card through every kind of step: all four first ratings, same-day reviews after
// each, a lapse, and Hard and Easy on later days.
std::vector<ReviewRecord> everyKindOfStep() {
    return {review(1, 1, "2024-05-01T10:00:00Z"), review(1, 3, "2024-05-01T10:10:00Z"),
            review(1, 3, "2024-05-03T10:00:00Z"), review(1, 2, "2024-05-09T10:00:00Z"),
            review(1, 1, "2024-05-30T10:00:00Z"), review(1, 3, "2024-05-30T10:10:00Z"),
            review(1, 4, "2024-06-02T10:00:00Z"), review(1, 3, "2024-07-20T10:00:00Z"),
            review(2, 4, "2024-05-01T11:00:00Z"), review(2, 1, "2024-05-20T11:00:00Z"),
            review(2, 2, "2024-05-20T11:10:00Z"), review(2, 3, "2024-05-22T11:00:00Z"),
            review(3, 2, "2024-05-01T12:00:00Z"), review(3, 3, "2024-05-04T12:00:00Z"),
            review(4, 3, "2024-05-01T13:00:00Z"), review(4, 1, "2024-05-02T13:00:00Z")};
}

} // namespace

// QTest runs each slot that has a _data partner once per row of its table, and the others once. A
// new test needs its slot declared here, with its partner under the same name plus "_data".
class TestParameterTraining : public QObject {
    Q_OBJECT

private slots:
    void matchesTheReferenceTrainer_data();
    void matchesTheReferenceTrainer();
    void minimums_data();
    void minimums();
    void sameHistorySameParameters();
    void gradientOfEveryStep();
    void predictsAsTheSchedulerDoes();
    void firstStabilities_data();
    void firstStabilities();
    void keepsOnlyWhatIsBetter();
    void fitIsDue_data();
    void fitIsDue();
    void parametersAsText_data();
    void parametersAsText();
    void batchOrders();
};

// Rows carry only the position in the list; the test reads the figures again and takes the entry
// at that position. Both calls must therefore give the same order.
void TestParameterTraining::matchesTheReferenceTrainer_data() {
    QTest::addColumn<int>("index");
    const auto histories = referenceHistories();
    QVERIFY2(histories.size() >= 2, "the reference figures are missing");
    for (size_t i = 0; i < histories.size(); ++i)
        QTest::newRow(qPrintable(histories[i].name)) << int(i);
}

// Fitted to the first 80 % of a history by time, the parameters predict the last 20 %
// within 0.002 of the log loss that fsrs-rs's own fit gives there.
void TestParameterTraining::matchesTheReferenceTrainer() {
    QFETCH(int, index);
    const ReferenceHistory reference = referenceHistories()[size_t(index)];
    // Only the row whose log is absent is skipped; the other histories are still tested. A log
    // that exists but can't be read is a failure.
    if (!QFileInfo::exists(reference.logPath))
        QSKIP(qPrintable(QStringLiteral("%1 is not there").arg(reference.logPath)));
    ReviewLogContents contents;
    QString error;
    QVERIFY2(readReviewLogFile(reference.logPath, contents, error), qPrintable(error));
    // The split counts reviews from the start of the history, so the log must be in time order
    // before it is cut.
    const std::vector<ReviewRecord> all = inTimeOrder(contents.records);
    const size_t split = size_t(reference.trainingReviews);
    // Both sides of the split must hold at least one review, or there would be nothing to fit or
    // nothing to score.
    QVERIFY(split > 0 && split < all.size());
    const std::vector<ReviewRecord> training(all.begin(), all.begin() + qsizetype(split));

    // The time is only reported. A slow fit doesn't fail the test.
    QElapsedTimer timer;
    timer.start();
    const auto fit = fitParameters(training);
    const qint64 ms = timer.elapsed();
    QVERIFY(fit);
    QCOMPARE(fit->kind, ParameterFit::Kind::Trained);

    // All three evaluations get the whole history and the same split, so the scores differ only
    // through the parameters. Scoring the reference parameters here as well keeps differences
    // between the two programs' scoring out of the comparison.
    const EvaluationScores ours = evaluateReviews(all, 0.9, fit->parameters, split);
    const EvaluationScores theirs = evaluateReviews(all, 0.9, reference.parameters, split);
    const EvaluationScores defaults =
        evaluateReviews(all, 0.9, MemoryScheduler::DefaultParameters, split);
    qInfo("%s: fit of %d reviews in %lld ms; held-out log loss %.4f ours, %.4f fsrs-rs's "
          "(%.4f as fsrs-rs scores it), %.4f defaults",
          qPrintable(reference.name), fit->reviews, ms, ours.logLoss, theirs.logLoss,
          reference.heldOutLogLoss, defaults.logLoss);
    // The held-out reviews are the ones fsrs-rs scored.
    QCOMPARE(theirs.scored, reference.heldOutItems);
    // The limit is one-sided: a fit that predicts better than the reference passes by any margin.
    QVERIFY2(ours.logLoss < theirs.logLoss + 0.002,
             qPrintable(QStringLiteral("%1 against %2").arg(ours.logLoss).arg(theirs.logLoss)));
}

// Each card gives one review to learn from per later review, so the rows give 7, 20, 60, 100 and
// 190. The first four lie on either side of the limits 8 and 64; the last has plenty of reviews
// but one card too few.
void TestParameterTraining::minimums_data() {
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("laterReviews");
    QTest::addColumn<ParameterFit::Kind>("kind");
    QTest::newRow("7 reviews to learn from") << 7 << 1 << ParameterFit::Kind::Defaults;
    QTest::newRow("20 first reviews on a later day")
        << 20 << 1 << ParameterFit::Kind::FirstStabilities;
    QTest::newRow("60 reviews") << 20 << 3 << ParameterFit::Kind::FirstStabilities;
    QTest::newRow("100 reviews") << 20 << 5 << ParameterFit::Kind::Trained;
    // A first interval that fewer than 20 cards had says too little to learn from.
    QTest::newRow("19 cards, 190 reviews") << 19 << 10 << ParameterFit::Kind::Defaults;
}

// Below 8 reviews to learn from the defaults stay; below 64 only w0–w3 are fitted.
void TestParameterTraining::minimums() {
    QFETCH(int, cards);
    QFETCH(int, laterReviews);
    QFETCH(ParameterFit::Kind, kind);
    // Each card learnt with Good, then reviewed after 1, 2, 4, 8… days, forgotten now and
    // then.
    std::vector<ReviewRecord> history;
    // Cards start one minute apart from 10:00 UTC, so no two reviews share a time and all reviews
    // of one round fall on the same day.
    const qint64 start = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();
    for (int card = 0; card < cards; ++card) {
        qint64 day = 0;
        history.push_back({quint64(card + 1), 3, start + card * 60000, 0});
        for (int later = 0; later < laterReviews; ++later) {
            // The gap doubles each round: with five later reviews a card is seen on days 1, 3, 7,
            // 15 and 31 after its first.
            day += qint64(1) << later;
            // One in four answers is Again, shifted from card to card. Card 0 fails at its fourth
            // later review, card 3 at its first, so every round of 19 or 20 cards holds both
            // passes and failures.
            const int rating = (card + later) % 4 == 3 ? 1 : 3;
            history.push_back(
                {quint64(card + 1), rating, start + day * 86400000 + card * 60000, 0});
        }
    }
    const auto fit = fitParameters(history);
    QVERIFY(fit);
    QCOMPARE(fit->kind, kind);
    const Parameters& defaults = MemoryScheduler::DefaultParameters;
    // The first four parameters are compared apart from the rest, because the middle kind of fit
    // may change only those four.
    const bool restAsDefaults =
        std::equal(fit->parameters.begin() + 4, fit->parameters.end(), defaults.begin() + 4);
    const bool firstAsDefaults =
        std::equal(fit->parameters.begin(), fit->parameters.begin() + 4, defaults.begin());
    // Checked in both directions: a full training must move something from w4 on, and the lesser
    // kinds must leave all of it exactly at the defaults.
    QCOMPARE(restAsDefaults, kind != ParameterFit::Kind::Trained);
    QCOMPARE(firstAsDefaults, kind == ParameterFit::Kind::Defaults);
}

// A history gives the same parameters every time, in whatever order its lines come; a fit
// that is told to stop gives none.
void TestParameterTraining::sameHistorySameParameters() {
    std::vector<ReviewRecord> history = withItems(forgetfulLearner(), 1200);
    const auto first = fitParameters(history);
    // The first fit has to come before this, since the list is reversed in place. Equal results
    // show that fitParameters doesn't rely on the caller's order.
    std::reverse(history.begin(), history.end());
    // Reviews at the same moment keep their order: none are in this history.
    const auto again = fitParameters(history);
    QVERIFY(first && again);
    QCOMPARE(first->kind, ParameterFit::Kind::Trained);
    QVERIFY(first->parameters == again->parameters);
    // Without this the test would also pass if both fits simply returned the defaults.
    QVERIFY(first->parameters != MemoryScheduler::DefaultParameters);

    qint64 told = 0;
    // The callback's return value decides whether the fit goes on: it says no once half the work
    // is done. The last count is kept to show that the fit had really started before it stopped.
    const auto stopped = fitParameters(history, [&](qint64 done, qint64 total) {
        told = done;
        return done < total / 2;
    });
    QVERIFY(!stopped);
    QVERIFY(told > 0);
}

// The derivatives carried through a card's reviews are those of the loss itself, through
// every kind of step, at the defaults and at parameters where other branches hold.
void TestParameterTraining::gradientOfEveryStep() {
    const TrainingSet set = TrainingSet::fromRecords(everyKindOfStep());
    // One item for each review on a later day than the card's previous one: five for card 1, two
    // for card 2, and one each for cards 3 and 4. First reviews and same-day repeats give none,
    // but still shape the memory.
    QCOMPARE(int(set.items.size()), 9);
    Parameters strong = MemoryScheduler::DefaultParameters;
    strong[17] = 1.2; // same-day reviews that lower the stability of a failed card
    strong[18] = 0.6;
    strong[19] = 0.5;
    for (const Parameters& w : {MemoryScheduler::DefaultParameters, strong}) {
        const ItemLoss model(w);
        // addGradient adds to what is there, so the sum starts from zero for each parameter set.
        ItemLoss::Gradient gradient{};
        for (const TrainingItem& item : set.items)
            model.addGradient(set, item, 0.7, gradient);
        for (size_t k = 0; k < w.size(); ++k) {
            // The step grows with the parameter, so 6.4133 moves by about 6.4e-6, but it never
            // goes below 1e-6, which keeps the division sound for parameters near 0.
            const double h = 1e-6 * std::max(1.0, std::abs(w[k]));
            Parameters up = w;
            Parameters down = w;
            up[k] += h;
            down[k] -= h;
            // A central difference, the loss a little above minus the loss a little below over
            // twice the step, summed over the same items and with the same weight of 0.7 as the
            // gradient. Any mismatch in either would show as a false error.
            double difference = 0;
            for (const TrainingItem& item : set.items)
                difference +=
                    (ItemLoss(up).loss(set, item, 0.7) - ItemLoss(down).loss(set, item, 0.7)) /
                    (2 * h);
            QVERIFY2(
                std::abs(gradient[k] - difference) <= 1e-5 * std::max(1.0, std::abs(difference)),
                qPrintable(
                    QStringLiteral("w%1: %2 against %3").arg(k).arg(gradient[k]).arg(difference)));
        }
    }
}

// The fit's model is the scheduler's: each scored review is given the recall the
// scheduler gives it, on fitted parameters too.
void TestParameterTraining::predictsAsTheSchedulerDoes() {
    const std::vector<ReviewRecord> history = withItems(forgetfulLearner(), 300);
    const auto fit = fitParameters(history);
    QVERIFY(fit);
    for (const Parameters& w : {MemoryScheduler::DefaultParameters, fit->parameters}) {
        const MemoryScheduler scheduler(w);
        // Made anew for each parameter set, since a card's memory depends on the parameters it was
        // reviewed with. A card not met before gets an empty memory from the lookup.
        QHash<quint64, CardMemory> memories;
        std::vector<double> predicted;
        for (const ReviewRecord& record : history) {
            const double recall =
                memories[record.cardId].review(scheduler, static_cast<Rating>(record.rating),
                                               record.timeMs, utcStudyDay(record.timeMs));
            // NaN marks a review for which no recall is predicted. Leaving it out keeps this list
            // in step with the training items, which are compared by position below.
            if (!std::isnan(recall))
                predicted.push_back(recall);
        }
        const TrainingSet set = TrainingSet::fromRecords(history);
        QCOMPARE(set.items.size(), predicted.size());
        const ItemLoss model(w);
        for (size_t i = 0; i < predicted.size(); ++i)
            QVERIFY(std::abs(model.recall(set, set.items[i]) - predicted[i]) < 1e-12);
    }
}

void TestParameterTraining::firstStabilities_data() {
    using Seen = std::array<std::optional<double>, 4>;
    using Cards = std::array<int, 4>;
    using Stabilities = std::array<double, 4>;
    QTest::addColumn<Seen>("seen");
    QTest::addColumn<Cards>("cards");
    QTest::addColumn<Stabilities>("expected");
    // The program's two buttons: Hard and Easy come from Again and Good.
    const double hard = std::exp(0.41 * std::log(0.5) + 0.59 * std::log(3.0));
    // The same kind of mean solved for its far end: Good lies between Hard and Easy with weights
    // 0.46 and 0.54. With Hard at 1.439 and Good at 3 this gives about 5.61.
    const double easy = std::exp((std::log(3.0) - 0.46 * std::log(hard)) / 0.54);
    // Hard has a value of 9 but no cards, so the value must be ignored and Hard worked out from
    // its neighbours.
    QTest::newRow("Again and Good") << Seen{0.5, 9.0, 3.0, std::nullopt} << Cards{10, 0, 30, 0}
                                    << Stabilities{0.5, hard, 3.0, easy};
    // With a single rating seen, all four defaults are multiplied by the same factor. Here it is
    // 2, as Good goes from 2.3065 to 4.613.
    QTest::newRow("Good alone: the defaults, scaled")
        << Seen{std::nullopt, std::nullopt, 4.613, std::nullopt} << Cards{0, 0, 5, 0}
        << Stabilities{0.424, 2.5862, 4.613, 16.5912};
    // Again steadier than Good: the rating seen on more cards holds.
    QTest::newRow("out of order") << Seen{5.0, 2.0, 3.0, 10.0} << Cards{50, 5, 10, 20}
                                  << Stabilities{5.0, 5.0, 5.0, 10.0};
    // The formula for Easy used above would give about 2300 days from Hard at 2 and Good at 90, so
    // the upper bound decides.
    QTest::newRow("kept within 100 days") << Seen{1.0, 2.0, 90.0, std::nullopt} << Cards{5, 5, 5, 0}
                                          << Stabilities{1.0, 2.0, 90.0, 100.0};
}

void TestParameterTraining::firstStabilities() {
    using Seen = std::array<std::optional<double>, 4>;
    using Cards = std::array<int, 4>;
    using Stabilities = std::array<double, 4>;
    QFETCH(Seen, seen);
    QFETCH(Cards, cards);
    QFETCH(Stabilities, expected);
    const auto filled = smoothAndFill(seen, cards);
    QVERIFY(filled);
    for (size_t r = 0; r < 4; ++r)
        QVERIFY2(std::abs((*filled)[r] - expected[r]) < 1e-9 * std::max(1.0, expected[r]),
                 qPrintable(QStringLiteral("rating %1: %2 against %3")
                                .arg(r + 1)
                                .arg((*filled)[r])
                                .arg(expected[r])));
    // With no rating seen on any card there is nothing to scale or fill from, and the result is
    // empty.
    QVERIFY(!smoothAndFill({}, {0, 0, 0, 0}));
}

// New parameters replace the current ones only when they predict the same reviews better.
void TestParameterTraining::keepsOnlyWhatIsBetter() {
    const std::vector<ReviewRecord> history = forgetfulLearner();
    const auto fit = fitParameters(history);
    QVERIFY(fit);
    // The order of arguments matters: the parameters in use come first, the candidates second. The
    // swapped call below must give the opposite answer.
    const FitComparison better =
        compareFit(history, MemoryScheduler::DefaultParameters, fit->parameters);
    QVERIFY(better.fittedIsBetter());
    // The comparison must score the way evaluateReviews does, here with its default parameters and
    // over the whole history.
    QCOMPARE(better.currentLogLoss, evaluateReviews(history, 0.9).logLoss);
    QVERIFY(
        !compareFit(history, fit->parameters, MemoryScheduler::DefaultParameters).fittedIsBetter());
    // As good is not better.
    QVERIFY(!compareFit(history, fit->parameters, fit->parameters).fittedIsBetter());
}

void TestParameterTraining::fitIsDue_data() {
    QTest::addColumn<int>("reviews");
    QTest::addColumn<int>("atLastFit");
    QTest::addColumn<bool>("due");
    QTest::newRow("63, never fitted") << 63 << 0 << false;
    QTest::newRow("64, never fitted") << 64 << 0 << true;
    // A tenth of 6000 is 600, so 6600 is the first count that is due; the next row stops one short
    // of it.
    QTest::newRow("a tenth more") << 6600 << 6000 << true;
    QTest::newRow("less than a tenth more") << 6599 << 6000 << false;
    QTest::newRow("fewer than at the last fit") << 5000 << 6000 << false;
}

void TestParameterTraining::fitIsDue() {
    QFETCH(int, reviews);
    QFETCH(int, atLastFit);
    QFETCH(bool, due);
    // The leading :: reaches the program's function. Without it the name would mean this slot,
    // which takes no arguments.
    QCOMPARE(::fitIsDue(reviews, atLastFit), due);
}

void TestParameterTraining::parametersAsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    const QString defaults = parametersText(MemoryScheduler::DefaultParameters);
    QTest::newRow("the defaults") << defaults << true;
    // replace changes the string it is called on, so each row works on a copy of the defaults.
    QTest::newRow("with spaces") << QString(defaults).replace(QLatin1Char(','), QLatin1String(", "))
                                 << true;
    QTest::newRow("20 numbers") << defaults.section(QLatin1Char(','), 0, 19) << false;
    QTest::newRow("22 numbers") << defaults + QLatin1String(",1") << false;
    // The rows that swap a number look for its printed digits. If the defaults change and the
    // digits are no longer found, the text stays valid and the row fails, so these literals must
    // follow the defaults.
    QTest::newRow("a word") << QString(defaults).replace(QLatin1String("6.4133"),
                                                         QLatin1String("six"))
                            << false;
    // The comma is part of the search, so that only a whole number that begins with these digits
    // is matched.
    QTest::newRow("no forgetting curve")
        << QString(defaults).replace(QLatin1String(",0.1542"), QLatin1String(",0")) << false;
    QTest::newRow("a difficulty over 10")
        << QString(defaults).replace(QLatin1String("6.4133"), QLatin1String("11")) << false;
    QTest::newRow("not a number") << QString(defaults).replace(QLatin1String("6.4133"),
                                                               QLatin1String("nan"))
                                  << false;
}

void TestParameterTraining::parametersAsText() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto parsed = parseParameters(text);
    QCOMPARE(bool(parsed), valid);
    // An empty result must not be dereferenced. The valid rows differ at most in spaces, so each
    // has to give back exactly the defaults.
    if (valid)
        QVERIFY(*parsed == MemoryScheduler::DefaultParameters);
    // Every digit is kept where it must read back the same.
    Parameters fine = MemoryScheduler::DefaultParameters;
    // Sixteen significant digits, and the comparison below is exact: a text form that rounds would
    // fail it.
    fine[4] = 6.123456789012345;
    QVERIFY(parseParameters(parametersText(fine, ParametersPrecision::Exact)) == fine);
}

// Every pass's order holds every batch once; a seed always gives the same orders, and
// orders differ from pass to pass.
void TestParameterTraining::batchOrders() {
    BatchOrder one(2023);
    BatchOrder other(2023);
    std::set<std::vector<size_t>> seen;
    for (int pass = 0; pass < 5; ++pass) {
        const std::vector<size_t> order = one.next(20);
        // Both generators advance together, so this compares the orders of the same pass.
        QVERIFY(order == other.next(20));
        std::vector<size_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Once sorted, the order must read 0 to 19, which rules out a batch left out or given
        // twice.
        for (size_t i = 0; i < sorted.size(); ++i)
            QCOMPARE(sorted[i], i);
        seen.insert(order);
    }
    // The set drops equal orders, so five entries mean that no pass repeated another.
    QCOMPARE(int(seen.size()), 5);
    QVERIFY(BatchOrder(7).next(20) != BatchOrder(2023).next(20));
    // A bound draw stays below its bound, also where the first word leaves it in doubt.
    BatchOrder draws(1);
    // The bounds run from 1, where 0 is the only possible draw, to the largest 32-bit value. Zero
    // is not among them, since no draw could lie below it.
    for (const std::uint32_t bound : {1u, 2u, 3u, 479001600u, 4294967295u})
        for (int i = 0; i < 100; ++i)
            QVERIFY(draws.below(bound) < bound);
}

// Runs the tests without creating an application object, so nothing here may depend on one or on
// its event loop.
QTEST_APPLESS_MAIN(TestParameterTraining)
#include "test_parametertraining.moc"
