// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/import/ankicollection.h"
#include "core/import/importedcards.h"

#include <QString>

// The two texts of a card made from an Anki card, and the face titles they come with.
struct AnkiCardTexts {
    QString front;
    QString back;
    QString frontTitle; // the names of the fields on the front, " · " between them
    QString backTitle;
    LeftOut leftOut; // the sounds and pictures taken out
};

// What an Anki card shows of its note: the front is what the question format shows of
// the note's fields, in the format's order, " · " between them; the back is what the
// answer format adds beyond the question ({{FrontSide}} is not repeated, {{type:Field}}
// shows the field there). Sections ({{#Field}}…{{/Field}}, {{^Field}}…) count only where
// the note would show them. A cloze card shows its number's deletions as "[…]" (or
// their hints) on the front and the whole text on the back, followed by the fields the
// answer adds. A format that names no field of the note gives the note's first and
// second fields. HTML, character references and sound tags are taken out as a word
// list's are, and counted.
AnkiCardTexts ankiCardTexts(const AnkiNoteType& type, const AnkiNote& note, int ord);
