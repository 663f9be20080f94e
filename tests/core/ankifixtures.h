// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Anki packages made for tests, by SQLite, zstd and libzip, in the shapes of Anki's
// published schema: schema 11 with the note types and decks as JSON in col, schema 18
// with tables of their own and protocol-buffer settings.

struct FixtureNoteType {
    qint64 id = 0;
    QString name;
    bool cloze = false;
    QStringList fields;
    QList<QPair<QString, QString>> templates; // question and answer formats, by ord
};

struct FixtureDeck {
    qint64 id = 0;
    QString name; // "A::B"
    bool filtered = false;
};

struct FixtureNote {
    qint64 id = 0;
    qint64 type = 0;
    QStringList fields;
};

struct FixtureCard {
    qint64 id = 0;
    qint64 note = 0;
    qint64 deck = 0;
    int ord = 0;
    qint64 homeDeck = 0; // odid: the card's own deck while lent to a filtered one
};

struct FixtureReview {
    qint64 timeMs = 0;
    qint64 card = 0;
    int ease = 3;
    int type = 1;
    qint64 durationMs = 5000;
};

struct FixtureCollection {
    QList<FixtureNoteType> types;
    QList<FixtureDeck> decks;
    QList<FixtureNote> notes;
    QList<FixtureCard> cards;
    QList<FixtureReview> reviews;
};

// Anki's stock note types.
FixtureNoteType basicType(qint64 id = 1001);
FixtureNoteType reversedType(qint64 id = 1002);
FixtureNoteType clozeType(qint64 id = 1003);

// A collection of one note type and deck: the notes' fields, a card each.
FixtureCollection simpleCollection(const QList<QStringList>& notes, const QString& deck = "Words");

QByteArray schema11Collection(const FixtureCollection& collection);
QByteArray schema18Collection(const FixtureCollection& collection);
// The collection with table dropped.
QByteArray withoutTable(const QByteArray& collection, const char* table);
// A schema-11 collection of so many basic notes, a card each, made inside SQLite.
QByteArray collectionOfNotes(int notes);
// What Anki 2.1.50 and later put beside the real collection: one note asking to update.
QByteArray dummyCollection();

enum class PackageForm {
    Anki2,  // collection.anki2 alone, schema 11
    Anki21, // collection.anki21 (schema 11) with the dummy collection.anki2, no meta
    Latest, // meta version 3, collection.anki21b (schema 18, zstd), the dummy anki2
};
QByteArray packageBytes(const FixtureCollection& collection, PackageForm form);

// A zip of the entries, stored or deflated.
QByteArray zipBytes(const QList<QPair<QString, QByteArray>>& entries);
QByteArray zstdBytes(const QByteArray& bytes);
// The protocol-buffer bytes of a varint or a length-delimited field.
QByteArray protobufVarintField(int field, quint64 value);
QByteArray protobufBytesField(int field, const QByteArray& value);
