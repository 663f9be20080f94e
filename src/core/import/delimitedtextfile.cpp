// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/delimitedtextfile.h"

#include "core/import/delimitedrecords.h"
#include "core/import/htmltext.h"
#include "core/import/importedcards.h"
#include "core/import/importedfile.h"
#include "core/import/notemarkup.h"
#include "core/import/textfileheader.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char16_t Tab = u'\t';

struct SeparatorCounts {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
};

// The separator of a list of values, from the first line that holds more than spaces:
// of comma, semicolon and tab, the one it holds most often outside quotes. A semicolon
// wins a tie, since lists parted by semicolons are written where commas are common in
// the texts; a comma is taken when there is none of the three.
QChar separatorOfFirstLine(QStringView text) {
    SeparatorCounts counts;
    bool quoted = false;
    bool holdsText = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && (c == u'\r' || c == u'\n')) {
            if (holdsText)
                break;
            continue; // a line of spaces counted nothing
        }
        holdsText = holdsText || c != u' ';
        if (quoted)
            continue;
        counts.commas += c == u',';
        counts.semicolons += c == u';';
        counts.tabs += c == Tab;
    }
    if (counts.semicolons > 0 && counts.semicolons >= counts.commas &&
        counts.semicolons >= counts.tabs)
        return QLatin1Char(';');
    if (counts.tabs > counts.commas)
        return QChar(Tab);
    return QLatin1Char(',');
}

// A record's front and back as a card shows them, and what was taken out of them. The
// markup of exported notes is read in every list: sound tags and cloze deletions are
// plain text that no other list holds.
struct CardTexts {
    QString front;
    QString back;
    LeftOut leftOut;
};

CardTexts cardTexts(const QString& frontField, const QString& backField, bool html) {
    CardTexts texts;
    LeftOut& leftOut = texts.leftOut;
    const auto text = [&](const QString& field) {
        return withoutSoundTags(html ? plainTextFromHtml(field, leftOut.images) : field,
                                leftOut.sounds);
    };
    texts.front = text(frontField);
    texts.back = text(backField);
    if (const auto cloze = clozeFaces(texts.front)) {
        // The note's own back follows the whole sentence, as the program shows it.
        texts.front = cloze->front;
        texts.back = texts.back.trimmed().isEmpty() ? cloze->back : cloze->back + u' ' + texts.back;
    }
    return texts;
}

bool holdsText(const QString& field) {
    return std::any_of(field.cbegin(), field.cend(), [](QChar c) { return !c.isSpace(); });
}

// Whether the record held a text in a column past the back that is not one of the
// columns that hold no card text.
bool holdsFurtherTexts(const QStringList& fields, const TextFileHeader& header, int back,
                       const DelimitedRecords& records) {
    for (int column = back + 1; column <= fields.size(); ++column) {
        if (!std::binary_search(header.otherColumns.cbegin(), header.otherColumns.cend(), column) &&
            holdsText(fields.at(column - 1)))
            return true;
    }
    return records.leftOutText();
}

// Whether taking the field's markup out could leave it without text: a sound tag, or in
// HTML a tag or an entity. Without any, a record beyond the set is counted as it stands.
bool mayHoldMarkup(QStringView field, bool html) {
    return field.contains(u'[') || (html && (field.contains(u'<') || field.contains(u'&')));
}

// Reads a word list; without a default separator it is decided from the first line.
LoadResult readDelimitedText(const QString& path, CardSet& set,
                             std::optional<QChar> defaultSeparator, FileOperations& files) {
    QByteArray bytes;
    if (const FileResult read = readImportedFile(path, bytes, files); !read.ok)
        return read;
    const QString text = decodeImportedText(bytes);
    bytes.clear();

    const TextFileHeader header = readTextFileHeader(text);
    const QStringView body = QStringView(text).sliced(header.bodyStart);
    const QChar separator =
        header.separator.value_or(defaultSeparator.value_or(separatorOfFirstLine(body)));
    const int front = header.frontColumn();
    const int back = header.backColumn();

    ImportedCards cards(ImportUnit::Line);
    if (!header.columns.isEmpty()) {
        const QStringList titles = DelimitedRecords(header.columns, separator).next(back);
        cards.setTitles(titles.value(front - 1), titles.value(back - 1));
    }
    // The columns up to the last one named are kept, so that a text past the back is
    // told from the tags or deck that may follow it.
    int lastNamed = back;
    for (const int column : header.otherColumns)
        lastNamed = std::max(lastNamed, column);
    DelimitedRecords records(body, separator);
    while (!records.atEnd()) {
        const QStringList& fields = records.next(lastNamed);
        const QString frontField = fields.value(front - 1);
        const QString backField = fields.value(back - 1);
        if (cards.isFull() && !mayHoldMarkup(frontField, header.html) &&
            !mayHoldMarkup(backField, header.html)) {
            cards.add(frontField, backField); // only counted
            continue;
        }
        CardTexts texts = cardTexts(frontField, backField, header.html);
        texts.leftOut.furtherTexts = holdsFurtherTexts(fields, header, back, records);
        cards.add(texts.front, texts.back, texts.leftOut);
    }
    return cards.putInto(set);
}

} // namespace

LoadResult readTabSeparatedFile(const QString& path, CardSet& set, FileOperations& files) {
    return readDelimitedText(path, set, QChar(Tab), files);
}

LoadResult readCommaSeparatedFile(const QString& path, CardSet& set, FileOperations& files) {
    return readDelimitedText(path, set, std::nullopt, files);
}
