// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/ankicollection.h"

#include "core/import/ankiprotobuf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

// No single text of a collection is longer; SQLite refuses a longer one as damage.
constexpr int TextLimit = 64 << 20;
// Parts the values of a note in notes.flds, and is taken by deckPath as a divider between deck
// levels too.
constexpr char16_t FieldSeparator = u'\x1f';

// The helpers here are free functions, so they borrow the translation context of
// AnkiCollectionReader.
QString damaged(const QString& why) {
    return AnkiCollectionReader::tr("The package's collection cannot be read: %1").arg(why);
}

// Names compared as schema 18 compares them, case aside, so that SQLite can read the
// tables and indexes that use the collation.
int compareUnicase(void*, int leftSize, const void* left, int rightSize, const void* right) {
    // The sizes are in bytes and the texts need not end in a zero, so the length has to be passed
    // on.
    const QString a = QString::fromUtf8(static_cast<const char*>(left), leftSize);
    const QString b = QString::fromUtf8(static_cast<const char*>(right), rightSize);
    return a.compare(b, Qt::CaseInsensitive);
}

// SQLite refuses to close a connection that still has open statements, so each Query must be gone
// before its Database is. Declaring the Database first in a scope sees to that.
struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// One query over the collection; step() through its rows.
class Query {
public:
    // A statement that cannot be prepared is not reported here: its message is kept and step()
    // then returns false. A caller can therefore loop over step() and look at error() once
    // afterwards, which covers both a bad statement and a failure halfway through the rows.
    Query(sqlite3* database, const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK)
            m_statement.reset(statement);
        else
            m_error = QString::fromUtf8(sqlite3_errmsg(database));
        // Borrowed, not owned; it is needed later to fetch the message of a failed step.
        m_database = database;
    }
    bool ok() const { return m_statement != nullptr; }
    const QString& error() const { return m_error; }

    // The next row; false at the end or on an error (then error() is set).
    bool step() {
        if (!m_statement)
            return false;
        // Three outcomes: a row, the regular end, which leaves error() empty, and anything else,
        // which sets it. Since the last two both return false, only error() tells a complete read
        // from a broken one.
        const int result = sqlite3_step(m_statement.get());
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            m_error = QString::fromUtf8(sqlite3_errmsg(m_database));
        return false;
    }
    // The column readers count from 0 and may be called only after step() has returned true. A
    // NULL reads as 0 here.
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement.get(), column); }
    QString text(int column) const {
        // The order matters: sqlite3_column_text may convert the value to UTF-8, and only after
        // that does sqlite3_column_bytes give the length of the converted text.
        const auto* bytes =
            reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement.get(), column));
    }
    // The view points into SQLite's own memory and ends with the next step() or with the Query, so
    // whatever is to be kept must be copied before that.
    QByteArrayView blob(int column) const {
        const auto* bytes =
            static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
        return QByteArrayView(bytes, sqlite3_column_bytes(m_statement.get(), column));
    }

private:
    std::unique_ptr<sqlite3_stmt, StatementCloser> m_statement;
    sqlite3* m_database = nullptr;
    QString m_error;
};

