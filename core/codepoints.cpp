#include "core/codepoints.h"

#include <QTextBoundaryFinder>

namespace {

bool startsPair(QStringView text, qsizetype at) {
    return text.at(at).isHighSurrogate() && at + 1 < text.size() &&
           text.at(at + 1).isLowSurrogate();
}

QTextBoundaryFinder characterBoundaries(QStringView text) {
    return QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text);
}

} // namespace

namespace CodePoints {

qsizetype count(QStringView text) {
    qsizetype points = 0;
    for (qsizetype at = 0; at < text.size(); ++points)
        at += startsPair(text, at) ? 2 : 1;
    return points;
}

qsizetype offsetOf(QStringView text, qsizetype n) {
    qsizetype at = 0;
    for (qsizetype points = 0; points < n && at < text.size(); ++points)
        at += startsPair(text, at) ? 2 : 1;
    return at;
}

QString left(QStringView text, qsizetype n) {
    return text.left(offsetOf(text, n)).toString();
}

qsizetype cutOffset(QStringView text, qsizetype n) {
    const qsizetype end = offsetOf(text, n);
    if (end >= text.size())
        return text.size();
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
    QTextBoundaryFinder boundaries = characterBoundaries(text);
    boundaries.setPosition(offset);
    if (boundaries.isAtBoundary())
        return offset;
    const qsizetype next = boundaries.toNextBoundary();
    return next < 0 ? text.size() : next;
}

} // namespace CodePoints
