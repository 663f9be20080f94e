// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/core/ankifixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>
#include <zip.h>
#include <zstd.h>

#include <stdexcept>

namespace {

// Builds Anki collections and packages in memory as byte arrays, from plain fixture structs. Each
// collection function opens its own in-memory Db, creates the tables, writes note types and decks
// in the layout of its schema, and leaves notes, cards and reviews to insertRows, whose tables
// both schemas share. Db then serializes itself to the bytes a collection file would hold.
// packageBytes picks the entries for a package form, compresses some with zstd, and has zipBytes
// pack them. Failed checks along the way are thrown as std::runtime_error.
const char* const Schema11 = R"(
CREATE TABLE col (id integer PRIMARY KEY, crt integer NOT NULL, mod integer NOT NULL,
  scm integer NOT NULL, ver integer NOT NULL, dty integer NOT NULL, usn integer NOT NULL,
  ls integer NOT NULL, conf text NOT NULL, models text NOT NULL, decks text NOT NULL,
  dconf text NOT NULL, tags text NOT NULL);
CREATE TABLE notes (id integer PRIMARY KEY, guid text NOT NULL, mid integer NOT NULL,
  mod integer NOT NULL, usn integer NOT NULL, tags text NOT NULL, flds text NOT NULL,
  sfld integer NOT NULL, csum integer NOT NULL, flags integer NOT NULL, data text NOT NULL);
CREATE TABLE cards (id integer PRIMARY KEY, nid integer NOT NULL, did integer NOT NULL,
  ord integer NOT NULL, mod integer NOT NULL, usn integer NOT NULL, type integer NOT NULL,
  queue integer NOT NULL, due integer NOT NULL, ivl integer NOT NULL, factor integer NOT NULL,
  reps integer NOT NULL, lapses integer NOT NULL, left integer NOT NULL, odue integer NOT NULL,
  odid integer NOT NULL, flags integer NOT NULL, data text NOT NULL);
CREATE TABLE revlog (id integer PRIMARY KEY, cid integer NOT NULL, usn integer NOT NULL,
  ease integer NOT NULL, ivl integer NOT NULL, lastIvl integer NOT NULL,
  factor integer NOT NULL, time integer NOT NULL, type integer NOT NULL);
CREATE TABLE graves (usn integer NOT NULL, oid integer NOT NULL, type integer NOT NULL);
CREATE INDEX ix_cards_nid ON cards (nid);
CREATE INDEX ix_revlog_cid ON revlog (cid);
)";

// The tables schema 15 brought, as schema 18 still has them.
const char* const Schema18Tables = R"(
CREATE TABLE deck_config (id integer PRIMARY KEY NOT NULL, name text NOT NULL COLLATE unicase,
  mtime_secs integer NOT NULL, usn integer NOT NULL, config blob NOT NULL);
CREATE TABLE config (KEY text NOT NULL PRIMARY KEY, usn integer NOT NULL,
  mtime_secs integer NOT NULL, val blob NOT NULL) without rowid;
CREATE TABLE fields (ntid integer NOT NULL, ord integer NOT NULL,
  name text NOT NULL COLLATE unicase, config blob NOT NULL, PRIMARY KEY (ntid, ord)) without rowid;
CREATE UNIQUE INDEX idx_fields_name_ntid ON fields (name, ntid);
CREATE TABLE templates (ntid integer NOT NULL, ord integer NOT NULL,
  name text NOT NULL COLLATE unicase, mtime_secs integer NOT NULL, usn integer NOT NULL,
  config blob NOT NULL, PRIMARY KEY (ntid, ord)) without rowid;
CREATE UNIQUE INDEX idx_templates_name_ntid ON templates (name, ntid);
CREATE TABLE notetypes (id integer NOT NULL PRIMARY KEY, name text NOT NULL COLLATE unicase,
  mtime_secs integer NOT NULL, usn integer NOT NULL, config blob NOT NULL);
