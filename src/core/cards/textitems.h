// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The units a screen reader reads a text in.
enum class TextUnit { Character, Word, Sentence, Line, Paragraph, Whole };

// A piece of a text and where it lies: text is the text from start to end. Nothing
// (start and end -1) where there is no such piece.
struct TextItem {
    QString text;
    int start = -1;
    int end = -1;
};

// The pieces of a text a screen reader asks for by offset, answered without ever
// looping: the text is cut into consecutive items of the unit (characters as the user
// sees them, so that no emoji or accent is split; words and the blanks between them;
// sentences; lines and paragraphs, both ended by a line break; the whole text), and an
// offset from 0 to the length names the item it lies in. Offset -1 stands for the end.
// At the end no item begins, so textAt and textAfter give nothing there and textBefore
// gives the last item; Whole gives the whole text at any offset and nothing before or
// after it. An offset outside the text, or an empty text, gives nothing.
namespace TextItems {

TextItem at(const QString& text, int offset, TextUnit unit);
TextItem before(const QString& text, int offset, TextUnit unit);
TextItem after(const QString& text, int offset, TextUnit unit);

} // namespace TextItems
