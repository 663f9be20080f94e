// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/accessibletext.h"

#include "core/cards/textitems.h"

#include <algorithm>

namespace {

TextUnit unitOf(QAccessible::TextBoundaryType type) {
    switch (type) {
    case QAccessible::CharBoundary:
        return TextUnit::Character;
    case QAccessible::WordBoundary:
        return TextUnit::Word;
    case QAccessible::SentenceBoundary:
        return TextUnit::Sentence;
    case QAccessible::ParagraphBoundary:
        return TextUnit::Paragraph;
    case QAccessible::LineBoundary:
        return TextUnit::Line;
    case QAccessible::NoBoundary:
        break;
    }
    return TextUnit::Whole;
}

QString answer(const TextItem& item, int* startOffset, int* endOffset) {
    *startOffset = item.start;
    *endOffset = item.end;
    return item.text;
}

} // namespace

namespace AccessibleText {

QString textAtOffset(const QString& text, int offset, QAccessible::TextBoundaryType type,
                     int* startOffset, int* endOffset) {
    return answer(TextItems::at(text, offset, unitOf(type)), startOffset, endOffset);
}

QString textBeforeOffset(const QString& text, int offset, QAccessible::TextBoundaryType type,
                         int* startOffset, int* endOffset) {
    return answer(TextItems::before(text, offset, unitOf(type)), startOffset, endOffset);
}

QString textAfterOffset(const QString& text, int offset, QAccessible::TextBoundaryType type,
                        int* startOffset, int* endOffset) {
    return answer(TextItems::after(text, offset, unitOf(type)), startOffset, endOffset);
}

QString textBetween(const QString& text, int startOffset, int endOffset) {
    const qsizetype size = text.size();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, size);
    const qsizetype end = endOffset < 0 ? size : std::clamp<qsizetype>(endOffset, start, size);
    return text.mid(start, end - start);
}

QString attributes(int characterCount, int offset, int* startOffset, int* endOffset) {
    *startOffset = offset < 0 || offset > characterCount ? -1 : 0;
    *endOffset = *startOffset < 0 ? -1 : characterCount;
    return {};
}

} // namespace AccessibleText
