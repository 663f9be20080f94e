// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// What an Anki collection holds that becomes cards and reviews, read from its SQLite
// bytes: the note types with their fields and templates and the decks (as JSON in the
// col table in schema 11, in tables of their own from schema 15 on), the notes, the
// cards in Anki's order (by note, then template) and the review log.

struct AnkiTemplate {
    QString name;
    QString question; // the question format, "{{Front}}"
    QString answer;   // the answer format, "{{FrontSide}}<hr id=answer>{{Back}}"
};

struct AnkiNoteType {
    QString name;
    bool cloze = false;
    QStringList fields;                 // in their order
    QHash<int, AnkiTemplate> templates; // by ord
};

struct AnkiDeck {
    QStringList path; // "Japanese::Genki" as {"Japanese", "Genki"}
    bool filtered = false;
};

struct AnkiNote {
    qint64 typeId = 0;
    QStringList fields; // parted by U+001F in the collection
};

struct AnkiCard {
    qint64 id = 0;
    qint64 noteId = 0;
    qint64 deckId = 0; // its own deck: a card lent to a filtered deck is counted home
    int ord = 0;       // the template, or the cloze number less one
};

struct AnkiReview {
    qint64 timeMs = 0; // the row's id
    qint64 cardId = 0;
    int ease = 0;
    int type = 0;
    qint64 durationMs = 0;
};

struct AnkiCollection {
    int schema = 0;
    QHash<qint64, AnkiNoteType> noteTypes;
    QHash<qint64, AnkiDeck> decks;
    QHash<qint64, AnkiNote> notes;
    std::vector<AnkiCard> cards;     // by note, then template
    std::vector<AnkiReview> reviews; // oldest first
};

class AnkiCollectionReader {
    Q_DECLARE_TR_FUNCTIONS(AnkiCollectionReader)

public:
    // What one import takes: a collection beyond these is refused before it is read.
    static constexpr int NoteLimit = 100'000;
    static constexpr int CardLimit = 200'000;
    static constexpr int ReviewLimit = 5'000'000;

    // Reads the collection from bytes, which are left as they were; on failure error says
    // why, in the user's words.
    static FileResult read(const QByteArray& bytes, AnkiCollection& collection);
};