CREATE UNIQUE INDEX idx_notetypes_name ON notetypes (name);
CREATE TABLE decks (id integer PRIMARY KEY NOT NULL, name text NOT NULL COLLATE unicase,
  mtime_secs integer NOT NULL, usn integer NOT NULL, common blob NOT NULL, kind blob NOT NULL);
CREATE UNIQUE INDEX idx_decks_name ON decks (name);
CREATE TABLE tags (tag text NOT NULL PRIMARY KEY COLLATE unicase, usn integer NOT NULL,
  collapsed boolean NOT NULL, config blob NULL) without rowid;
)";

// SQLite passes lengths in bytes and text that need not end in a NUL, so both strings are built
// from pointer and length. Names that differ only in case compare equal: "Basic" and "basic" clash
// in the unique indexes of schema 18.
int unicase(void*, int leftSize, const void* left, int rightSize, const void* right) {
    return QString::fromUtf8(static_cast<const char*>(left), leftSize)
        .compare(QString::fromUtf8(static_cast<const char*>(right), rightSize),
                 Qt::CaseInsensitive);
}

// Owns one SQLite connection to a private in-memory database, so two fixtures cannot see each
// other's tables.
class Db {
public:
    Db() {
        if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
            throw std::runtime_error("sqlite3_open");
        // A collation belongs to the connection and is not stored in the database. It has to be
        // registered before Schema18Tables runs, because its indexes use unicase, and whoever
        // opens the serialized bytes must register one of their own.
        sqlite3_create_collation(m_db, "unicase", SQLITE_UTF8, nullptr, unicase);
    }
    // Statements from prepare() must be finalized before this runs: sqlite3_close refuses with
    // SQLITE_BUSY while one is outstanding.
    ~Db() { sqlite3_close(m_db); }
    // A copy would close the same connection a second time.
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Takes several statements in one string, as the schemas are, and stops at the first that
    // fails.
    void exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // The message is SQLite's memory, so it is copied before it is freed and the exception
            // carries the copy.
            const std::string why = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(why);
        }
    }
    // Runs sql once for each row of values, bound in order (qint64 or QByteArray as text,
    // QVariant-free to keep it plain).
    sqlite3_stmt* prepare(const char* sql) {
        // Compiles one statement and hands it to the caller, who binds values, calls run() for
        // each row and finalizes it at the end. The -1 below makes SQLite read up to the
        // terminating NUL.
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        return statement;
    }
    // Meant for statements that return no rows: a SELECT that yields one gives SQLITE_ROW, which
    // throws here.
    void run(sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        // The reset makes the statement ready for the next row, but bindings outlive a reset.
        // Clearing them turns a forgotten value into NULL, which a NOT NULL column rejects,
        // instead of silently repeating the previous row's value.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    // The database becomes these bytes, which SQLite frees.
    void deserialize(unsigned char* bytes, qsizetype size) {
        // FREEONCLOSE hands the buffer to SQLite, so it must come from sqlite3_malloc64 and the
        // caller must not free it. RESIZEABLE lets SQLite reallocate it; without that, inserts
        // could not grow the database past the size given here.
        if (sqlite3_deserialize(m_db, "main", bytes, size, size,
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) !=
            SQLITE_OK)
            throw std::runtime_error("sqlite3_deserialize");
    }
    // With no flags, sqlite3_serialize returns a fresh allocation that the caller owns, so it is
    // freed once the QByteArray has its own copy.
    QByteArray bytes() {
        sqlite3_int64 size = 0;
        unsigned char* data = sqlite3_serialize(m_db, "main", &size, 0);
        QByteArray copy(reinterpret_cast<const char*>(data), qsizetype(size));
        sqlite3_free(data);
        return copy;
    }

private:
    sqlite3* m_db = nullptr;
};

