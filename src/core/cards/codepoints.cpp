// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/codepoints.h"

#include <QTextBoundaryFinder>

namespace {

bool startsPair(QStringView text, qsizetype at) {
    return text.at(at).isHighSurrogate() && at + 1 < text.size() &&
           text.at(at + 1).isLowSurrogate();
}

// Letters, digits, punctuation and symbols of Latin-1 and the Latin extensions (no
// control, no combining mark): two of them in a row are always two characters, so no
// boundary analysis is needed between them.
bool isPlainLatin(QChar c) {
    const char16_t u = c.unicode();
    return u >= 0x20 && u < 0x300 && !(u >= 0x7F && u < 0xA0);
}

bool isPlainBoundary(QStringView text, qsizetype offset) {
    return isPlainLatin(text.at(offset - 1)) && isPlainLatin(text.at(offset));
}

QTextBoundaryFinder characterBoundaries(QStringView text) {
    return QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text);
}

} // namespace

namespace CodePoints {

qsizetype count(QStringView text) {
    // Every unit is a code point of its own, but for the second half of each pair. Pairs
    // cannot overlap (a low surrogate is never a high one), so each is counted alone.
    // Counted without branches, so that the compiler checks many units at a time.
    const char16_t* const units = text.utf16();
    qsizetype pairs = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at)
        pairs += int(QChar::isHighSurrogate(units[at])) & int(QChar::isLowSurrogate(units[at + 1]));
    return text.size() - pairs;
}

qsizetype offsetOf(QStringView text, qsizetype n) {
    // No code point is shorter than one unit.
    if (text.size() <= n)
        return text.size();
    qsizetype at = 0;
    for (qsizetype points = 0; points < n && at < text.size(); ++points)
        at += startsPair(text, at) ? 2 : 1;
    return at;
}

qsizetype cutOffset(QStringView text, qsizetype n) {
    const qsizetype end = offsetOf(text, n);
    if (end >= text.size())
        return text.size();
    if (end > 0 && isPlainBoundary(text, end))
        return end;
    // Whether a character goes on past the cut depends on the code point after it, and
    // on nothing further on: a text of any length costs one short look.
    const QStringView upToNext = text.left(end + offsetOf(text.mid(end), 1));
    QTextBoundaryFinder boundaries = characterBoundaries(upToNext);
    boundaries.setPosition(end);
    if (boundaries.isAtBoundary())
        return end;
    return qMax<qsizetype>(0, boundaries.toPreviousBoundary());
}

QString cut(QStringView text, qsizetype n) {
    return text.left(cutOffset(text, n)).toString();
}

qsizetype characterEnd(QStringView text, qsizetype offset) {
    if (offset <= 0)
        return 0;
    if (offset >= text.size())
        return text.size();
    if (isPlainBoundary(text, offset))
        return offset;
    QTextBoundaryFinder boundaries = characterBoundaries(text);
    boundaries.setPosition(offset);
    if (boundaries.isAtBoundary())
        return offset;
    const qsizetype next = boundaries.toNextBoundary();
    return next < 0 ? text.size() : next;
}

} // namespace CodePoints
