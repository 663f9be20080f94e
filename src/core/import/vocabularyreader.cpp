#include "core/import/vocabularyreader.h"

namespace {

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
    if (m_languageNames.isEmpty())
        m_cards.setTitles(m_oldFrontTitle, m_oldBackTitle);
    else
        m_cards.setTitles(m_languageNames.value(0), m_languageNames.value(1));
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
    while (m_xml.readNextStartElement()) {
        if (named(m_xml, u"identifiers"))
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
        if (!named(m_xml, u"identifier") || m_languageIds.size() == 2) {
            m_xml.skipCurrentElement();
            continue;
        }
        m_languageIds << m_xml.attributes().value(QStringLiteral("id")).toString();
        m_languageNames << readChildText(u"name");
    }
}

QString VocabularyReader::languageId(int which) const {
    return m_languageIds.value(which, QString::number(which));
}

void VocabularyReader::readEntries() {
    while (m_xml.readNextStartElement()) {
        if (named(m_xml, u"entry"))
            readEntry();
        else
            m_xml.skipCurrentElement();
    }
}

void VocabularyReader::readEntry() {
    QString front;
    QString back;
    while (m_xml.readNextStartElement()) {
        if (!named(m_xml, u"translation")) {
            m_xml.skipCurrentElement();
            continue;
        }
        const QString id = m_xml.attributes().value(QStringLiteral("id")).toString();
        const QString text = readChildText(u"text");
        if (id == languageId(0))
            front = text;
        else if (id == languageId(1))
            back = text;
    }
    m_cards.add(front, back);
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
    m_cards.add(front, back);
}

QString VocabularyReader::readChildText(QStringView child) {
    QString text;
    while (m_xml.readNextStartElement()) {
        if (named(m_xml, child))
            text = readText();
        else
            m_xml.skipCurrentElement();
    }
    return text;
}

QString VocabularyReader::readText() {
    return m_xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
}
