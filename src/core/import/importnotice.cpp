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
    return sentences.join(QLatin1Char('\n'));
}
