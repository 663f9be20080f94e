// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/import/importedcards.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

// Reads the cards of a KDE vocabulary document (kvtml) from an XML stream.
//
// Version 2: the first two <identifier>s of <identifiers> are the two languages; their
// <name>s (or, without a name, the languages of their <locale>s) are the face titles, and
// in each <entry> of <entries> the <text> of the <translation> whose id is that of the
// first language is the front, of the second the back. Version 1: each <e> is an entry,
// its <o> the front and its first <t> the back; the "l" attributes of the first <o> and
// <t> that carry one are the titles.
//
// A file of one language (a version 2 file with one identifier, a version 1 file without
// any back) is a list of words with a hint each: the back is the <comment> of the word's
// translation, or else the text or comment of a translation into no language of the
// file, and the back's title is the file's title (<information><title>, the root's
// "title" in version 1). The notice tells how many cards kept no back.
//
// Anything else (lessons, grades, comments of two-language files, grammar) is passed
// over, and so is the text of any element inside <o>, <t>, <text> or <comment>.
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
    bool holdsOneLanguage() const;
    void setTitles();
    void readEntries();
    void readEntry();
    void readOldEntry();
    // The current element's own text, trimmed, into text, whose memory is used again:
    // a large file has hundreds of thousands of texts, nearly all of them only counted.
    void readTextInto(QString& text);
    QString readText();
    // Reads the current element's children; the text of the one named child.
    QString readChildText(QStringView child);
    // The same for two children: their texts into the two strings, in the order named
    // (empty where the child is missing).
    void readChildTextsInto(QStringView first, QString& firstText, QStringView second,
                            QString& secondText);
    QString languageId(int which) const;
    // Which of the file's languages the current translation is in: 0, 1, or -1 for
    // neither.
    int languageOfTranslation() const;

    QXmlStreamReader& m_xml;
    ImportedCards m_cards{ImportUnit::Entry};
    int m_identifiers = 0;        // languages the file names
    QStringList m_languageIds;    // of the first two identifiers
    QStringList m_languageTitles; // of the first two identifiers
    QString m_fileTitle;
    QString m_oldFrontTitle;
    QString m_oldBackTitle;
    bool m_oldEntryRead = false; // a version 1 entry
    bool m_oldBackRead = false;  // a version 1 entry with a back
    // The texts of the entry being read, kept from entry to entry for their memory.
    struct EntryTexts {
        QString front;
        QString back;
        QString frontComment;
        QString otherText;    // of a translation into no language of the file
        QString otherComment; // the same
        QString text;         // of the translation being read
        QString comment;      // the same
    } m_entry;
    std::optional<QString> m_refusal;
};
