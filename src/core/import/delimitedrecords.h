// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Splits the text of a word list into records of fields, as spreadsheets write them
// (RFC 4180): fields are parted by one separator character and records by line ends
// (CR LF, LF or CR). A field that begins with a double quote runs to the next lone
// double quote and may hold the separator, line ends and doubled quotes, which stand
// for one; what follows its closing quote up to the next separator belongs to it too.
// A quote that is never closed is an ordinary character.
class DelimitedRecords {
public:
    DelimitedRecords(QStringView text, QChar separator)
        : m_text(text)
        , m_separator(separator) {}

    // True when no record is left; a line end at the very end starts none.
    bool atEnd() const { return m_pos >= m_text.size(); }

    // The next record's first `kept` fields (fewer when it has fewer); the rest are read
    // past without being kept. An empty line is one empty field. The list is valid until
    // the next call.
    const QStringList& next(qsizetype kept);
    // Whether a field of that record past the kept ones held more than blanks and quotes.
    bool leftOutText() const { return m_leftOutText; }

private:
    // Reads one field and stops at the separator or line end after it (or the end).
    void readField(QString* field);
    bool readQuoted(QString* field);
    void readPlain(QString* field);

    QStringView m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    QStringList m_fields; // reused, so that a file of short lines reads quickly
    bool m_leftOutText = false;
};
