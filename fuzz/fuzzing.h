// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>

// What the fuzz targets share: a scratch folder of their own and a way to report a
// finding that libFuzzer keeps as a crash input.
namespace Fuzzing {

inline QByteArrayView bytes(const uint8_t* data, size_t size) {
    return QByteArrayView(data, static_cast<qsizetype>(size));
}

// The path of a file called name in a temporary folder private to this process (below
// TMPDIR), now holding bytes.
QString scratchFile(const QString& name, QByteArrayView bytes);

// Tells what went wrong and aborts, which libFuzzer records as a finding.
[[noreturn]] void fail(const QString& what, const QString& detail = QString());

// Whether a text read back from a file is the text written: the same characters, except
// that a double quote may have become a typographic one where the writer said it
// replaced quotes.
bool sameText(const QString& written, const QString& read, bool quotesReplaced);

// Loads bytes, written to a file called name, as the open dialogs load a set, and fails
// when what loads is not a set the windows can show (1 to MaxCards cards, each with some
// text, texts and titles on one line, titles of ImportedTitleLength characters at most)
// or when a file that is refused changed the set or told of something that did not fit.
void loadAsSet(const QString& name, QByteArrayView bytes);

// A set made of the input: its last byte gives the number of cards (1 to 200); the
// bytes before it are texts separated by 0xFF, each read as UTF-8. They fill the titles,
// then the cards' front and back texts; the texts of cards beyond them are empty.
std::unique_ptr<CardSet> setFrom(const uint8_t* data, size_t size);

// The texts of cards first to last as a saved file holds them: front, back, front, ...,
// as the windows show them (trailing spaces removed), a NUL character (which no text file
// holds) as the replacement character.
QStringList textsAsWritten(const CardSet& set, int first, int last);

// Fails unless each of the texts read is the one written (see sameText).
void expectSame(const QStringList& written, const QStringList& read, bool quotesReplaced);

} // namespace Fuzzing