// SQLITE_TRANSIENT makes SQLite copy the text at once. That is needed because utf8 is gone when
// this function returns, before the statement is stepped. Indexes count from 1, matching ?1 in the
// SQL.
void bindText(sqlite3_stmt* statement, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}
void bindBlob(sqlite3_stmt* statement, int index, const QByteArray& bytes) {
    sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

// Needs the tables of Schema11 to exist. They declare no foreign keys, so a fixture may hold a
// card whose note or deck is absent; a repeated id within one table does throw, as each id is a
// primary key.
void insertRows(Db& db, const FixtureCollection& collection) {
    sqlite3_stmt* note =
        db.prepare("INSERT INTO notes VALUES (?1, ?2, ?3, 0, -1, '', ?4, ?5, 0, 0, '')");
    for (const FixtureNote& n : collection.notes) {
        sqlite3_bind_int64(note, 1, n.id);
        // The guid is derived from the id, so notes with different ids have different guids: note
        // 7 gets "g7".
        bindText(note, 2, QStringLiteral("g%1").arg(n.id));
        sqlite3_bind_int64(note, 3, n.type);
        // The fields share one column, separated by the character 0x1f: "Hund" and "dog" become
        // "Hund", 0x1f, "dog".
        bindText(note, 4, n.fields.join(QChar(0x1f)));
        // value(0) gives an empty string for a note without fields, where at(0) would be out of
        // range. The sfld column has integer affinity, so a first field of "42" is stored as a
        // number.
        bindText(note, 5, n.fields.value(0));
        db.run(note);
    }
    sqlite3_finalize(note);
    // Everything but the ids, the ord and the home deck is the same for all cards: type and queue
    // 2, due 100, interval 30, factor 2500 and 5 reps.
    sqlite3_stmt* card = db.prepare("INSERT INTO cards VALUES (?1, ?2, ?3, ?4, 0, -1, 2, 2, 100, "
                                    "30, 2500, 5, 0, 0, 0, ?5, 0, '')");
    for (const FixtureCard& c : collection.cards) {
        sqlite3_bind_int64(card, 1, c.id);
        sqlite3_bind_int64(card, 2, c.note);
        sqlite3_bind_int64(card, 3, c.deck);
        sqlite3_bind_int64(card, 4, c.ord);
        // The home deck goes into odid; simpleCollection passes 0 for it.
        sqlite3_bind_int64(card, 5, c.homeDeck);
        db.run(card);
    }
    sqlite3_finalize(card);
    // The time of a review is its primary key, so two reviews in the same millisecond make run()
    // throw, even for different cards.
    sqlite3_stmt* review =
        db.prepare("INSERT INTO revlog VALUES (?1, ?2, -1, ?3, 10, 5, 2500, ?4, ?5)");
    for (const FixtureReview& r : collection.reviews) {
        sqlite3_bind_int64(review, 1, r.timeMs);
        sqlite3_bind_int64(review, 2, r.card);
        sqlite3_bind_int64(review, 3, r.ease);
        sqlite3_bind_int64(review, 4, r.durationMs);
        sqlite3_bind_int64(review, 5, r.type);
        db.run(review);
    }
    sqlite3_finalize(review);
}

// Writes the protobuf base-128 form: seven bits per byte, lowest group first, with the high bit
// set on each byte that has another after it. 300 leaves 0x2c and a rest of 2, giving the bytes ac
// 02. The loop tests at its end so that 0 still yields one byte, 00.
QByteArray varint(quint64 value) {
    QByteArray bytes;
    do {
        quint8 byte = value & 0x7f;
        value >>= 7;
        if (value)
            byte |= 0x80;
        bytes += char(byte);
    } while (value);
    return bytes;
}

} // namespace

// The key is the field number shifted left by three, with the wire type in the low bits, here 0
// for a varint. Field 1 with value 1 becomes 08 01.
QByteArray protobufVarintField(int field, quint64 value) {
    return varint(quint64(field) << 3) + varint(value);
}

// Wire type 2 puts the length in bytes before the data, so field 2 with "ab" becomes 12 02 61 62.
// A nested message is written the same way, by passing its encoded bytes as the value.
QByteArray protobufBytesField(int field, const QByteArray& value) {
    return varint((quint64(field) << 3) | 2) + varint(quint64(value.size())) + value;
}

