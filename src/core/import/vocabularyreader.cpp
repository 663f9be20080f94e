// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/vocabularyreader.h"

#include <QLocale>

namespace {

// The language a locale names ("en_GB": "English"), or the locale itself where it names
// none that is known.
QString languageOfLocale(const QString& locale) {
    const QLocale::Language language = QLocale(locale).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return locale;
    return QLocale::languageToString(language);
}

bool named(const QXmlStreamReader& xml, QStringView name) {
    return xml.name() == name;
}

} // namespace

std::optional<QString> VocabularyReader::read() {
    if (readToRoot())
        readRoot();
    if (m_refusal)
        return m_refusal;
    // Whatever follows the root must be well-formed too.
    while (!m_xml.atEnd())
        m_xml.readNext();
    if (m_xml.hasError())
        return tr("It is not a well-formed vocabulary file. Line %1: %2")
            .arg(m_xml.lineNumber())
            .arg(m_xml.errorString());
    setTitles();
    if (holdsOneLanguage())
        m_cards.countEmptyBacks();
    return std::nullopt;
}

// Reads up to the root element; false when there is none or the document is refused.
bool VocabularyReader::readToRoot() {
    while (!m_xml.atEnd()) {
        m_xml.readNext();
        if (m_xml.tokenType() == QXmlStreamReader::DTD && !m_xml.entityDeclarations().isEmpty()) {
            m_refusal = tr("It declares entities of its own, which vocabulary "
                           "files never do, so it was not read.");
            return false;
        }
        if (m_xml.isStartElement()) {
            if (named(m_xml, u"kvtml"))
                return true;
            m_refusal = tr("It is not a vocabulary file: its outermost element "
                           "is <%1>, not <kvtml>.")
                            .arg(m_xml.name());
            return false;
        }
    }
    return false;
}

void VocabularyReader::readRoot() {
    m_fileTitle = m_xml.attributes().value(QStringLiteral("title")).toString(); // version 1
    while (m_xml.readNextStartElement()) {
        if (named(m_xml, u"information"))
            m_fileTitle = readChildText(u"title");
        else if (named(m_xml, u"identifiers"))
            readIdentifiers();
        else if (named(m_xml, u"entries"))
            readEntries();
        else if (named(m_xml, u"e"))
            readOldEntry();
        else
            m_xml.skipCurrentElement();
    }
}

void VocabularyReader::readIdentifiers() {
    while (m_xml.readNextStartElement()) {
        if (!named(m_xml, u"identifier")) {
            m_xml.skipCurrentElement();
            continue;
        }
        ++m_identifiers;
        if (m_languageIds.size() == 2) {
            m_xml.skipCurrentElement();
            continue;
        }
        m_languageIds << m_xml.attributes().value(QStringLiteral("id")).toString();
        QString name, locale;
        readChildTextsInto(u"name", name, u"locale", locale);
        m_languageTitles << (name.isEmpty() ? languageOfLocale(locale) : name);
    }
}

QString VocabularyReader::languageId(int which) const {
    // The number is made only where no identifier names the language: this is asked for
    // every translation of the file.
    return which < m_languageIds.size() ? m_languageIds.at(which) : QString::number(which);
}

bool VocabularyReader::holdsOneLanguage() const {
    if (!m_languageIds.isEmpty())
        return m_identifiers == 1;
    return m_oldEntryRead && !m_oldBackRead;
}

void VocabularyReader::setTitles() {
    // A file of one language names no second one: its own title heads the backs.
    QString fileTitle = m_fileTitle.trimmed();
    if (fileTitle.endsWith(u".kvtml", Qt::CaseInsensitive))
        fileTitle.chop(6); // a title that converters made from the file's name
    const bool oneLanguage = holdsOneLanguage();
    if (!m_languageIds.isEmpty()) {
        m_cards.setTitles(m_languageTitles.value(0),
                          oneLanguage ? fileTitle : m_languageTitles.value(1));
        return;
    }
    m_cards.setTitles(m_oldFrontTitle,
                      oneLanguage && m_oldBackTitle.isEmpty() ? fileTitle : m_oldBackTitle);
}