// An untrusted file read as safely as SQLite allows: read-only, in memory, no triggers,
// no views, no functions the schema names, texts within TextLimit.
FileResult openCollection(const QByteArray& bytes, Database& database) {
    sqlite3* opened = nullptr;
    // Opens an empty database in memory as a host for the bytes. A failed open can still hand back
    // a handle, which is why it is closed on that path as well.
    if (sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(opened);
        return FileResult::failure(damaged(AnkiCollectionReader::tr("SQLite could not start.")));
    }
    // Owned from here on, so the later failure returns need no close of their own.
    database.reset(opened);
    // These settings, the length limit and the collation are put in place before the bytes are
    // attached, so that they already hold when SQLite first reads the schema.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(opened, SQLITE_LIMIT_LENGTH, TextLimit);
    sqlite3_create_collation_v2(opened, "unicase", SQLITE_UTF8, nullptr, compareUnicase, nullptr);
    // The bytes are only read: SQLite neither writes to them nor frees them.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData()));
    // The size is given twice, as the size of the database and of its buffer, which leaves no room
    // to grow. SQLite goes on reading from this memory, so bytes must outlive the database.
    if (sqlite3_deserialize(opened, "main", data, bytes.size(), bytes.size(),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return FileResult::failure(damaged(QString::fromUtf8(sqlite3_errmsg(opened))));
    // Attaching the bytes does not prove them a database; this first query makes SQLite read the
    // header and the schema, and other data fails here. A count gives a row even for an empty
    // schema, so a missing row means an error.
    Query check(opened, "SELECT count(*) FROM sqlite_master");
    if (!check.ok() || !check.step())
        return FileResult::failure(
            AnkiCollectionReader::tr("The package's collection is not an SQLite database."));
    return FileResult::success();
}

// Only a real table counts, not a view of the same name. A query that cannot be prepared also
// answers false.
bool hasTable(sqlite3* database, const char* name) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database,
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1,
                           &raw, nullptr) != SQLITE_OK)
        return false;
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement(raw);
    // SQLITE_STATIC makes no copy, so name has to live until the statement is finalized; the
    // callers pass string literals.
    sqlite3_bind_text(raw, 1, name, -1, SQLITE_STATIC);
    return sqlite3_step(raw) == SQLITE_ROW;
}

FileResult missingTable(const char* name) {
    return FileResult::failure(
        damaged(AnkiCollectionReader::tr("it has no table \"%1\".").arg(QLatin1String(name))));
}

// For a query whose error() is set; otherwise the message would give no reason.
FileResult queryFailed(const Query& query) {
    return FileResult::failure(damaged(query.error()));
}

// Takes both dividers: "Japanese::Genki" and the same name with U+001F in between give
// {"Japanese", "Genki"}. An empty name gives a list of one empty part, not an empty list.
QStringList deckPath(QString name) {
    name.replace(QChar(FieldSeparator), QStringLiteral("::"));
    return name.split(QStringLiteral("::"));
}

// Schema 11: note types and decks are JSON objects keyed by their ids.
FileResult readJsonTypesAndDecks(sqlite3* database, AnkiCollection& collection) {
    Query query(database, "SELECT models, decks FROM col");
    // Only the first row is used. No row and no error means that the table is empty, which gets a
    // message of its own.
    if (!query.step())
        return query.error().isEmpty()
                   ? FileResult::failure(
                         damaged(AnkiCollectionReader::tr("its table \"col\" is empty.")))
                   : queryFailed(query);
    const QJsonObject models = QJsonDocument::fromJson(query.text(0).toUtf8()).object();
    const QJsonObject decks = QJsonDocument::fromJson(query.text(1).toUtf8()).object();
    for (auto model = models.begin(); model != models.end(); ++model) {
        const QJsonObject object = model->toObject();
        AnkiNoteType type;
        type.name = object.value(QLatin1String("name")).toString();
        type.cloze = object.value(QLatin1String("type")).toInt() == 1;
        QList<std::pair<int, QString>> fields;
        for (const QJsonValue field : object.value(QLatin1String("flds")).toArray()) {
            const QJsonObject f = field.toObject();
            // A field without a numeric ord takes its place in the array instead.
            fields.append({f.value(QLatin1String("ord")).toInt(int(fields.size())),
                           f.value(QLatin1String("name")).toString()});
        }
        // A note's values are found by position, so the names must stand in ord order: Back with 1
        // and Front with 0 become Front, Back. The stable sort keeps fields of equal ord as the
        // array has them.
        std::stable_sort(fields.begin(), fields.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& field : fields)
            type.fields.append(field.second);
        int position = 0;
        for (const QJsonValue templ : object.value(QLatin1String("tmpls")).toArray()) {
            const QJsonObject t = templ.toObject();
            const int ord = t.value(QLatin1String("ord")).toInt(position++);
            type.templates.insert(ord, {t.value(QLatin1String("name")).toString(),
                                        t.value(QLatin1String("qfmt")).toString(),
                                        t.value(QLatin1String("afmt")).toString()});
        }
        collection.noteTypes.insert(model.key().toLongLong(), type);
    }
    for (auto deck = decks.begin(); deck != decks.end(); ++deck) {
        const QJsonObject object = deck->toObject();
        collection.decks.insert(deck.key().toLongLong(),
                                {deckPath(object.value(QLatin1String("name")).toString()),
                                 object.value(QLatin1String("dyn")).toInt() != 0});
    }
    return FileResult::success();
}

