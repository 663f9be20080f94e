#include "core/import/filekind.h"

#include "core/import/importedfile.h"
#include "core/import/textfileheader.h"

#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

// Whether the text is XML whose root element, or the one its DOCTYPE names, is kvtml.
bool hasVocabularyRoot(const QString& text) {
    if (!text.trimmed().startsWith(QLatin1Char('<')))
        return false;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (xml.dtdName() == u"kvtml")
                return true;
            break;
        case QXmlStreamReader::StartElement:
            return xml.name() == u"kvtml";
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return false;
}

// What the lines of a text hold, quoted texts (which may span lines) taken whole.
struct LineCounts {
    int lines = 0;         // that hold more than blanks
    int withTab = 0;       // of those, with a tab outside quotes
    int withSemicolon = 0; // with a semicolon outside quotes
    int oneCardText = 0;   // read as exactly one text by the card-set rules
};

LineCounts countLines(QStringView text, bool complete) {
    LineCounts counts;
    qsizetype at = 0;
    while (at < text.size()) {
        // One line: up to a line end outside quotes.
        bool blank = true, tab = false, semicolon = false, comma = false, afterQuote = false;
        bool fieldStart = true;
        qsizetype end = at;
        bool cut = false;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') {
            const QChar c = text[end];
            if (c == u'"' && fieldStart) {
                const qsizetype close = text.indexOf(u'"', end + 1);
                if (close < 0) {
                    cut = true;
                    end = text.size();
                    break;
                }
                end = close + 1;
                blank = false;
                fieldStart = false;
                afterQuote = true;
                continue;
            }
            if (c != u' ') {
                blank = false;
                // Only spaces may follow a quoted card text before its separator.
                fieldStart = c == u'\t' || c == u',' || c == u';';
                if (afterQuote && !fieldStart)
                    comma = true; // no single text: something after the closing quote
            }
            tab = tab || c == u'\t';
            semicolon = semicolon || c == u';';
            comma = comma || c == u',';
            ++end;
        }
        if (end == text.size() && (cut || !complete))
            break; // the head ends inside this line: it tells nothing
        if (!blank) {
            ++counts.lines;
            counts.withTab += tab;
            counts.withSemicolon += semicolon;
            counts.oneCardText += !comma;
        }
        at = end;
        if (at < text.size() && text[at] == u'\r')
            ++at;
        if (at < text.size() && text[at] == u'\n')
            ++at;
    }
    return counts;
}

bool opensWithSettingsLines(const QString& text) {
    const TextFileHeader header = readTextFileHeader(text);
    return header.separator || header.html || !header.columns.isEmpty() ||
           !header.otherColumns.isEmpty();
}

} // namespace

FileKind kindOfName(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"txt" || extension == u"tsv")
        return FileKind::TabSeparated;
    if (extension == u"csv")
        return FileKind::CommaSeparated;
    if (extension == u"kvtml")
        return FileKind::Vocabulary;
    return FileKind::CardSet;
}

FileKind kindOfFile(const QString& path, QByteArrayView head) {
    const FileKind named = kindOfName(path);
    const QString text = decodeImportedText(head.toByteArray());
    if (hasVocabularyRoot(text))
        return FileKind::Vocabulary;
    // Other XML under that name: the vocabulary reader tells what is wrong with it.
    if (named == FileKind::Vocabulary && text.trimmed().startsWith(QLatin1Char('<')))
        return named;
    // A list is read by the list reader its name asks for, as a comma-separated one also
    // takes tabs; a name that asks for none gets the tab reader, which flashcard
    // programs export.
    const FileKind list = named == FileKind::CommaSeparated ? named : FileKind::TabSeparated;
    if (opensWithSettingsLines(text))
        return list;
    const LineCounts counts = countLines(text, head.size() < FileKindHeadSize);
    if (counts.lines == 0)
        return named;
    if (counts.withTab == counts.lines)
        return list;
    if (counts.oneCardText == counts.lines) {
        if (named == FileKind::CommaSeparated && counts.withSemicolon == counts.lines)
            return named;
        return FileKind::CardSet;
    }
    return named;
}
