// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

// The text-at, before and after offset answers of an accessible text interface, from
// TextItems: Qt 6.4's own answers loop forever when a screen reader asks for the word at
// the end of a text. Each returns the piece and sets *startOffset and *endOffset to
// where it lies, or to -1 where there is none.
namespace AccessibleText {

QString textAtOffset(const QString& text, int offset, QAccessible::TextBoundaryType type,
                     int* startOffset, int* endOffset);
QString textBeforeOffset(const QString& text, int offset, QAccessible::TextBoundaryType type,
                         int* startOffset, int* endOffset);
QString textAfterOffset(const QString& text, int offset, QAccessible::TextBoundaryType type,
                        int* startOffset, int* endOffset);

// The text from startOffset to endOffset (-1: to its end), both kept within the text.
QString textBetween(const QString& text, int startOffset, int endOffset);

// The attributes at offset of a text of characterCount characters: one run without any
// over the whole text, or none (-1) where offset lies outside it.
QString attributes(int characterCount, int offset, int* startOffset, int* endOffset);

} // namespace AccessibleText
