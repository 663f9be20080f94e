// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/importedcards.h"

#include "core/cards/codepoints.h"
#include "core/import/onelinetext.h"

#include <algorithm>
#include <optional>

namespace {

// A text on one line from its first to its last character that is not a blank: the
// blanks around a field mean nothing on a card (as the blanks in front of an item of a
// card-set file), and blanks in front of a long text would be all a cut kept of it.
// A half of a surrogate pair that stands alone (UTF-16 files can hold them) becomes a
// replacement character, as damaged UTF-8 does: storing a text would drop it.
QString fieldText(const QString& text) {
    QString line = withoutTrailingSpaces(textOnOneLine(text));
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar unit = line.at(at);
        if (!unit.isSurrogate())
            continue;
        if (unit.isHighSurrogate() && at + 1 < line.size() && line.at(at + 1).isLowSurrogate())
            ++at;
        else
            line[at] = QChar::ReplacementCharacter;
    }
    qsizetype first = 0;
    while (first < line.size() && line.at(first) == QLatin1Char(' '))
        ++first;
    return line.mid(first);
}

// A title as the editor would hold it, or the default where the file gives none.
QString titleText(const QString& text, const QString& fallback, int& cut) {
    const QString title = fieldText(text);
    if (title.isEmpty())
        return fallback;
    QString kept = withoutTrailingSpaces(CodePoints::cut(title, ImportedTitleLength));
    if (kept != title)
        ++cut;
    return kept;
}

// Whether a card of this text shows something, answered without making the text: for a
// card beyond MaxCards, which is only counted. Blanks are what fieldText turns into
// nothing; where a long first character might still be cut to nothing, the answer is
// left to the whole rule (empty optional).
std::optional<bool> showsSomethingQuickly(QStringView text) {
    const auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || breaksTheLine(c);
    };
    const auto first = std::find_if_not(text.cbegin(), text.cend(), blank);
    if (first == text.cend())
        return false;
    // No character of fewer units than the card holds can be cut to nothing.
    if (text.cend() - first <= CardTextLength)
        return true;
    return std::nullopt;
}

} // namespace

void ImportedCards::setTitles(const QString& front, const QString& back) {
    m_frontTitle = titleText(front, tr("Front"), m_counts.titlesCut);
    m_backTitle = titleText(back, tr("Back"), m_counts.titlesCut);
}

QString ImportedCards::keptText(const QString& line) {
    QString kept = withoutTrailingSpaces(::storedText(line));
    if (kept != line)
        ++m_counts.textsCut;
    return kept;
}

void ImportedCards::add(const QString& front, const QString& back, const LeftOut& leftOut) {
    if (m_cards.size() >= MaxCards) {
        // Only counted: a 16 MiB list has many thousands of these.
        const auto frontShows = showsSomethingQuickly(front);
        const auto backShows = showsSomethingQuickly(back);
        if (frontShows == true || backShows == true) {
            countCard();
            return;
        }
        if (frontShows == false && backShows == false) {
            ++m_emptyPending;
            return;
        }
    }
    const QString frontLine = fieldText(front);
    const QString backLine = fieldText(back);
    // A text whose first character is longer than a card holds is cut to nothing.
    const auto showsNothing = [](const QString& line) {
        return withoutTrailingSpaces(::storedText(line)).isEmpty();
    };
    if (showsNothing(frontLine) && showsNothing(backLine)) {
        ++m_emptyPending;
        return;
    }
    countCard();
    if (m_cards.size() >= MaxCards)
        return;
    m_cards.append({keptText(frontLine), keptText(backLine)});
    m_counts.sounds += leftOut.sounds;
    m_counts.images += leftOut.images;
    m_counts.furtherTexts += leftOut.furtherTexts ? 1 : 0;
}

void ImportedCards::countCard() {
    m_counts.emptySkipped += m_emptyPending;
    m_emptyPending = 0;
    ++m_counts.cards;
}

void ImportedCards::countEmptyBacks() {
    m_counts.emptyBacks = static_cast<int>(std::count_if(
        m_cards.cbegin(), m_cards.cend(), [](const auto& card) { return card.second.isEmpty(); }));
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
