// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/initext.h"

#include "core/files/byteordermarks.h"

#include <QDataStream>
#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace {

// Uppercase digits for the "%XX" and "%UXXXX" forms that escapedKey writes; unescapedKey takes
// either case.
constexpr char HexDigits[] = "0123456789ABCDEF";

// The value of one hex digit in either case, or -1 for another character, which is how unescaped
// finds the end of a "\x" escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isHexDigit(char16_t c) {
    // The bound has to come before the cast: cut to a char, U+0141 would become 0x41 and pass for
    // the digit "A".
    return c < 128 && hexValue(char(c)) >= 0;
}

int octalValue(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// Keys and section names keep letters, digits, "_", "-" and "."; "/" becomes "\" and
// everything else "%XX" or "%UXXXX".
QByteArray escapedKey(QStringView key) {
    QByteArray result;
    result.reserve(key.size() * 3 / 2);
    for (const QChar qc : key) {
        char16_t c = qc.unicode();
        // A backslash in the key itself falls through to "%5C", so on reading a bare "\" can only
        // stand for "/". The key "a/b c" becomes "a\b%20c".
        if (c == '/') {
            result += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            result += char(c);
        } else if (c <= 0xFF) {
            result += '%';
            result += HexDigits[c / 16];
            result += HexDigits[c % 16];
        } else {
            // "U" is no hex digit, so the reader can tell this form from "%XX". The shifts 12, 8,
            // 4 and 0 give the digits highest first: U+0416 becomes "%U0416".
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += HexDigits[(c >> shift) & 0xF];
        }
    }
    return result;
}

// Undoes escapedKey, and is lenient with keys written by hand: a "%" without enough valid digits
// after it stays in the key as an ordinary character.
QString unescapedKey(QByteArrayView key) {
    const QString text = QString::fromUtf8(key);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < text.size()) {
            const bool wide = text.at(i + 1) == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const int digits = wide ? 4 : 2;
            bool ok = false;
            // The length is checked first because sliced() must not reach past the end; with too
            // few digits left, ok stays false and the "%" is kept.
            const ushort code =
                first + digits <= text.size() ? text.sliced(first, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                result += QChar(code);
                i = first + digits;
                continue;
            }
        }
        result += c;
        ++i;
    }
    return result;
}

// A text as a value: control characters, quotes and backslashes escaped, and quotes
// around it where it holds ";", "," or "=" or begins or ends with a space. The
// "@ByteArray(" and "@Variant(" forms hold bytes, each written as one character.
void appendEscaped(const QString& text, QByteArray& result) {
    // In these forms a character stands for one byte, so from 0x7F up it is written as "\x.." and
    // not as UTF-8, which would turn one byte into two.
    const bool bytes = text.startsWith(QLatin1String("@ByteArray(")) ||
                       text.startsWith(QLatin1String("@Variant(")) ||
                       text.startsWith(QLatin1String("@DateTime("));
    // The result may already hold earlier items of a list, so the quotes at the end go around what
    // was added from here on, not around the whole.
    const qsizetype start = result.size();
    bool quoted = false;
    bool hexBefore = false; // a digit after "\x.." would be read as part of it
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar qc = text.at(i);
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            quoted = true;
        // The reader takes as many digits as follow an escape, so a digit right after one is
        // escaped too. The character 0x01 followed by "b" is written "\x1\x62"; as "\x1b" it would
        // come back as one character. The flag stays set, since this escape is open-ended as well.
        if (hexBefore && isHexDigit(c)) {
            result += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        hexBefore = false;
        switch (c) {
        case '\0':
            result += "\\0";
            hexBefore = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(c);
            break;
        default:
            if (c <= 0x1F || (c >= 0x7F && bytes)) {
                result += "\\x" + QByteArray::number(uint(c), 16);
                hexBefore = true;
            } else if (bytes) {
                result += char(c);
            } else {
                // A character beyond the first 65,536 is two halves, encoded together.
                const bool pair =
                    qc.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
                // Encoded one at a time, the halves of a pair would each be invalid and the
                // character lost; the index then steps over the second half.
                result += QStringView(text).sliced(i, pair ? 2 : 1).toUtf8();
                if (pair)
                    ++i;
            }
        }
    }
    // Without quotes the reader would drop spaces at the ends, split the value at a "," and take a
    // ";" for the start of a comment.
    if (quoted || (start < result.size() && (result.at(start) == ' ' || result.endsWith(' ')))) {
        result.insert(start, '"');
        result += '"';
    }
}

