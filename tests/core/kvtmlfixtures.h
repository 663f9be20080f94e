// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Small KDE vocabulary documents for the reader's tests.

// A version 2 document with two languages, English and German, and the given entries.
inline QByteArray twoLanguageVocabulary(const QByteArray& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
           "<identifiers><identifier id=\"0\"><name>English</name></identifier>"
           "<identifier id=\"1\"><name>German</name></identifier></identifiers>\n"
           "<entries>" +
           entries + "</entries>\n</kvtml>\n";
}

// `count` attributes a0, a1, … for one start tag, each with the given value in single
// quotes.
inline QByteArray manyAttributes(int count, const QByteArray& value = {}) {
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "='" + value + "'";
    return attributes;
}

// One entry of such a document: the front in language 0, the back in language 1.
inline QByteArray vocabularyEntry(const QByteArray& front, const QByteArray& back) {
    return "<entry><translation id=\"0\"><text>" + front +
           "</text></translation><translation id=\"1\"><text>" + back +
           "</text></translation></entry>";
}