// Each template is a pair of question and answer. Schema 18 has a unique index on type names, so
// two of these with different ids in one collection fail there, while schema 11 accepts them.
FixtureNoteType basicType(qint64 id) {
    return {id,
            "Basic",
            false,
            {"Front", "Back"},
            {{"{{Front}}", "{{FrontSide}}<hr id=answer>{{Back}}"}}};
}

// The second template swaps the fields, so a card with ord 1 asks for the back.
FixtureNoteType reversedType(qint64 id) {
    return {id,
            "Basic (and reversed card)",
            false,
            {"Front", "Back"},
            {{"{{Front}}", "{{FrontSide}}<hr id=answer>{{Back}}"},
             {"{{Back}}", "{{FrontSide}}<hr id=answer>{{Front}}"}}};
}

// A cloze type has a single template for all its cards; in Anki the card's ord picks the deletion,
// ord 0 being c1.
FixtureNoteType clozeType(qint64 id) {
    return {id,
            "Cloze",
            true,
            {"Text", "Back Extra"},
            {{"{{cloze:Text}}", "{{cloze:Text}}<br>\n{{Back Extra}}"}}};
}

// Makes one card for each note, all in deck 1. With no notes the result still has its type and
// deck, which collectionOfNotes relies on.
FixtureCollection simpleCollection(const QList<QStringList>& notes, const QString& deck) {
    FixtureCollection collection;
    collection.types.append(basicType());
    collection.decks.append({1, deck, false});
    qint64 id = 1'600'000'000'000;
    for (const QStringList& fields : notes) {
        ++id;
        // The type number 1001 has to equal the default id of basicType(), which was added above
        // without an argument.
        collection.notes.append({id, 1001, fields});
        // The first note gets id 1600000000001 and its card 1600500000001; the fixed distance
        // makes card ids as distinct as note ids.
        collection.cards.append({id + 500'000'000, id, 1, 0, 0});
    }
    return collection;
}

// In this schema note types and decks are not rows but two JSON objects in the single row of col.
QByteArray schema11Collection(const FixtureCollection& collection) {
    Db db;
    db.exec(Schema11);
    QJsonObject models;
    for (const FixtureNoteType& type : collection.types) {
        QJsonArray fields;
        for (int i = 0; i < type.fields.size(); ++i)
            fields.append(QJsonObject{{"name", type.fields.at(i)}, {"ord", i}});
        QJsonArray templates;
        for (int i = 0; i < type.templates.size(); ++i)
            templates.append(QJsonObject{{"name", QStringLiteral("Card %1").arg(i + 1)},
                                         {"ord", i},
                                         {"qfmt", type.templates.at(i).first},
                                         {"afmt", type.templates.at(i).second}});
        // Keys of a JSON object are strings, so the id appears both as the key and, as a number,
        // inside the value. A second type with the same id replaces the first.
        models.insert(QString::number(type.id), QJsonObject{{"id", type.id},
                                                            {"name", type.name},
                                                            {"type", type.cloze ? 1 : 0},
                                                            {"flds", fields},
                                                            {"tmpls", templates}});
    }
    QJsonObject decks;
    for (const FixtureDeck& deck : collection.decks)
        decks.insert(
            QString::number(deck.id),
            QJsonObject{{"id", deck.id}, {"name", deck.name}, {"dyn", deck.filtered ? 1 : 0}});
    sqlite3_stmt* col =
        db.prepare("INSERT INTO col VALUES (1, 0, 0, 0, 11, 0, 0, 0, '{}', ?1, ?2, '{}', '{}')");
    bindText(col, 1, QString::fromUtf8(QJsonDocument(models).toJson(QJsonDocument::Compact)));
    bindText(col, 2, QString::fromUtf8(QJsonDocument(decks).toJson(QJsonDocument::Compact)));
    db.run(col);
    sqlite3_finalize(col);
    insertRows(db, collection);
    return db.bytes();
}