// Chops spaces and tabs, but never below limit characters, so that what lies before the limit
// survives even if it is a space.
void chopTrailingSpaces(QString& text, qsizetype limit) {
    while (text.size() > limit && (text.endsWith(u' ') || text.endsWith(u'\t')))
        text.chop(1);
}

// Undoes appendEscaped. A "," outside quotes makes the value a list; spaces around an
// item that is not quoted are not part of it.
struct Unescaped {
    // For a list, text ends up with the last item only while list has every one, so isList has to
    // be looked at first.
    QString text;
    QStringList list;
    bool isList = false;
};

// Goes through the bytes once and builds the current item in out.text. A "," outside quotes moves
// it to the list, and the flags that belong to an item start afresh.
Unescaped unescaped(QByteArrayView raw) {
    Unescaped out;
    QString& current = out.text;
    bool inQuotes = false;
    bool itemQuoted = false;
    bool skipSpaces = true;
    qsizetype chopLimit = 0; // what an escape gave is never chopped
    qsizetype i = 0;
    // An item with quotes in it keeps its trailing spaces. In one without, only those after
    // chopLimit go: "ab\x20" followed by two spaces gives "ab" and one space, because the escape
    // set the limit to 3.
    const auto finishItem = [&] {
        if (!itemQuoted)
            chopTrailingSpaces(current, chopLimit);
    };
    while (i < raw.size()) {
        const char c = raw.at(i);
        if (skipSpaces) {
            if (c == ' ' || c == '\t') {
                ++i;
                continue;
            }
            skipSpaces = false;
            // Taken where the item's first character is met, so the limit of the item before does
            // not carry over.
            chopLimit = current.size();
        }
        if (c == '\\') {
            ++i;
            // A lone backslash at the very end gives nothing; the loop ends and the item is
            // finished as usual.
            if (i >= raw.size())
                break;
            const char e = raw.at(i++);
            static const QHash<char, char> simple{
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            if (const auto found = simple.constFind(e); found != simple.cend()) {
                current += QLatin1Char(*found);
            } else if (e == 'x' || octalValue(e) >= 0) {
                // Any number of digits is taken, hex after "\x" and octal otherwise, which is why
                // appendEscaped escapes a digit that follows.
                const bool hex = e == 'x';
                char16_t code = hex ? 0 : char16_t(octalValue(e));
                while (i < raw.size()) {
                    const int digit = hex ? hexValue(raw.at(i)) : octalValue(raw.at(i));
                    if (digit < 0)
                        break;
                    // Kept to 16 bits, so of a longer run only the last four hex digits count:
                    // "\x12345" gives U+2345.
                    code = char16_t(code * (hex ? 16 : 8) + digit);
                    ++i;
                }
                current += QChar(code);
            } else if (e == '\n' || e == '\r') {
                // A line continued on the next: its line end is no part of the value.
                if (i < raw.size() && (raw.at(i) == '\n' || raw.at(i) == '\r') && raw.at(i) != e)
                    ++i;
            }
            // Reached after each kind of escape. One that matched none of the cases above has
            // added nothing: the backslash and its letter are both dropped.
            chopLimit = current.size();
            continue;
        }
        if (c == '"') {
            ++i;
            itemQuoted = true;
            // Quotes switch the state and are not part of the text. After a closing one, spaces
            // are skipped again, so in "a" , b the space before the comma belongs to no item.
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces = true;
            continue;
        }
        if (c == ',' && !inQuotes) {
            finishItem();
            out.isList = true;
            out.list.append(current);
            current.clear();
            itemQuoted = false;
            skipSpaces = true;
            ++i;
            continue;
        }
        // Starts one past i because the byte at i may be a "," inside quotes, which would
        // otherwise stop the run at once and the loop for good. The stopping bytes are ASCII, so a
        // run never splits a UTF-8 character before it is decoded.
        qsizetype end = i + 1;
        while (end < raw.size() && raw.at(end) != '\\' && raw.at(end) != '"' && raw.at(end) != ',')
            ++end;
        current += QString::fromUtf8(raw.sliced(i, end - i));
        i = end;
    }
    finishItem();
    // The last item has no "," after it and is still in current. A value that ends in a comma thus
    // ends in an empty item: "a," gives "a" and "".
    if (out.isList)
        out.list.append(current);
    return out;
}

// The arguments of "@Rect(1 2 3 4)" and its kind.
QStringList arguments(const QString& text, qsizetype open) {
    // open is the index of the "("; what follows it, less the ")", is split at single spaces.
    return text.sliced(open + 1).chopped(1).split(u' ');
}

// The way back from textFromVariant. Text with an "@" form that is not known or not well formed is
// handed back as text, so nothing the file holds is lost.
QVariant variantFromText(const QString& text) {
    if (!text.startsWith(u'@'))
        return text;
    if (text.endsWith(u')')) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return text.sliced(8).chopped(1);
        const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
        if (dateTime || text.startsWith(QLatin1String("@Variant("))) {
            // The closing ")" is left among the bytes; the stream reads just what the stored value
            // takes and does not get to it. The version has to match the one textFromVariant
            // writes with.
            QByteArray bytes = QStringView(text).sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant result;
            stream >> result;
            return result;
        }
        if (text.startsWith(QLatin1String("@Rect("))) {
            if (const QStringList a = arguments(text, 5); a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (text.startsWith(QLatin1String("@Size("))) {
            if (const QStringList a = arguments(text, 5); a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (text.startsWith(QLatin1String("@Point("))) {
            if (const QStringList a = arguments(text, 6); a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (text == QLatin1String("@Invalid()")) {
            return {};
        }
    }
    // A doubled "@" marks a text that begins with one: "@@Rect(" is the text "@Rect(".
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1);
    return text;
}

// Numbers and booleans are written as plain text, so variantFromText gives them back as text and
// the caller converts them.
QString textFromVariant(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QLatin1String("@ByteArray(") + QLatin1String(value.toByteArray()) + u')';
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QLatin1String("@String(") + text + u')';
        // Doubled so that a text such as "@Invalid()" is not read back as a form; variantFromText
        // takes one off again.
        if (text.startsWith(u'@'))
            text.prepend(u'@');
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        // Types without a form of their own are stored as a serialized QVariant. Both stream
        // versions must stay as they are, or files already written could not be read.
        const bool dateTime = value.metaType().id() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QLatin1String(bytes) + u')';
    }
    }
}

QString sectionOf(const QString& key) {
    // Only the first "/" divides: "a/b/c" belongs to section "a", and format writes the rest as
    // the key "b\c".
    const qsizetype slash = key.indexOf(u'/');
    return slash < 0 ? QString() : key.first(slash);
}

QByteArray trimmed(QByteArrayView bytes) {
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && (bytes.at(from) == ' ' || bytes.at(from) == '\t'))
        ++from;
    while (to > from && (bytes.at(to - 1) == ' ' || bytes.at(to - 1) == '\t'))
        --to;
    return bytes.sliced(from, to - from).toByteArray();
}

// The value part of a line, without a comment after it: a ";" outside quotes.
QByteArray withoutComment(QByteArrayView value) {
    bool inQuotes = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        // Skips the escaped byte too, so that \" does not count as a quote. The quotes stay in the
        // result: "a;b" ; note gives "a;b" with its quotes, for unescaped to remove.
        if (c == '\\')
            ++i;
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == ';' && !inQuotes)
            return trimmed(value.first(i));
    }
    return trimmed(value);
}

