// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// The kinds of file a set can be loaded from.
enum class FileKind { CardSet, TabSeparated, CommaSeparated, Vocabulary };

// How many bytes of a file kindOfFile looks at.
inline constexpr qsizetype FileKindHeadSize = 64 * 1024;

// The kind of the file at path from what its first bytes (head: FileKindHeadSize of
// them, and one more where the file goes on) hold, so that a card set keeps its meaning
// under any name: XML with a "kvtml" root (or DOCTYPE), well-formed as far as it goes, is
// a vocabulary file; a file that opens with a flashcard program's settings lines
// ("#separator:", "#html:", "#columns:"...) or has a tab on every line is a word list; a
// file whose every line is one text by the card-set rules is a card set, but for a ".csv"
// file whose every line holds a semicolon, which only a list of values would have. Where
// both readings hold, a ".crd" name decides for the card set (unless elements within a
// kvtml root make it a vocabulary file). UTF-16 text is never a card set. Where the
// content cannot tell, the name's extension (in any case) decides: ".txt" and ".tsv"
// tab-separated, ".csv" comma-separated, ".kvtml" vocabulary (also an XML file that is
// damaged, so that its reader tells where), anything else a card set.
FileKind kindOfFile(const QString& path, QByteArrayView head);

// What the first bytes of a file hold, as far as its kind depends on it: looked at once,
// it tells the kind under any name.
struct HeadLook {
    bool utf16 = false;                // UTF-16 text, behind its mark or without it
    bool noLines = false;              // no line holds more than blanks
    bool tabInEveryLine = false;       // outside quotes
    bool semicolonInEveryLine = false; // outside quotes
    bool readsAsCardSet = false;       // every line is one text by the card-set rules
    bool settingsLines = false;        // it opens with a flashcard program's settings lines
    bool xmlDeclaration = false;       // it begins with an XML declaration
    bool vocabularyRoot = false;       // its root element, or the one its DOCTYPE names, is kvtml
    bool innerElement = false;         // an element lies within the root
    bool wellFormedXml = false;        // as far as it goes: a head cut short may end anywhere
};
HeadLook lookAtHead(QByteArrayView head);
FileKind kindOfFile(const QString& path, const HeadLook& look);

// The kind of file the name alone stands for, as above.
FileKind kindOfName(const QString& path);
