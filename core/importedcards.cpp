#include "core/importedcards.h"

#include "core/codepoints.h"
#include "core/onelinetext.h"

namespace {

// A title as the editor would hold it, or the default where the file gives none.
QString titleText(const QString& text, const QString& fallback, int& cut) {
    const QString title = withoutTrailingSpaces(textOnOneLine(text));
    if (title.isEmpty())
        return fallback;
    const QString kept = withoutTrailingSpaces(CodePoints::cut(title, ImportedTitleLength));
    if (kept != title)
        ++cut;
    return kept;
}

} // namespace

void ImportedCards::setTitles(const QString& front, const QString& back) {
    m_frontTitle = titleText(front, tr("Front"), m_counts.titlesCut);
    m_backTitle = titleText(back, tr("Back"), m_counts.titlesCut);
}

QString ImportedCards::keptText(const QString& line) {
    const QString kept = withoutTrailingSpaces(::storedText(line));
    if (kept != line)
        ++m_counts.textsCut;
    return kept;
}

void ImportedCards::add(const QString& front, const QString& back) {
    const QString frontLine = withoutTrailingSpaces(textOnOneLine(front));
    const QString backLine = withoutTrailingSpaces(textOnOneLine(back));
    if (frontLine.isEmpty() && backLine.isEmpty()) {
        ++m_emptyPending;
        return;
    }
    m_counts.emptySkipped += m_emptyPending;
    m_emptyPending = 0;
    ++m_counts.cards;
    if (m_cards.size() < MaxCards)
        m_cards.append({keptText(frontLine), keptText(backLine)});
}

LoadResult ImportedCards::putInto(CardSet& set) const {
    if (m_cards.isEmpty())
        return FileResult::failure(tr("The file holds no cards."));
    set.header().setFront(m_frontTitle);
    set.header().setBack(m_backTitle);
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        Card& card = set[static_cast<int>(i) + 1];
        card.setFront(m_cards.at(i).first);
        card.setBack(m_cards.at(i).second);
    }
    set.setCount(static_cast<int>(m_cards.size()));
    return LoadResult(FileResult::success(), importNotice(m_counts, m_unit));
}
