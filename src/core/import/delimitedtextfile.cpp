#include "core/import/delimitedtextfile.h"

#include "core/import/delimitedrecords.h"
#include "core/import/htmltext.h"
#include "core/import/importedcards.h"
#include "core/import/importedfile.h"
#include "core/import/textfileheader.h"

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

QString cardText(const QString& field, bool html) {
    return html ? plainTextFromHtml(field) : field;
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
    DelimitedRecords records(body, separator);
    while (!records.atEnd()) {
        const QStringList& fields = records.next(back);
        cards.add(cardText(fields.value(front - 1), header.html),
                  cardText(fields.value(back - 1), header.html));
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
