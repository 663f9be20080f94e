// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/textitems.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

void addFinderBoundaries(QList<int>& positions, const QString& text,
                         QTextBoundaryFinder::BoundaryType type, bool itemEdgesOnly) {
    QTextBoundaryFinder finder(type, text);
    // toNextBoundary() gives -1 after the last boundary: the end ends every walk.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary()) {
        const auto reasons = finder.boundaryReasons();
        if (!itemEdgesOnly ||
            (reasons & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
            positions << int(at);
    }
}

// Where the items of the unit begin, in order, with the text's length last.
QList<int> itemStarts(const QString& text, TextUnit unit) {
    QList<int> positions{0};
    switch (unit) {
    case TextUnit::Character:
        addFinderBoundaries(positions, text, QTextBoundaryFinder::Grapheme, false);
        break;
    case TextUnit::Word:
        // A run of blanks is one item between two words.
        addFinderBoundaries(positions, text, QTextBoundaryFinder::Word, true);
        break;
    case TextUnit::Sentence:
        addFinderBoundaries(positions, text, QTextBoundaryFinder::Sentence, false);
        break;
    case TextUnit::Line:
    case TextUnit::Paragraph:
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            const bool lineEnd =
                text.at(i) == u'\n' || (text.at(i) == u'\r' && text.at(i + 1) != u'\n');
            if (lineEnd)
                positions << int(i + 1);
        }
        break;
    case TextUnit::Whole:
        break;
    }
    positions << int(text.size());
    return positions;
}

TextItem itemBetween(const QString& text, int start, int end) {
    return {text.mid(start, end - start), start, end};
}

// The index of the item that offset (0 to below the length) lies in.
qsizetype itemIndex(const QList<int>& starts, int offset) {
    return std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
}

// The offset a screen reader meant, or -1 for none.
int validOffset(const QString& text, int offset) {
    if (text.isEmpty() || offset < -1 || offset > text.size())
        return -1;
    return offset == -1 ? int(text.size()) : offset;
}

} // namespace

namespace TextItems {

TextItem at(const QString& text, int offset, TextUnit unit) {
    offset = validOffset(text, offset);
    if (offset < 0)
        return {};
    if (unit == TextUnit::Whole)
        return itemBetween(text, 0, int(text.size()));
    if (offset == text.size())
        return {};
    const QList<int> starts = itemStarts(text, unit);
    const qsizetype i = itemIndex(starts, offset);
    return itemBetween(text, starts.at(i), starts.at(i + 1));
}

TextItem before(const QString& text, int offset, TextUnit unit) {
    offset = validOffset(text, offset);
    if (offset < 0 || unit == TextUnit::Whole)
        return {};
    const QList<int> starts = itemStarts(text, unit);
    // The item that ends where the item at offset begins; at the end, the last one.
    const qsizetype current = offset == text.size() ? starts.size() - 1 : itemIndex(starts, offset);
    if (current == 0)
        return {};
    return itemBetween(text, starts.at(current - 1), starts.at(current));
}

TextItem after(const QString& text, int offset, TextUnit unit) {
    offset = validOffset(text, offset);
    if (offset < 0 || unit == TextUnit::Whole || offset == text.size())
        return {};
    const QList<int> starts = itemStarts(text, unit);
    const qsizetype next = itemIndex(starts, offset) + 1;
    if (next + 1 >= starts.size())
        return {};
    return itemBetween(text, starts.at(next), starts.at(next + 1));
}

} // namespace TextItems
