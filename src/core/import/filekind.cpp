// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/filekind.h"

#include "core/import/importedfile.h"
#include "core/import/textfileheader.h"

#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

// What the start of a text tells of it as XML.
struct XmlLook {
    bool declaration = false;    // it begins with an XML declaration
    bool vocabularyRoot = false; // its root element, or the one its DOCTYPE names, is kvtml
    bool innerElement = false;   // an element lies within the root
    bool wellFormed = false;     // as far as it goes: a text cut short may end anywhere
};

XmlLook lookAsXml(const QString& text, bool complete) {
    XmlLook look;
    const QString start = text.trimmed();
    if (!start.startsWith(QLatin1Char('<')))
        return look;
    look.declaration = start.startsWith(QStringLiteral("<?xml"));
    QXmlStreamReader xml(text);
    int elements = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD && xml.dtdName() == u"kvtml")
            look.vocabularyRoot = true;
        if (token == QXmlStreamReader::StartElement) {
            if (!look.vocabularyRoot)
                look.vocabularyRoot = xml.name() == u"kvtml";
            look.innerElement = ++elements > 1;
        }
    }
    look.wellFormed = !xml.hasError() ||
                      (!complete && xml.error() == QXmlStreamReader::PrematureEndOfDocumentError);
    return look;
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
        // One line: up to a line end outside quotes. A quote opens a quoted text only
        // where a field begins.
        bool blank = true;
        bool tab = false;
        bool semicolon = false;
        bool notOneText = false; // a comma outside quotes, or more after a quoted text
        bool afterQuote = false;
        bool fieldStart = true;
        bool cut = false;
        qsizetype end = at;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') {
            const QChar c = text[end];
            if (c == u'"' && fieldStart) {
                const qsizetype close = text.indexOf(u'"', end + 1);
                cut = close < 0;
                end = cut ? text.size() : close + 1;
                blank = false;
                fieldStart = false;
                afterQuote = true;
                continue;
            }
            if (c != u' ') {
                blank = false;
                fieldStart = c == u'\t' || c == u',' || c == u';';
                notOneText = notOneText || (afterQuote && !fieldStart);
            }
            tab = tab || c == u'\t';
            semicolon = semicolon || c == u';';
            notOneText = notOneText || c == u',';
            ++end;
        }
        if (end == text.size() && (cut || !complete))
            break; // the head ends inside this line: it tells nothing
        if (!blank) {
            ++counts.lines;
            counts.withTab += tab;
            counts.withSemicolon += semicolon;
            counts.oneCardText += !notOneText;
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

HeadLook lookAtHead(QByteArrayView head) {
    HeadLook look;
    const bool complete = head.size() <= FileKindHeadSize;
    const QByteArray looked = head.first(qMin(head.size(), FileKindHeadSize)).toByteArray();
    // The card-set reader takes single bytes or UTF-8: UTF-16 is another program's text.
    look.utf16 = isUtf16Text(looked);
    const QString text = decodeImportedText(looked);
    const LineCounts counts = countLines(text, complete);
    look.noLines = counts.lines == 0;
    look.tabInEveryLine = counts.withTab == counts.lines;
    look.semicolonInEveryLine = counts.withSemicolon == counts.lines;
    look.readsAsCardSet = !look.utf16 && counts.lines > 0 && counts.oneCardText == counts.lines;
    look.settingsLines = opensWithSettingsLines(text);
    const XmlLook xml = lookAsXml(text, complete);
    look.xmlDeclaration = xml.declaration;
    look.vocabularyRoot = xml.vocabularyRoot;
    look.innerElement = xml.innerElement;
    look.wellFormedXml = xml.wellFormed;
    return look;
}

FileKind kindOfFile(const QString& path, const HeadLook& look) {
    const FileKind named = kindOfName(path);
    // A ".crd" file that reads as a card set is one, whatever else it could be read as:
    // older versions wrote texts with tabs, settings-like or XML-like titles unquoted.
    const bool cardSetName = QFileInfo(path).suffix().compare(u"crd", Qt::CaseInsensitive) == 0;
    const bool nameDecides = cardSetName && look.readsAsCardSet;
    // Under that name only elements within the root make a vocabulary file of it: card
    // texts between a "<kvtml>" title and a "</kvtml>" back are no vocabulary.
    if (look.vocabularyRoot && look.wellFormedXml && !(nameDecides && !look.innerElement))
        return FileKind::Vocabulary;
    // A damaged vocabulary file under its own name: the vocabulary reader tells where.
    if (named == FileKind::Vocabulary && (look.xmlDeclaration || look.vocabularyRoot) &&
        (look.xmlDeclaration || look.wellFormedXml))
        return named;
    if (nameDecides)
        return FileKind::CardSet;
    // A list is read by the list reader its name asks for, as a comma-separated one also
    // takes tabs; a name that asks for none gets the tab reader, which flashcard
    // programs export.
    const FileKind list = named == FileKind::CommaSeparated ? named : FileKind::TabSeparated;
    const FileKind byName = look.utf16 && named == FileKind::CardSet ? list : named;
    if (look.settingsLines)
        return list;
    if (look.noLines)
        return byName;
    if (look.tabInEveryLine)
        return list;
    if (look.readsAsCardSet) {
        if (named == FileKind::CommaSeparated && look.semicolonInEveryLine)
            return named;
        return FileKind::CardSet;
    }
    return byName;
}

FileKind kindOfFile(const QString& path, QByteArrayView head) {
    return kindOfFile(path, lookAtHead(head));
}
