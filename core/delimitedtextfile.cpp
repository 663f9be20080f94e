#include "core/delimitedtextfile.h"

#include "core/delimitedrecords.h"
#include "core/htmltext.h"
#include "core/importedcards.h"
#include "core/importedfile.h"
#include "core/textfileheader.h"

#include <optional>

namespace {

constexpr char16_t Tab = u'\t';

// The separator of a list of values: of comma, semicolon and tab, the one the first
// line that is not empty holds most often outside quotes; a comma when it holds none.
QChar separatorOfFirstLine(QStringView text) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    bool lineStarted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && (c == u'\r' || c == u'\n')) {
            if (lineStarted)
                break;
            continue;
        }
        lineStarted = true;
        if (quoted)
            continue;
        commas += c == u',';
        semicolons += c == u';';
        tabs += c == Tab;
    }
    if (semicolons > commas && semicolons >= tabs)
        return QLatin1Char(';');
    if (tabs > commas && tabs > semicolons)
        return QChar(Tab);
    return QLatin1Char(',');
}

QString cardText(const QString& field, bool html) {
    return html ? plainTextFromHtml(field) : field;
}

// Reads a word list; without a default separator it is decided from the first line.
LoadResult readDelimitedText(const QString& path, CardSet& set,
                             std::optional<QChar> defaultSeparator) {
    QByteArray bytes;
    if (const FileResult read = readImportedFile(path, bytes); !read.ok)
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
        const QStringList fields = records.next(back);
        cards.add(cardText(fields.value(front - 1), header.html),
                  cardText(fields.value(back - 1), header.html));
    }
    return cards.putInto(set);
}

} // namespace

LoadResult readTabSeparatedFile(const QString& path, CardSet& set) {
    return readDelimitedText(path, set, QChar(Tab));
}

LoadResult readCommaSeparatedFile(const QString& path, CardSet& set) {
    return readDelimitedText(path, set, std::nullopt);
}
