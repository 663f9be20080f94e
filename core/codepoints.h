#pragma once

#include <QString>
#include <QStringView>

// Card texts are limited and wrapped by characters as the user sees them: Unicode code
// points, so that a character outside the Basic Multilingual Plane (an emoji, a musical
// symbol) counts once and a surrogate pair is never split.
namespace CodePoints {

// The number of code points in text; a lone surrogate counts as one.
qsizetype count(QStringView text);

// The UTF-16 offset just after the first n code points of text (text.size() when it
// holds fewer).
qsizetype offsetOf(QStringView text, qsizetype n);

// The first n code points of text.
QString left(QStringView text, qsizetype n);

} // namespace CodePoints
