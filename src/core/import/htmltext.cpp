// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/htmltext.h"

#include "core/import/onelinetext.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <array>
#include <optional>

namespace {

// The named references of the Latin-1 letters and signs, U+00A0 to U+00FF in order.
constexpr std::array<const char*, 96> Latin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct NamedCharacter {
    const char* name;
    char32_t character;
};

// The markup characters and the rest of Windows-1252, with a few spaces and marks that
// pasted text often carries.
constexpr NamedCharacter OtherNames[] = {
    {"amp", U'&'},         {"lt", U'<'},          {"gt", U'>'},          {"quot", U'"'},
    {"apos", U'\''},       {"euro", U'\u20AC'},   {"sbquo", U'\u201A'},  {"fnof", U'\u0192'},
    {"bdquo", U'\u201E'},  {"hellip", U'\u2026'}, {"dagger", U'\u2020'}, {"Dagger", U'\u2021'},
    {"circ", U'\u02C6'},   {"permil", U'\u2030'}, {"Scaron", U'\u0160'}, {"lsaquo", U'\u2039'},
    {"OElig", U'\u0152'},  {"lsquo", U'\u2018'},  {"rsquo", U'\u2019'},  {"ldquo", U'\u201C'},
    {"rdquo", U'\u201D'},  {"bull", U'\u2022'},   {"ndash", U'\u2013'},  {"mdash", U'\u2014'},
    {"tilde", U'\u02DC'},  {"trade", U'\u2122'},  {"scaron", U'\u0161'}, {"rsaquo", U'\u203A'},
    {"oelig", U'\u0153'},  {"Yuml", U'\u0178'},   {"ensp", U'\u2002'},   {"emsp", U'\u2003'},
    {"thinsp", U'\u2009'}, {"zwnj", U'\u200C'},   {"zwj", U'\u200D'},    {"lrm", U'\u200E'},
    {"rlm", U'\u200F'},    {"minus", U'\u2212'},  {"larr", U'\u2190'},   {"rarr", U'\u2192'},
    {"uarr", U'\u2191'},   {"darr", U'\u2193'},   {"harr", U'\u2194'}};

const QHash<QString, char32_t>& namedCharacters() {
    static const QHash<QString, char32_t> names = [] {
        QHash<QString, char32_t> table;
        for (size_t i = 0; i < Latin1Names.size(); ++i)
            table.insert(QString::fromLatin1(Latin1Names[i]), static_cast<char32_t>(0xA0 + i));
        for (const NamedCharacter& named : OtherNames)
            table.insert(QString::fromLatin1(named.name), named.character);
        return table;
    }();
    return names;
}

// Tags whose edges a browser shows as a line break or a new block.
bool isBlockTag(const QString& tag) {
    static const QStringList blocks = {
        QStringLiteral("address"),    QStringLiteral("article"), QStringLiteral("aside"),
        QStringLiteral("blockquote"), QStringLiteral("br"),      QStringLiteral("dd"),
        QStringLiteral("div"),        QStringLiteral("dl"),      QStringLiteral("dt"),
        QStringLiteral("figcaption"), QStringLiteral("figure"),  QStringLiteral("footer"),
        QStringLiteral("h1"),         QStringLiteral("h2"),      QStringLiteral("h3"),
        QStringLiteral("h4"),         QStringLiteral("h5"),      QStringLiteral("h6"),
        QStringLiteral("header"),     QStringLiteral("hr"),      QStringLiteral("li"),
        QStringLiteral("main"),       QStringLiteral("nav"),     QStringLiteral("ol"),
        QStringLiteral("p"),          QStringLiteral("pre"),     QStringLiteral("section"),
        QStringLiteral("table"),      QStringLiteral("tbody"),   QStringLiteral("td"),
        QStringLiteral("tfoot"),      QStringLiteral("th"),      QStringLiteral("thead"),
        QStringLiteral("tr"),         QStringLiteral("ul")};
    return blocks.contains(tag);
}

// White space as a browser collapses it, and the line breaks that a card shows as blanks.
bool isHtmlSpace(QChar c) {
    return c == u' ' || breaksTheLine(c);
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiAlphanumeric(QChar c) {
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

QString collapseSpaces(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool pendingSpace = false;
    for (QChar c : text) {
        if (isHtmlSpace(c)) {
            pendingSpace = !result.isEmpty();
            continue;
        }
        if (pendingSpace)
            result.append(QLatin1Char(' '));
        pendingSpace = false;
        result.append(c);
    }
    return result;
}

// One pass over the HTML. Every search that fails is remembered, so that no text makes
// the pass take longer than a few reads of it.
class HtmlScanner {
public:
    explicit HtmlScanner(QStringView html)
        : m_html(html)
        , m_lastTagEnd(html.lastIndexOf(u'>')) {}

    QString run();
    int imagesDropped() const { return m_images; }

private:
    bool startsMarkup(qsizetype at) const;
    qsizetype tagEnd(qsizetype at);
    qsizetype closingTagEnd(const QString& name, qsizetype from);
    qsizetype commentEnd(qsizetype from);
    QString tagName(qsizetype at) const;
    std::optional<qsizetype> reference(qsizetype at, QString& out) const;

    QStringView m_html;
    QString m_text;
    int m_images = 0;
    qsizetype m_lastTagEnd;
    bool m_quotesUnreliable = false;
    QSet<QString> m_neverClosed; // "style", "script", "-->": no end after this point
};

bool HtmlScanner::startsMarkup(qsizetype at) const {
    if (at + 1 >= m_html.size())
        return false;
    const QChar next = m_html.at(at + 1);
    if (isAsciiLetter(next) || next == u'!' || next == u'?')
        return true;
    return next == u'/' && at + 2 < m_html.size() && isAsciiLetter(m_html.at(at + 2));
}

// Just past the '>' that ends the tag at `at`, or -1. A '>' inside a quoted attribute
// value does not end it, unless an open quote runs to the end of the text: then quotes
// are no longer trusted anywhere.
qsizetype HtmlScanner::tagEnd(qsizetype at) {
    if (at > m_lastTagEnd)
        return -1;
    if (!m_quotesUnreliable) {
        QChar quote;
        QChar previous; // the last character outside quotes that is not a space
        for (qsizetype i = at + 1; i < m_html.size(); ++i) {
            const QChar c = m_html.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if ((c == u'"' || c == u'\'') && previous == u'=') {
                quote = c;
            } else if (c == u'>') {
                return i + 1;
            } else if (!isHtmlSpace(c)) {
                previous = c;
            }
        }
        m_quotesUnreliable = true;
    }
    const qsizetype end = m_html.indexOf(u'>', at + 1);
    return end < 0 ? -1 : end + 1;
}

QString HtmlScanner::tagName(qsizetype at) const {
    qsizetype i = at + 1;
    if (i < m_html.size() && m_html.at(i) == u'/')
        ++i;
    const qsizetype start = i;
    while (i < m_html.size() && isAsciiAlphanumeric(m_html.at(i)))
        ++i;
    return m_html.sliced(start, i - start).toString().toLower();
}

qsizetype HtmlScanner::closingTagEnd(const QString& name, qsizetype from) {
    if (m_neverClosed.contains(name))
        return -1;
    const QString closing = QStringLiteral("</") + name;
    const qsizetype at = m_html.indexOf(closing, from, Qt::CaseInsensitive);
    const qsizetype end = at < 0 ? -1 : tagEnd(at);
    if (end < 0)
        m_neverClosed.insert(name);
    return end;
}

qsizetype HtmlScanner::commentEnd(qsizetype from) {
    const QString end = QStringLiteral("-->");
    if (m_neverClosed.contains(end))
        return -1;
    const qsizetype at = m_html.indexOf(end, from);
    if (at < 0)
        m_neverClosed.insert(end);
    return at < 0 ? -1 : at + 3;
}

// Decodes the reference at `at` into out and returns where it ends, or nothing when no
// known reference begins there.
std::optional<qsizetype> HtmlScanner::reference(qsizetype at, QString& out) const {
    constexpr qsizetype longest = 32;
    const qsizetype semicolon = m_html.sliced(at).left(longest).indexOf(u';');
    if (semicolon < 2)
        return std::nullopt;
    const QStringView body = m_html.sliced(at + 1, semicolon - 1);
    char32_t character = 0;
    if (body.startsWith(u'#')) {
        const bool hex = body.size() > 1 && (body.at(1) == u'x' || body.at(1) == u'X');
        bool ok = false;
        const uint value = body.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (!ok)
            return std::nullopt;
        const bool usable = value > 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        character = usable ? value : U'\uFFFD';
    } else {
        const auto found = namedCharacters().constFind(body.toString());
        if (found == namedCharacters().cend())
            return std::nullopt;
        character = found.value();
    }
    // A no-break space shows as a blank, and so it is kept.
    if (character == U'\u00A0')
        character = U' ';
    out += QString::fromUcs4(&character, 1);
    return at + semicolon + 1;
}

QString HtmlScanner::run() {
    qsizetype at = 0;
    while (at < m_html.size()) {
        const QChar c = m_html.at(at);
        if (c == u'&') {
            if (const auto end = reference(at, m_text)) {
                at = *end;
                continue;
            }
        } else if (c == u'<' && startsMarkup(at)) {
            if (m_html.sliced(at).startsWith(u"<!--")) {
                if (const qsizetype end = commentEnd(at + 4); end >= 0) {
                    at = end;
                    continue;
                }
            } else if (const qsizetype end = tagEnd(at); end >= 0) {
                const QString name = tagName(at);
                const bool closing = m_html.at(at + 1) == u'/';
                if (isBlockTag(name))
                    m_text += QLatin1Char(' ');
                if (!closing && name == u"img")
                    ++m_images;
                at = end;
                if (!closing && (name == u"style" || name == u"script")) {
                    if (const qsizetype skipped = closingTagEnd(name, at); skipped >= 0)
                        at = skipped;
                }
                continue;
            }
        }
        m_text += c;
        ++at;
    }
    return collapseSpaces(m_text);
}

} // namespace

QString plainTextFromHtml(QStringView html) {
    return HtmlScanner(html).run();
}

QString plainTextFromHtml(QStringView html, int& images) {
    HtmlScanner scanner(html);
    QString text = scanner.run();
    images += scanner.imagesDropped();
    return text;
}
