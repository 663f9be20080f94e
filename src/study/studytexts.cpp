// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/studytexts.h"

#include <QDir>

#include <cmath>

// Turns times and counts into translated sentences, with a separate text for one so that the
// singular reads right. A wait is told in the largest fitting unit: minutes when there are any,
// then days below 30, months below 365 and years beyond.
QString StudyTexts::comeBack(const ComeBack& comeBack) {
    if (comeBack.minutes > 0)
        return tr("%1 min").arg(comeBack.minutes);
    const int days = comeBack.days;
    if (days < 30)
        return days == 1 ? tr("1 day") : tr("%1 days").arg(days);
    if (days < 365) {
        // Rounded to the nearest average month: 45 days give 1 month, 46 days give 2.
        const int months = std::max(1, int(std::lround(days / 30.44)));
        return months == 1 ? tr("1 month") : tr("%1 months").arg(months);
    }
    // Kept to one decimal before the comparison, so 365 to 383 days all read "1 year" and 384 days
    // read "1.1 years". The 'g' format drops a trailing zero: "2 years".
    const double years = std::round(days / 365.25 * 10.0) / 10.0;
    if (years == 1.0)
        return tr("1 year");
    return tr("%1 years").arg(years, 0, 'g', 4);
}

QString StudyTexts::counts(const StudyCounts& counts) {
    return tr("%1 due, %2 learning, %3 new, %4 learned")
        .arg(counts.due)
        .arg(counts.learning)
        .arg(counts.fresh)
        .arg(counts.learned);
}

// Cards in learning are split by whether their step has passed: 10 due, 5 learning of which 2 due,
// and 180 learned give 12 due and 183 learned.
QString StudyTexts::dueCounts(const StudyCounts& counts) {
    return tr("%1 due, %2 new, %3 learned")
        .arg(counts.due + counts.learningDue)
        .arg(counts.fresh)
        .arg(counts.learned + counts.learning - counts.learningDue);
}

QString StudyTexts::sitting(int answered, int left) {
    return tr("%1 answered, %2 left").arg(answered).arg(left);
}

QString StudyTexts::nothingDue(const std::optional<ComeBack>& next) {
    if (!next)
        return tr("Nothing is due.");
    // Without this case comeBack() would say "0 days".
    if (next->minutes == 0 && next->days == 0)
        return tr("Nothing is due. The next card is due now.");
    return tr("Nothing is due. The next card is due in %1.").arg(comeBack(*next));
}

QString StudyTexts::rememberedShare(const ReviewSession::Share& share) {
    // Leaves before the division below, which needs at least one review.
    if (share.reviews == 0)
        return tr("No reviews in the last 30 days.");
    const int percent = int(std::lround(100.0 * share.remembered / share.reviews));
    return share.reviews == 1 ? tr("Remembered in the last 30 days: %1 % of 1 review").arg(percent)
                              : tr("Remembered in the last 30 days: %1 % of %2 reviews")
                                    .arg(percent)
                                    .arg(share.reviews);
}

QString StudyTexts::skippedLines(int count, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    // The path is filled in last, so a "%1" within it is not replaced by the count.
    return count == 1
               ? tr("1 line of the review history %1 is not a review and was skipped.").arg(shown)
               : tr("%1 lines of the review history %2 are not reviews and were skipped.")
                     .arg(count)
                     .arg(shown);
}
