#include "core/importnotice.h"

#include "core/cardset.h"
#include "core/importedcards.h"

#include <QStringList>

namespace {

// "1 line" or "5 lines".
QString quantity(int n, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString wasOrWere(int n) {
    return n == 1 ? QStringLiteral("was") : QStringLiteral("were");
}

QString cutSentence(int n, const QString& one, const QString& many, int limit) {
    return QStringLiteral("%1 %2 longer than %3 characters and %2 cut.")
        .arg(quantity(n, one, many), wasOrWere(n))
        .arg(limit);
}

QString skippedSentence(int n, ImportUnit unit) {
    const QString what = unit == ImportUnit::Line
                             ? quantity(n, QStringLiteral("line"), QStringLiteral("lines"))
                             : quantity(n, QStringLiteral("entry"), QStringLiteral("entries"));
    return QStringLiteral("%1 held no card text and %2 skipped.").arg(what, wasOrWere(n));
}

} // namespace

QString importNotice(const ImportCounts& counts, ImportUnit unit) {
    QStringList sentences;
    if (counts.cards > MaxCards)
        sentences << QStringLiteral("Kept the first %1 of the %2 cards: a set holds at most %1.")
                         .arg(MaxCards)
                         .arg(counts.cards);
    if (counts.textsCut > 0)
        sentences << cutSentence(counts.textsCut, QStringLiteral("card text"),
                                 QStringLiteral("card texts"), CardTextLength);
    if (counts.titlesCut > 0)
        sentences << cutSentence(counts.titlesCut, QStringLiteral("face title"),
                                 QStringLiteral("face titles"), ImportedTitleLength);
    if (counts.emptySkipped > 0)
        sentences << skippedSentence(counts.emptySkipped, unit);
    return sentences.join(QLatin1Char('\n'));
}
