// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/evaluation.h"
#include "study/parametertraining.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

namespace {

using Parameters = MemoryScheduler::Parameters;

struct ReferenceHistory {
    QString name;
    QString logPath;
    int trainingReviews = 0;
    int heldOutItems = 0;
    Parameters parameters{};
    double heldOutLogLoss = 0;
    double defaultsHeldOutLogLoss = 0;
};

// The figures scripts/fsrs-reference.sh had fsrs-rs make.
std::vector<ReferenceHistory> referenceHistories() {
    QFile file(QStringLiteral(MNEMO_REFERENCE_DIR "/fsrs-rs-figures.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<ReferenceHistory> histories;
    const QJsonArray all = QJsonDocument::fromJson(file.readAll())["histories"].toArray();
    for (const QJsonValue& value : all) {
        ReferenceHistory history;
        history.name = value["name"].toString();
        QString log = value["log"].toString();
        history.logPath = log.startsWith(QLatin1String("shared:"))
                              ? QStringLiteral(MNEMO_SHARED_DATA "/") + log.mid(7)
                              : QStringLiteral(MNEMO_REFERENCE_DIR "/") + log;
        history.trainingReviews = value["trainingReviews"].toInt();
        history.heldOutItems = value["heldOutItems"].toInt();
        const QJsonArray parameters = value["parameters"].toArray();
        for (qsizetype k = 0; k < parameters.size() && k < 21; ++k)
            history.parameters[size_t(k)] = parameters[k].toDouble();
        history.heldOutLogLoss = value["heldOutLogLoss"].toDouble();
        history.defaultsHeldOutLogLoss = value["defaultsHeldOutLogLoss"].toDouble();
        histories.push_back(history);
    }
    return histories;
}

std::vector<ReviewRecord> inTimeOrder(std::vector<ReviewRecord> records) {
    std::stable_sort(
        records.begin(), records.end(),
        [](const ReviewRecord& a, const ReviewRecord& b) { return a.timeMs < b.timeMs; });
    return records;
}

} // namespace

class TestParameterTraining : public QObject {
    Q_OBJECT

private slots:
    void matchesTheReferenceTrainer_data();
    void matchesTheReferenceTrainer();
};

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
    if (!QFileInfo::exists(reference.logPath))
        QSKIP(qPrintable(QStringLiteral("%1 is not there").arg(reference.logPath)));
    ReviewLogContents contents;
    QString error;
    QVERIFY2(readReviewLogFile(reference.logPath, contents, error), qPrintable(error));
    const std::vector<ReviewRecord> all = inTimeOrder(contents.records);
    const size_t split = size_t(reference.trainingReviews);
    QVERIFY(split > 0 && split < all.size());
    const std::vector<ReviewRecord> training(all.begin(), all.begin() + qsizetype(split));

    QElapsedTimer timer;
    timer.start();
    const auto fit = fitParameters(training);
    const qint64 ms = timer.elapsed();
    QVERIFY(fit);
    QCOMPARE(fit->kind, ParameterFit::Kind::Trained);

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
    QVERIFY2(ours.logLoss < theirs.logLoss + 0.002,
             qPrintable(QStringLiteral("%1 against %2").arg(ours.logLoss).arg(theirs.logLoss)));
}

QTEST_APPLESS_MAIN(TestParameterTraining)
#include "test_parametertraining.moc"
