// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// The INI text that Qt's QSettings writes, read and written the same way, so that a file
// written by either reads the same in the other: "[Group]" sections, keys with "/" and
// other characters escaped ("%2F", "\" for "/"), values quoted and escaped, lists joined
// by ", ", and types other than text marked with "@" ("@ByteArray(...)", "@Variant(...)").
namespace IniText {

// One key, as "Group/Key" (a key of no group has no "/"), with its value as the file
// holds it, so that a value of a type this program does not know is written back unchanged.
struct Entry {
    QString key;
    QByteArray text;

    bool operator==(const Entry&) const = default;
};

// The keys of a file in the order it has them; a later line of the same key wins.
QList<Entry> parse(QByteArrayView bytes);

// The entries in sections, each group where its first key was and its keys in order, the
// keys of no group under "[General]". Lines end in LF, as QSettings ends them.
QByteArray format(const QList<Entry>& entries);

// A value as the file holds it, and back.
QByteArray valueText(const QVariant& value);
QVariant value(QByteArrayView text);

} // namespace IniText
