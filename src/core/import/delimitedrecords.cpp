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

bool DelimitedRecords::atFieldEnd() const {
    if (atEnd())
        return true;
    const QChar c = m_text.at(m_pos);
    return c == m_separator || c == Cr || c == Lf;
}

void DelimitedRecords::readPlain(QString* field) {
    const qsizetype start = m_pos;
    while (!atFieldEnd())
        ++m_pos;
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
    m_fields.clear();
    m_leftOutText = false;
    while (true) {
        QString field;
        const bool keep = m_fields.size() < kept;
        const qsizetype start = m_pos;
        readField(keep ? &field : nullptr);
        if (keep)
            m_fields << field;
        else if (!m_leftOutText)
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
    return m_fields;
}
