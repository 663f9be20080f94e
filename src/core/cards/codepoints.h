// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Where text is cut to keep at most n code points and only whole characters: a letter
// keeps its accents, an emoji sequence or a flag stays together. When the n-th code
// point is followed by more of the same character, the cut moves back to where that
// character starts, so the character is left out whole.
qsizetype cutOffset(QStringView text, qsizetype n);

// The at most n code points that cutOffset keeps.
QString cut(QStringView text, qsizetype n);

// The first offset at or after `offset` that falls between two whole characters
// (text.size() at the latest).
qsizetype characterEnd(QStringView text, qsizetype offset);

} // namespace CodePoints