// Schema 15 and later: tables of their own, settings as protocol buffers.
FileResult readTableTypesAndDecks(sqlite3* database, AnkiCollection& collection) {
    // Checked up front so that a missing table is named in the message rather than reported as a
    // failed query.
    for (const char* table : {"fields", "templates", "decks"}) {
        if (!hasTable(database, table))
            return missingTable(table);
    }
    Query types(database, "SELECT id, name, config FROM notetypes");
    // The note types come first because the loops over fields and templates look them up by id and
    // pass over rows whose type is not there.
    while (types.step()) {
        AnkiNoteType type;
        type.name = types.text(1);
        // A config without this number reads as 0, an ordinary note type.
        type.cloze = protobufVarint(types.blob(2), 1).value_or(0) == 1;
        collection.noteTypes.insert(types.integer(0), type);
    }
    if (!types.error().isEmpty())
        return queryFailed(types);
    // Sorted by ord because the names are simply appended, and their positions must match those of
    // the values in a note.
    Query fields(database, "SELECT ntid, name FROM fields ORDER BY ntid, ord");
    while (fields.step()) {
        const auto type = collection.noteTypes.find(fields.integer(0));
        if (type != collection.noteTypes.end())
            type->fields.append(fields.text(1));
    }
    if (!fields.error().isEmpty())
        return queryFailed(fields);
    Query templates(database, "SELECT ntid, ord, name, config FROM templates");
    while (templates.step()) {
        const auto type = collection.noteTypes.find(templates.integer(0));
        if (type == collection.noteTypes.end())
            continue;
        // Valid until the next step(); the texts below are converted into strings of their own
        // before that.
        const QByteArrayView config = templates.blob(3);
        type->templates.insert(
            int(templates.integer(1)),
            {templates.text(2),
             QString::fromUtf8(protobufBytes(config, 1).value_or(QByteArrayView())),
             QString::fromUtf8(protobufBytes(config, 2).value_or(QByteArrayView()))});
    }
    if (!templates.error().isEmpty())
        return queryFailed(templates);
    Query decks(database, "SELECT id, name, kind FROM decks");
    // Only the presence of number 2 in kind marks a deck as filtered; what it holds is not read.
    while (decks.step())
        collection.decks.insert(decks.integer(0), {deckPath(decks.text(1)),
                                                   protobufBytes(decks.blob(2), 2).has_value()});
    if (!decks.error().isEmpty())
        return queryFailed(decks);
    return FileResult::success();
}

// The query must give one row with the count first. tooMany takes the count as %1 and the limit as
// %2. A count equal to the limit passes: with a limit of 100,000, the first refused is 100,001.
FileResult checkCount(sqlite3* database, const char* sql, qint64 limit, const QString& tooMany) {
    Query count(database, sql);
    if (!count.step())
        return queryFailed(count);
    const qint64 rows = count.integer(0);
    if (rows > limit)
        return FileResult::failure(tooMany.arg(QLocale(QLocale::English).toString(rows),
                                               QLocale(QLocale::English).toString(limit)));
    return FileResult::success();
}

