#pragma once

#include "core/import/importedcards.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>

// Reads the cards of a KDE vocabulary document (kvtml) from an XML stream.
//
// Version 2: the first two <identifier>s of <identifiers> are the two languages; their
// <name>s are the face titles, and in each <entry> of <entries> the <text> of the
// <translation> whose id is that of the first language is the front, of the second the
// back. Version 1: each <e> is an entry, its <o> the front and its first <t> the back;
// the "l" attributes of the first <o> and <t> that carry one are the titles. Anything
// else (lessons, grades, comments, grammar) is passed over, and so is the text of any
// element inside <o>, <t> or <text>.
//
// The stream never expands an external entity; a document that declares entities of
// its own is refused before any could be expanded.
class VocabularyReader {
    Q_DECLARE_TR_FUNCTIONS(VocabularyReader)

public:
    explicit VocabularyReader(QXmlStreamReader& xml)
        : m_xml(xml) {}

    // Reads the whole document; tells why it was refused, or nothing.
    std::optional<QString> read();

    const ImportedCards& cards() const { return m_cards; }

private:
    bool readToRoot();
    void readRoot();
    void readIdentifiers();
    void readEntries();
    void readEntry();
    void readOldEntry();
    QString readText(); // the current element's own text, trimmed
    // Reads the current element's children; the text of the one named child.
    QString readChildText(QStringView child);
    QString languageId(int which) const;

    QXmlStreamReader& m_xml;
    ImportedCards m_cards{ImportUnit::Entry};
    QStringList m_languageIds;   // of the first two identifiers
    QStringList m_languageNames; // of the first two identifiers
    QString m_oldFrontTitle;
    QString m_oldBackTitle;
    std::optional<QString> m_refusal;
};
