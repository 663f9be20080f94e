// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/importnotice.h"

#include "core/cards/cardset.h"
#include "core/import/importedcards.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Each sentence is whole in the singular and in the plural, so that a translation can
// word both its own way; %1 is the count.
QString countSentence(int n, const char* one, const char* many) {
    return QCoreApplication::translate("ImportNotice", n == 1 ? one : many).arg(n);
}

QString skippedSentence(int n, ImportUnit unit) {
    if (unit == ImportUnit::Line)
        return countSentence(
            n, QT_TRANSLATE_NOOP("ImportNotice", "%1 line held no card text and was skipped."),
            QT_TRANSLATE_NOOP("ImportNotice", "%1 lines held no card text and were skipped."));
    return countSentence(
        n, QT_TRANSLATE_NOOP("ImportNotice", "%1 entry held no card text and was skipped."),
        QT_TRANSLATE_NOOP("ImportNotice", "%1 entries held no card text and were skipped."));
}

} // namespace

QString importNotice(const ImportCounts& counts, ImportUnit unit) {
    QStringList sentences;
    if (counts.cards > MaxCards)
        sentences << QCoreApplication::translate(
                         "ImportNotice",
                         "Kept the first %1 of the %2 cards: a set holds at most %1.")
                         .arg(MaxCards)
                         .arg(counts.cards);
    if (counts.textsCut > 0)
        sentences << countSentence(counts.textsCut,
                                   QT_TRANSLATE_NOOP("ImportNotice",
                                                     "%1 card text was longer than %2 characters "
                                                     "and was cut."),
                                   QT_TRANSLATE_NOOP("ImportNotice",
                                                     "%1 card texts were longer than %2 characters "
                                                     "and were cut."))
                         .arg(CardTextLength);
    if (counts.titlesCut > 0)
        sentences << countSentence(
                         counts.titlesCut,
                         QT_TRANSLATE_NOOP("ImportNotice",
                                           "%1 face title was longer than %2 characters "
                                           "and was cut."),
                         QT_TRANSLATE_NOOP("ImportNotice",
                                           "%1 face titles were longer than %2 characters "
                                           "and were cut."))
                         .arg(ImportedTitleLength);
    if (counts.emptySkipped > 0)
        sentences << skippedSentence(counts.emptySkipped, unit);
    if (counts.furtherTexts > 0)
        sentences << countSentence(
            counts.furtherTexts,
            QT_TRANSLATE_NOOP("ImportNotice", "%1 line held more texts than a front and a "
                                              "back; the others were left out."),
            QT_TRANSLATE_NOOP("ImportNotice", "%1 lines held more texts than a front and a "
                                              "back; the others were left out."));
    if (counts.sounds > 0)
        sentences << countSentence(
            counts.sounds,
            QT_TRANSLATE_NOOP("ImportNotice", "%1 sound was left out: a card holds only text."),
            QT_TRANSLATE_NOOP("ImportNotice", "%1 sounds were left out: a card holds only text."));
    if (counts.images > 0)
        sentences << countSentence(
            counts.images,
            QT_TRANSLATE_NOOP("ImportNotice", "%1 picture was left out: a card holds only text."),
            QT_TRANSLATE_NOOP("ImportNotice",
                              "%1 pictures were left out: a card holds only text."));
    if (counts.emptyBacks > 0)
        sentences << countSentence(
            counts.emptyBacks,
            QT_TRANSLATE_NOOP("ImportNotice", "The file holds words of one language: %1 "
                                              "card has no back, as its entry holds no "
                                              "other text."),
            QT_TRANSLATE_NOOP("ImportNotice", "The file holds words of one language: %1 "
                                              "cards have no back, as their entries hold "
                                              "no other text."));
    return sentences.join(QLatin1Char('\n'));
}