FileResult readRows(sqlite3* database, AnkiCollection& collection) {
    // All three counts are checked before the first row is loaded, so a collection that is too
    // large costs no memory for its rows.
    if (FileResult ok =
            checkCount(database, "SELECT count(*) FROM notes", AnkiCollectionReader::NoteLimit,
                       AnkiCollectionReader::tr("The package holds %1 notes; at most %2 can be "
                                                "imported at once."));
        !ok.ok)
        return ok;
    if (FileResult ok =
            checkCount(database, "SELECT count(*) FROM cards", AnkiCollectionReader::CardLimit,
                       AnkiCollectionReader::tr("The package holds %1 cards; at most %2 can be "
                                                "imported at once."));
        !ok.ok)
        return ok;
    if (FileResult ok =
            checkCount(database, "SELECT count(*) FROM revlog", AnkiCollectionReader::ReviewLimit,
                       AnkiCollectionReader::tr("The package holds %1 reviews; at most %2 can be "
                                                "imported at once."));
        !ok.ok)
        return ok;

    Query notes(database, "SELECT id, mid, flds FROM notes");
    // Empty values are kept in the split, so that each later value stays at the index of its
    // field: "cat", nothing and "Katze" remain three entries.
    while (notes.step())
        collection.notes.insert(notes.integer(0),
                                {notes.integer(1), notes.text(2).split(QChar(FieldSeparator))});
    if (!notes.error().isEmpty())
        return queryFailed(notes);
    // Note and ord give the order in which the cards are later put into sets; the id settles ties,
    // so that the same collection gives the same order each time.
    Query cards(database, "SELECT id, nid, did, ord, odid FROM cards ORDER BY nid, ord, id");
    while (cards.step()) {
        // A nonzero odid is the home deck of a card lent to a filtered one: did 9 with odid 4 is
        // counted in deck 4.
        const qint64 home = cards.integer(4);
        collection.cards.push_back({cards.integer(0), cards.integer(1),
                                    home != 0 ? home : cards.integer(2), int(cards.integer(3))});
    }
    if (!cards.error().isEmpty())
        return queryFailed(cards);
    Query reviews(database, "SELECT id, cid, ease, type, time FROM revlog ORDER BY id");
    while (reviews.step())
        collection.reviews.push_back({reviews.integer(0), reviews.integer(1),
                                      int(reviews.integer(2)), int(reviews.integer(3)),
                                      std::max<qint64>(0, reviews.integer(4))});
    if (!reviews.error().isEmpty())
        return queryFailed(reviews);
    return FileResult::success();
}

} // namespace

// Checks the tables, then reads note types and decks, then the rows, stopping at the first
// failure. Everything is gathered in a local collection, so the caller's one is changed only on
// success.
FileResult AnkiCollectionReader::read(const QByteArray& bytes, AnkiCollection& collection) {
    // A collection left in write-ahead mode says so in its header; in memory it is read
    // as an ordinary one (the log itself is never in a package).
    QByteArray kept = bytes;
    // The size is tested first, since bytes 18 and 19 are looked at. They hold the write and read
    // versions of the format: 2 stands for write-ahead mode, 1 for the ordinary one. An in-memory
    // database cannot use write-ahead mode.
    if (kept.size() >= 20 && kept.startsWith("SQLite format 3") && kept.at(18) == 2 &&
        kept.at(19) == 2) {
        // Writing to kept gives it data of its own, so the caller's bytes stay unchanged.
        kept[18] = 1;
        kept[19] = 1;
    }
    // Declared after kept and so closed before it is freed, as SQLite reads straight from those
    // bytes.
    Database database;
    if (FileResult opened = openCollection(kept, database); !opened.ok)
        return opened;
    for (const char* table : {"col", "notes", "cards", "revlog"}) {
        if (!hasTable(database.get(), table))
            return missingTable(table);
    }
    AnkiCollection read;
    Query version(database.get(), "SELECT ver FROM col");
    // An empty col table leaves the schema at 0 without an error here.
    if (version.step())
        read.schema = int(version.integer(0));
    if (!version.error().isEmpty())
        return queryFailed(version);
    // The presence of the table decides which layout is read, not the version number, which is
    // only recorded.
    const FileResult types = hasTable(database.get(), "notetypes")
                                 ? readTableTypesAndDecks(database.get(), read)
                                 : readJsonTypesAndDecks(database.get(), read);
    if (!types.ok)
        return types;
    if (FileResult rows = readRows(database.get(), read); !rows.ok)
        return rows;
    collection = std::move(read);
    return FileResult::success();
}