void VocabularyReader::readEntries() {
    while (m_xml.readNextStartElement()) {
        if (named(m_xml, u"entry"))
            readEntry();
        else
            m_xml.skipCurrentElement();
    }
}

int VocabularyReader::languageOfTranslation() const {
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QStringView id = attributes.value(QLatin1StringView("id"));
    if (id == languageId(0))
        return 0;
    if (m_identifiers != 1 && id == languageId(1))
        return 1;
    return -1;
}

void VocabularyReader::readEntry() {
    EntryTexts& entry = m_entry;
    for (QString* text :
         {&entry.front, &entry.back, &entry.frontComment, &entry.otherText, &entry.otherComment})
        text->resize(0);
    while (m_xml.readNextStartElement()) {
        if (!named(m_xml, u"translation")) {
            m_xml.skipCurrentElement();
            continue;
        }
        switch (languageOfTranslation()) {
        case 0:
            readChildTextsInto(u"text", entry.front, u"comment", entry.frontComment);
            break;
        case 1:
            readChildTextsInto(u"text", entry.back, u"comment", entry.comment);
            break;
        default:
            readChildTextsInto(u"text", entry.text, u"comment", entry.comment);
            if (entry.otherText.isEmpty())
                entry.otherText = entry.text;
            if (entry.otherComment.isEmpty())
                entry.otherComment = entry.comment;
        }
    }
    // The word of a file of one language has on its back the hint that goes with it, or
    // else whatever other text the entry holds.
    if (m_identifiers == 1)
        entry.back = !entry.frontComment.isEmpty() ? entry.frontComment
                     : !entry.otherText.isEmpty()  ? entry.otherText
                                                   : entry.otherComment;
    m_cards.add(entry.front, entry.back);
}

void VocabularyReader::readOldEntry() {
    QString front;
    QString back;
    bool backRead = false;
    while (m_xml.readNextStartElement()) {
        const bool isFront = named(m_xml, u"o");
        if (!isFront && (backRead || !named(m_xml, u"t"))) {
            m_xml.skipCurrentElement();
            continue;
        }
        QString& title = isFront ? m_oldFrontTitle : m_oldBackTitle;
        if (title.isEmpty())
            title = m_xml.attributes().value(QStringLiteral("l")).toString();
        (isFront ? front : back) = readText();
        backRead = backRead || !isFront;
    }
    m_oldEntryRead = true;
    m_oldBackRead = m_oldBackRead || !back.isEmpty();
    m_cards.add(front, back);
}

QString VocabularyReader::readChildText(QStringView child) {
    QString text, unused;
    readChildTextsInto(child, text, {}, unused);
    return text;
}

void VocabularyReader::readChildTextsInto(QStringView first, QString& firstText, QStringView second,
                                          QString& secondText) {
    firstText.resize(0);
    secondText.resize(0);
    while (m_xml.readNextStartElement()) {
        if (named(m_xml, first))
            readTextInto(firstText);
        else if (!second.isEmpty() && named(m_xml, second))
            readTextInto(secondText);
        else
            m_xml.skipCurrentElement();
    }
}

void VocabularyReader::readTextInto(QString& text) {
    // As QXmlStreamReader::readElementText(SkipChildElements) reads it, but into text.
    text.resize(0);
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference)
            text.append(m_xml.text());
        else if (token == QXmlStreamReader::StartElement)
            m_xml.skipCurrentElement();
        else if (token == QXmlStreamReader::EndElement || m_xml.hasError())
            break;
    }
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty()) {
        text.resize(0);
        return;
    }
    const qsizetype leading = trimmed.data() - text.constData();
    text.truncate(leading + trimmed.size());
    text.remove(0, leading);
}

QString VocabularyReader::readText() {
    QString text;
    readTextInto(text);
    return text;
}