// Here types, fields, templates and decks have tables of their own, so the text columns of col
// stay empty. Schema11 still runs first, since col, notes, cards and revlog come from it.
QByteArray schema18Collection(const FixtureCollection& collection) {
    Db db;
    db.exec(Schema11);
    db.exec(Schema18Tables);
    db.exec("INSERT INTO col VALUES (1, 0, 0, 0, 18, 0, 0, 0, '', '', '', '', '')");
    sqlite3_stmt* type = db.prepare("INSERT INTO notetypes VALUES (?1, ?2, 0, 0, ?3)");
    sqlite3_stmt* field = db.prepare("INSERT INTO fields VALUES (?1, ?2, ?3, x'')");
    sqlite3_stmt* templ = db.prepare("INSERT INTO templates VALUES (?1, ?2, ?3, 0, 0, ?4)");
    // A type that is not cloze leaves field 1 out of its config, since protobuf reads a missing
    // field as its default, 0.
    for (const FixtureNoteType& t : collection.types) {
        sqlite3_bind_int64(type, 1, t.id);
        bindText(type, 2, t.name);
        // Config: kind (1), sort field (2), css (3).
        bindBlob(type, 3,
                 (t.cloze ? protobufVarintField(1, 1) : QByteArray()) +
                     protobufBytesField(3, ".card { }"));
        db.run(type);
        // Rows are keyed by type and position. Two fields of one type whose names differ only in
        // case break the unique index and throw.
        for (int i = 0; i < t.fields.size(); ++i) {
            sqlite3_bind_int64(field, 1, t.id);
            sqlite3_bind_int64(field, 2, i);
            bindText(field, 3, t.fields.at(i));
            db.run(field);
        }
        for (int i = 0; i < t.templates.size(); ++i) {
            sqlite3_bind_int64(templ, 1, t.id);
            sqlite3_bind_int64(templ, 2, i);
            bindText(templ, 3, QStringLiteral("Card %1").arg(i + 1));
            bindBlob(templ, 4,
                     protobufBytesField(1, t.templates.at(i).first.toUtf8()) +
                         protobufBytesField(2, t.templates.at(i).second.toUtf8()));
            db.run(templ);
        }
    }
    sqlite3_finalize(type);
    sqlite3_finalize(field);
    sqlite3_finalize(templ);
    sqlite3_stmt* deck = db.prepare("INSERT INTO decks VALUES (?1, ?2, 0, 0, x'', ?3)");
    for (const FixtureDeck& d : collection.decks) {
        sqlite3_bind_int64(deck, 1, d.id);
        // Schema 18 separates the levels of a deck name with 0x1f, so "Languages::German" is
        // stored as "Languages", 0x1f, "German". The replacement works in place, hence the copy of
        // the const name.
        bindText(deck, 2, QString(d.name).replace(QStringLiteral("::"), QChar(0x1f)));
        // DeckKindContainer: normal (1) or filtered (2), each a message of its own.
        bindBlob(deck, 3,
                 d.filtered ? protobufBytesField(2, protobufVarintField(3, 1))
                            : protobufBytesField(1, protobufVarintField(1, 1)));
        db.run(deck);
    }
    sqlite3_finalize(deck);
    insertRows(db, collection);
    return db.bytes();
}

// Loads the bytes into a new Db and drops the table there, leaving the caller's array unchanged.
// Its indexes go with it, and a table that does not exist throws.
QByteArray withoutTable(const QByteArray& collection, const char* table) {
    Db db;
    // SQLite will free this buffer on close, so it has to be its own allocation and not the memory
    // of the QByteArray.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(quint64(collection.size())));
    memcpy(copy, collection.constData(), size_t(collection.size()));
    db.deserialize(copy, collection.size());
    // A table name cannot be a bound parameter, so it is joined into the SQL as it stands.
    db.exec(QByteArray("DROP TABLE ").append(table).constData());
    return db.bytes();
}

