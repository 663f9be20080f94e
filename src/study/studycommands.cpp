// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/studycommands.h"

#include "core/cards/cardset.h"
#include "core/import/anycardsetfile.h"
#include "study/evaluation.h"
#include "study/parameterstext.h"
#include "study/parametertraining.h"
#include "study/reviewhistory.h"
#include "study/reviewlog.h"
#include "study/reviewsession.h"
#include "study/studysettings.h"
#include "study/studytexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

// Answers questions about a review log on the command line: each command reads the log, computes
// its figures and prints them as lines of text. Answers go to output, failures and side notes to
// errors, so a script that reads output gets the answer alone. The helpers here report a failure
// themselves, and the command then returns 1 without printing more. The two commands that score a
// log insist that it exists, while the due counts leave a missing log to the reader.
void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// Returns the exit status 1, so that a command can tell the reason and leave in one statement; the
// helpers that return a bool ignore it.
int fail(std::FILE* errors, const QString& why) {
    printLine(errors, QStringLiteral("mnemocards: %1").arg(why));
    return 1;
}

// On false the reason has been printed already, so callers return 1 and add no message of their
// own.
bool readLog(const QString& logPath, ReviewLogContents& contents, std::FILE* errors) {
    QString error;
    if (readReviewLogFile(logPath, contents, error))
        return true;
    fail(errors, error);
    return false;
}

// A log to score must be there: a missing one is no empty history here.
bool readExistingLog(const QString& logPath, ReviewLogContents& contents, std::FILE* errors) {
    if (!QFileInfo::exists(logPath)) {
        fail(errors,
             QCoreApplication::translate("StudyCommands", "%1 does not exist.").arg(logPath));
        return false;
    }
    return readLog(logPath, contents, errors);
}

// Skipped lines are a note and not a failure: the command goes on with the records that were read,
// and nothing is printed when the count is 0.
void tellSkipped(const ReviewLogContents& contents, const QString& logPath, std::FILE* errors) {
    if (contents.skippedLines > 0)
        printLine(errors, QStringLiteral("mnemocards: %1")
                              .arg(StudyTexts::skippedLines(contents.skippedLines, logPath)));
}

} // namespace

int printDueCounts(const QString& setPath, const QString& logPath, qint64 nowMs, std::FILE* output,
                   std::FILE* errors) {
    CardSet cards;
    const LoadResult loaded = readAnyCardSetFile(setPath, cards);
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" within
    // the path is not taken for a place.
    if (!loaded.ok)
        return fail(errors, QStringLiteral("%1: %2").arg(setPath, loaded.error));
    ReviewLogContents contents;
    if (!readLog(logPath, contents, errors))
        return 1;
    tellSkipped(contents, logPath, errors);
    ReviewHistory history;
    // The replay comes before the session is built, since the session takes its cards' state from
    // this history.
    history.replay(contents.records);
    const ReviewSession session(history, studyCards(cards), loadStudyOptions());
    printLine(output, StudyTexts::dueCounts(session.counts(nowMs)));
    return 0;
}

int printEvaluation(const QString& logPath, double retention,
                    const MemoryScheduler::Parameters& parameters, std::FILE* output,
                    std::FILE* errors) {
    ReviewLogContents contents;
    if (!readExistingLog(logPath, contents, errors))
        return 1;
    const EvaluationScores scores = evaluateReviews(contents.records, retention, parameters);
    // A fixed locale keeps the counts alike on every desktop: 12345 is printed as "12,345"
    // whatever the user's language. The scores below use arg() without %L, which writes a decimal
    // point everywhere.
    const QLocale numbers(QLocale::English);
    printLine(
        output,
        QCoreApplication::translate("StudyCommands", "reviews: %1, cards: %2, lines skipped: %3")
            .arg(numbers.toString(qlonglong(contents.records.size())),
                 numbers.toString(scores.cards), numbers.toString(contents.skippedLines)));
    printLine(output, QCoreApplication::translate("StudyCommands", "%1 scored")
                          .arg(numbers.toString(scores.scored)));
    // With no review scored there is nothing to average, so the output ends after "0 scored"; the
    // log was read, and the status is still 0.
    if (scores.scored == 0)
        return 0;
    printLine(
        output,
        QCoreApplication::translate("StudyCommands", "log loss %1").arg(scores.logLoss, 0, 'f', 4));
    printLine(output,
              QCoreApplication::translate("StudyCommands", "AUC %1").arg(scores.auc, 0, 'f', 4));
    printLine(output, QCoreApplication::translate("StudyCommands", "RMSE (20 bins) %1")
                          .arg(scores.rmse, 0, 'f', 4));
    // The retention comes as a fraction and is shown in percent, 0.9 as 90. It is rounded because
    // a product such as 0.57 * 100 falls just below the whole number and would be cut to 56.
    printLine(output,
              QCoreApplication::translate("StudyCommands", "mean next interval at %1 %: %2 days")
                  .arg(qRound(retention * 100))
                  .arg(scores.meanIntervalDays, 0, 'f', 1));
    return 0;
}

int printOptimization(const QString& logPath, std::FILE* output, std::FILE* errors) {
    ReviewLogContents contents;
    if (!readExistingLog(logPath, contents, errors))
        return 1;
    tellSkipped(contents, logPath, errors);
    // An empty result means that the fit was stopped, which counts as a failure. Too few reviews
    // do not: a fit still comes back, and its kind tells how much of it was learned.
    const std::optional<ParameterFit> fit = fitParameters(contents.records);
    if (!fit)
        return fail(errors, QCoreApplication::translate("StudyCommands", "The fit was stopped."));
    // The note goes to errors, so the first line of output is the parameters in all three cases.
    if (fit->kind != ParameterFit::Kind::Trained)
        printLine(errors,
                  QStringLiteral("mnemocards: %1")
                      .arg(fit->kind == ParameterFit::Kind::Defaults
                               ? QCoreApplication::translate(
                                     "StudyCommands", "Reviews to learn from: %1. The defaults "
                                                      "are kept until there are %2.")
                                     .arg(fit->reviews)
                                     .arg(LeastReviewsToFit)
                               : QCoreApplication::translate(
                                     "StudyCommands",
                                     "Reviews to learn from: %1. Only the first stabilities "
                                     "are fitted until there are %2.")
                                     .arg(fit->reviews)
                                     .arg(LeastReviewsToTrain)));
    printLine(output, parametersText(fit->parameters));
    // The evaluation needs a retention for the mean interval, which is not printed here.
    constexpr double AnyRetention = 0.9;
    // Both sets of parameters are scored on the same records that were given to the fit, so the
    // figures compare how well they match this log and do not foretell reviews to come.
    for (const auto& [label, parameters] :
         {std::pair{QCoreApplication::translate("StudyCommands", "defaults"),
                    MemoryScheduler::DefaultParameters},
          std::pair{QCoreApplication::translate("StudyCommands", "fitted"), fit->parameters}}) {
        const EvaluationScores scores = evaluateReviews(contents.records, AnyRetention, parameters);
        printLine(output,
                  QCoreApplication::translate("StudyCommands", "%1: log loss %2, RMSE (20 bins) %3")
                      .arg(label)
                      .arg(scores.logLoss, 0, 'f', 4)
                      .arg(scores.rmse, 0, 'f', 4));
    }
    return 0;
}
