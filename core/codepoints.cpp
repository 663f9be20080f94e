#include "core/codepoints.h"

namespace {

bool startsPair(QStringView text, qsizetype at) {
    return text.at(at).isHighSurrogate() && at + 1 < text.size() &&
           text.at(at + 1).isLowSurrogate();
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

} // namespace CodePoints