// The file's lines; a line whose end follows an odd number of backslashes goes on in the
// next, its line end kept for the value to skip.
QList<QByteArray> logicalLines(QByteArrayView bytes) {
    QList<QByteArray> lines;
    QByteArray line;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r') {
            line += c;
            ++i;
            continue;
        }
        // An even number is a row of escaped backslashes and ends the line as usual; with an odd
        // one, the last backslash escapes the line end.
        qsizetype backslashes = 0;
        while (backslashes < line.size() && line.at(line.size() - 1 - backslashes) == '\\')
            ++backslashes;
        const bool continued = backslashes % 2 == 1;
        qsizetype end = i + 1;
        // Two different line end characters, as in "\r\n", are one line end; two equal ones are
        // two, with an empty line between.
        if (end < bytes.size() && (bytes.at(end) == '\n' || bytes.at(end) == '\r') &&
            bytes.at(end) != c)
            ++end;
        if (continued) {
            line += bytes.sliced(i, end - i);
        } else {
            lines.append(line);
            line.clear();
        }
        i = end;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

namespace IniText {

// Splits the bytes into entries but leaves each value escaped, as the file has it; value() decodes
// it when it is wanted.
QList<Entry> parse(QByteArrayView bytes) {
    if (bytes.startsWith(Utf8ByteOrderMark))
        bytes = bytes.sliced(Utf8ByteOrderMark.size());
    QList<Entry> entries;
    // The index in entries of each key seen so far.
    QHash<QString, qsizetype> where;
    QString section; // with its "/", empty for the keys of no group
    for (const QByteArray& raw : logicalLines(bytes)) {
        const QByteArray line = trimmed(raw);
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            const QByteArray name = line.sliced(1, (close < 0 ? line.size() : close) - 1);
            // "[General]" holds the keys of no group, so a group that is really called General is
            // written "[%General]". format makes the same distinction.
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QStringLiteral("General/");
            else
                section = unescapedKey(name) + u'/';
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // No "=" at all, or no key before it: the line is skipped. An "=" within a key is written
        // "%3D", so the first one is the separator.
        if (equals <= 0)
            continue;
        const QString key = section + unescapedKey(trimmed(line.first(equals)));
        const QByteArray text = withoutComment(QByteArrayView(line).sliced(equals + 1));
        // A repeated key keeps its first place in the order and takes the last value.
        if (const auto found = where.constFind(key); found != where.cend()) {
            entries[*found].text = text;
        } else {
            where.insert(key, entries.size());
            entries.append({key, text});
        }
    }
    return entries;
}

QByteArray format(const QList<Entry>& entries) {
    QStringList sections;
    // Points into entries, which must not change while this is in use. Grouping first puts a
    // section's keys under one header even where they lie apart in the list.
    QHash<QString, QList<const Entry*>> bySection;
    for (const Entry& entry : entries) {
        const QString section = sectionOf(entry.key);
        if (!bySection.contains(section))
            sections.append(section);
        bySection[section].append(&entry);
    }
    QByteArray bytes;
    for (const QString& section : sections) {
        if (!bytes.isEmpty())
            bytes += '\n';
        const QByteArray name = escapedKey(section);
        // Keys of no group need a header too, since after another section they would be read as
        // part of it.
        if (name.isEmpty())
            bytes += "[General]\n";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            bytes += "[%" + name + "]\n";
        else
            bytes += '[' + name + "]\n";
        // Drops the section name and its "/", which the header already gives; parse puts them
        // back.
        const qsizetype skip = section.isEmpty() ? 0 : section.size() + 1;
        // In the order QSettings writes them, so that a file both write keeps one order.
        QList<const Entry*> keys = bySection.value(section);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Entry* a, const Entry* b) { return a->key < b->key; });
        for (const Entry* entry : keys)
            bytes += escapedKey(QStringView(entry->key).sliced(skip)) + '=' + entry->text + '\n';
    }
    return bytes;
}

