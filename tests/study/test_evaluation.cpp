// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/evaluation.h"

#include <QFileInfo>
#include <QTest>

class TestEvaluation : public QObject {
    Q_OBJECT

private slots:
    void realLearnersLog();
    void scoresOnlyLaterDays();
    void reviewsInTimeOrder();
};

// A real learner's log, published with the open scheduling tools, and the scores the
// open benchmark's way of scoring gives on it.
void TestEvaluation::realLearnersLog() {
    const QString path = QStringLiteral(MNEMO_SHARED_DATA "/review-log-sample.csv");
    if (!QFileInfo::exists(path))
        QSKIP(qPrintable(QStringLiteral("%1 is not there").arg(path)));
    ReviewLogContents contents;
    QString error;
    QVERIFY2(readReviewLogFile(path, contents, error), qPrintable(error));
    QCOMPARE(int(contents.records.size()), 12580);
    QCOMPARE(contents.skippedLines, 0);
    const EvaluationScores scores = evaluateReviews(contents.records, 0.9);
    QCOMPARE(scores.cards, 1205);
    QCOMPARE(scores.scored, 6276);
    QCOMPARE(QString::number(scores.logLoss, 'f', 4), QStringLiteral("0.4650"));
    QCOMPARE(QString::number(scores.auc, 'f', 4), QStringLiteral("0.7270"));
    QCOMPARE(QString::number(scores.rmse, 'f', 4), QStringLiteral("0.0394"));
}

// A card's first review and one on the same UTC study day (which ends at 04:00 UTC) as
// the one before are not scored; one a study day later is.
void TestEvaluation::scoresOnlyLaterDays() {
    const ReviewLogContents contents =
        readReviewLog(QByteArray("card_id,review_rating,review_time,review_duration\n"
                                 "1,3,2024-05-01T10:00:00Z,0\n"
                                 "1,3,2024-05-02T03:59:59Z,0\n"
                                 "1,1,2024-05-02T04:00:00Z,0\n"
                                 "2,3,2024-05-02T05:00:00Z,0\n"));
    const EvaluationScores scores = evaluateReviews(contents.records, 0.9);
    QCOMPARE(scores.cards, 2);
    QCOMPARE(scores.scored, 1);
    // Forgotten, predicted as a card of S = 2.3065 (more than Good's, after a same-day
    // Good) one day on: the loss is that of a prediction around 0.95.
    QVERIFY(scores.logLoss > 2.5 && scores.logLoss < 3.5);
}

// A log joined from two scores as the same log in time order.
void TestEvaluation::reviewsInTimeOrder() {
    const QByteArray header("card_id,review_rating,review_time,review_duration\n");
    const QByteArray first("1,3,2024-05-01T10:00:00Z,0\n2,1,2024-05-01T11:00:00Z,0\n");
    const QByteArray second("1,1,2024-05-09T10:00:00Z,0\n2,3,2024-05-03T11:00:00Z,0\n"
                            "1,3,2024-05-12T10:00:00Z,0\n");
    const EvaluationScores sorted =
        evaluateReviews(readReviewLog(header + first + second).records, 0.9);
    const EvaluationScores joined =
        evaluateReviews(readReviewLog(header + second + first).records, 0.9);
    QCOMPARE(sorted.scored, 3);
    QCOMPARE(joined.scored, sorted.scored);
    QCOMPARE(joined.logLoss, sorted.logLoss);
    QCOMPARE(joined.meanIntervalDays, sorted.meanIntervalDays);
}

QTEST_APPLESS_MAIN(TestEvaluation)
#include "test_evaluation.moc"
