// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/delimitedrecords.h"

#include <algorithm>

namespace {

constexpr char16_t Quote = u'"';
constexpr char16_t Cr = u'\r';
constexpr char16_t Lf = u'\n';

// Whether a field as it is written holds more than blanks, line ends and quotes.
bool holdsText(QStringView written) {
    return std::any_of(written.cbegin(), written.cend(),
                       [](QChar c) { return c != Quote && !c.isSpace(); });
}

} // namespace

void DelimitedRecords::readPlain(QString* field) {
    // A tight scan over the units: most of a long list's time is spent here.
    const char16_t* const begin = m_text.utf16();
    const char16_t* const end = begin + m_text.size();
    const char16_t separator = m_separator.unicode();
    const char16_t* at = begin + m_pos;
    while (at != end && *at != separator && *at != Cr && *at != Lf)
        ++at;
    const qsizetype start = m_pos;
    m_pos = at - begin;
    if (field)
        field->append(m_text.sliced(start, m_pos - start));
}

// Reads a field in quotes up to its closing quote; false (and nothing read) when the
// quote is never closed.
bool DelimitedRecords::readQuoted(QString* field) {
    // A search that runs to the end finds every later run of quotes even in length, so a
    // later field's quote (which starts its run) closes within that run: no text is
    // searched to its end twice.
    const qsizetype opening = m_pos;
    QString text;
    for (qsizetype at = opening + 1; at < m_text.size();) {
        const qsizetype quote = m_text.indexOf(Quote, at);
        if (quote < 0)
            break;
        text.append(m_text.sliced(at, quote - at));
        if (quote + 1 < m_text.size() && m_text.at(quote + 1) == Quote) {
            text.append(QChar(Quote));
            at = quote + 2;
            continue;
        }
        m_pos = quote + 1;
        if (field)
            field->append(text);
        return true;
    }
    return false;
}

void DelimitedRecords::readField(QString* field) {
    if (!atEnd() && m_text.at(m_pos) == Quote && readQuoted(field)) {
        readPlain(field); // anything between the closing quote and the separator
        return;
    }
    readPlain(field);
}

const QStringList& DelimitedRecords::next(qsizetype kept) {
    // The fields of the last record are written over, so that their memory serves again:
    // a long list of short records then reads without making a text for each field.
    qsizetype count = 0;
    m_leftOutText = false;
    while (true) {
        QString* field = nullptr;
        if (count < kept) {
            if (count == m_fields.size())
                m_fields.append(QString());
            field = &m_fields[count++];
            field->truncate(0);
        }
        const qsizetype start = m_pos;
        readField(field);
        if (!field && !m_leftOutText)
            m_leftOutText = holdsText(m_text.sliced(start, m_pos - start));
        if (atEnd())
            break;
        const QChar stop = m_text.at(m_pos++);
        if (stop == m_separator)
            continue;
        if (stop == Cr && !atEnd() && m_text.at(m_pos) == Lf)
            ++m_pos;
        break;
    }
    m_fields.resize(count);
    return m_fields;
}
