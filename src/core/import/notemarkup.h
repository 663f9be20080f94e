// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The markup that a flashcard program's notes keep in their texts when they are exported
// as word lists.

// The text without its sound tags ("[sound:haus.mp3]"), which a card cannot play; a
// blank on either side of a tag is kept once. Adds the number of tags to removed.
QString withoutSoundTags(const QString& text, int& removed);

// The two faces of a cloze note, whose text hides parts of a sentence:
// "{{c1::Der Hund}} bellt." shows "[…] bellt." on the front and "Der Hund bellt." on the
// back; a deletion with a hint, "{{c1::Der Hund::Tier}}", shows the hint instead,
// "[Tier]". Every deletion (c1, c2, ...) is hidden on the one front. Nothing when the
// text holds no deletion; a deletion that is never closed stays as it is written.
// With a number, only that deletion (cN) is hidden, the others show their text, as the
// card of that number shows the note; nothing when the text holds no deletion cN.
struct ClozeFaces {
    QString front;
    QString back;
};
std::optional<ClozeFaces> clozeFaces(QStringView text, int number = 0);