// Lets SQLite generate the notes in a single statement, which spares a bind and step for each one
// when the count is large. The notes have no cards.
QByteArray collectionOfNotes(int notes) {
    const QByteArray start = schema11Collection(simpleCollection({}));
    Db db;
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(quint64(start.size())));
    memcpy(copy, start.constData(), size_t(start.size()));
    db.deserialize(copy, start.size());
    // The recursion starts at 1 and adds a row while i is below the count, so 3 gives notes 1, 2
    // and 3. The first row comes before that test, so a count of 0 still gives one note. Note 2
    // has the fields "word 2" and "Wort 2".
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < %1) INSERT INTO notes SELECT i, 'g' || i, 1001, 0, -1, '', "
                           "'word ' || i || char(31) || 'Wort ' || i, '', 0, 0, '' FROM n")
                .arg(notes)
                .toUtf8()
                .constData());
    return db.bytes();
}

// Newer package forms carry this as collection.anki2, so a reader that takes that entry finds one
// note with the notice instead of the real cards.
QByteArray dummyCollection() {
    FixtureCollection dummy = simpleCollection(
        {{"Please update to the latest Anki version, then import the .colpkg/.apkg file again.",
          ""}},
        "Default");
    return schema11Collection(dummy);
}

// The buffer starts at the worst-case size for the input and is cut to the real one afterwards.
// Empty input still gives a frame of some bytes, which the media entry of the latest form uses.
QByteArray zstdBytes(const QByteArray& bytes) {
    QByteArray packed(qsizetype(ZSTD_compressBound(size_t(bytes.size()))), '\0');
    const size_t size = ZSTD_compress(packed.data(), size_t(packed.size()), bytes.constData(),
                                      size_t(bytes.size()), 3);
    // ZSTD_compress returns errors as size_t values too, so the check must come before the result
    // is used as a length.
    if (ZSTD_isError(size))
        throw std::runtime_error("ZSTD_compress");
    packed.resize(qsizetype(size));
    return packed;
}

QByteArray zipBytes(const QList<QPair<QString, QByteArray>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Closing the archive drops its reference to the buffer. This extra one keeps the buffer alive
    // so that the finished bytes can be read after zip_close.
    zip_source_keep(buffer);
    // The new buffer is empty and holds no archive to read, so ZIP_TRUNCATE starts a fresh one.
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("zip_open_from_source");
    // At least one byte is allocated for each entry, because malloc(0) may return null.
    for (const auto& entry : entries) {
        // libzip copies the bytes only at close, so each is kept until then.
        auto* copy =
            static_cast<char*>(malloc(size_t(std::max<qsizetype>(1, entry.second.size()))));
        memcpy(copy, entry.second.constData(), size_t(entry.second.size()));
        // The final 1 passes ownership of the copy to libzip, which releases it with free(), so it
        // must come from malloc.
        zip_source_t* source =
            zip_source_buffer(archive, copy, zip_uint64_t(entry.second.size()), 1);
        if (zip_file_add(archive, entry.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip_file_add");
    }
    // The archive is written into the buffer only here; reading it any earlier would miss the
    // entries.
    if (zip_close(archive) != 0)
        throw std::runtime_error("zip_close");
    zip_source_open(buffer);
    // The position at the end gives the size; the second seek goes back to the start for the read.
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    QByteArray bytes(qsizetype(size), '\0');
    zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
    zip_source_close(buffer);
    // Gives up the reference taken by zip_source_keep.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

QByteArray packageBytes(const FixtureCollection& collection, PackageForm form) {
    switch (form) {
    case PackageForm::Anki2:
        return zipBytes({{"collection.anki2", schema11Collection(collection)}, {"media", "{}"}});
    // The real collection is in collection.anki21, and the one under the older name holds just the
    // notice.
    case PackageForm::Anki21:
        return zipBytes({{"collection.anki2", dummyCollection()},
                         {"collection.anki21", schema11Collection(collection)},
                         {"media", "{}"}});
    case PackageForm::Latest:
        break;
    }
    // Reached for Latest, whose case only leaves the switch. The collection and the media list are
    // zstd-compressed, while meta is a plain message with field 1 set to 3, the bytes 08 03. The
    // dummy stays uncompressed, in schema 11.
    return zipBytes({{"collection.anki2", dummyCollection()},
                     {"collection.anki21b", zstdBytes(schema18Collection(collection))},
                     {"media", zstdBytes(QByteArray())},
                     {"meta", protobufVarintField(1, 3)}});
}
