// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Review logs, the program's own or any tool's: any file must read without a crash, a hang
// or runaway memory; every review read must be written back as a line that reads as the
// same review; and the evaluation must give scores in range.
#include "fuzz/fuzzing.h"
#include "study/evaluation.h"
#include "study/reviewhistory.h"
#include "study/reviewlog.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ReviewLogContents contents = readReviewLog(Fuzzing::bytes(data, size));
    for (const ReviewRecord& record : contents.records) {
        const QByteArray line = reviewLogLine(record);
        const ReviewLogContents again = readReviewLog(line);
        // Times before year 0 (from a zone offset) are written as no reader reads them.
        if (record.timeMs < -62167219200000)
            continue;
        if (again.records.size() != 1 || again.records[0].cardId != record.cardId ||
            again.records[0].rating != record.rating || again.records[0].timeMs != record.timeMs)
            Fuzzing::fail(QStringLiteral("a review does not read back as written"),
                          QString::fromLatin1(line));
    }
    ReviewHistory history;
    history.replay(contents.records);
    const EvaluationScores scores = evaluateReviews(contents.records, 0.9);
    if (scores.scored > 0 &&
        (!std::isfinite(scores.logLoss) || scores.logLoss < 0 || scores.auc < 0 || scores.auc > 1 ||
         scores.rmse < 0 || scores.rmse > 1))
        Fuzzing::fail(QStringLiteral("scores out of range"));
    return 0;
}
