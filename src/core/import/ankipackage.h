// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The collection inside an Anki package (.apkg, a deck with its notes, or .colpkg, a
// whole collection): a zip file whose "meta" entry tells which of its collections is the
// real one. Packages of Anki 2.1.50 and later carry the collection as
// "collection.anki21b" (compressed with zstd) beside a "collection.anki2" whose one note
// asks the user to update Anki; that one is never read. Older packages carry
// "collection.anki21" or "collection.anki2" and no meta. Nothing is unpacked onto the
// disk: the collection is read into memory, within CollectionLimit bytes.
class AnkiPackage {
    Q_DECLARE_TR_FUNCTIONS(AnkiPackage)

public:
    // The most a collection may hold unpacked: a zip whose entries claim more is refused
    // before anything is unpacked.
    static constexpr qint64 CollectionLimit = qint64(512) << 20;

    // Reads the package at path; on failure error says why, in the user's words.
    static FileResult read(const QString& path, AnkiPackage& package);
    // The same for a package held in memory.
    static FileResult fromBytes(const QByteArray& zip, AnkiPackage& package);

    // The SQLite bytes of the collection.
    const QByteArray& collection() const { return m_collection; }
    QByteArray takeCollection() { return std::move(m_collection); }
    // 1 (collection.anki2), 2 (collection.anki21) or 3 (collection.anki21b).
    int version() const { return m_version; }

private:
    QByteArray m_collection;
    int m_version = 0;
};

// The bytes of a zstd frame, at most limit of them; false when the bytes are no zstd
// frame, are damaged, or unpack to more than limit.
bool zstdDecompress(QByteArrayView packed, qint64 limit, QByteArray& bytes);