QByteArray valueText(const QVariant& value) {
    QByteArray text;
    const int type = value.metaType().id();
    // A variant list of one item has no comma to show that it is a list, so it goes below and is
    // stored whole as "@Variant(". A string list of one item is written like a plain text and read
    // back as one.
    if (type == QMetaType::QStringList ||
        (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        if (items.isEmpty())
            return "@Invalid()";
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0)
                text += ", ";
            // Each item is escaped and quoted by itself, so the commas between them stay bare: the
            // items "a" and "b,c" give a, "b,c".
            appendEscaped(textFromVariant(items.at(i)), text);
        }
        return text;
    }
    appendEscaped(textFromVariant(value), text);
    return text;
}

// Expects the text as parse leaves it, with a comment already cut off: a ";" is an ordinary
// character here.
QVariant value(QByteArrayView text) {
    const Unescaped read = unescaped(text);
    if (!read.isList)
        return variantFromText(read.text);
    // A list of texts, unless one is of another type ("@" not doubled).
    QStringList texts = read.list;
    for (QString& item : texts) {
        if (!item.startsWith(u'@'))
            continue;
        if (!item.startsWith(QLatin1String("@@"))) {
            // One typed item makes the whole a list of variants. It is built from read.list, not
            // texts, where items before this one may already have lost their doubled "@". So 5,
            // @Size(1 2) gives the text "5" and a QSize.
            QVariantList variants;
            for (const QString& each : read.list)
                variants.append(variantFromText(each));
            return variants;
        }
        item.remove(0, 1);
    }
    return texts;
}

} // namespace IniText
