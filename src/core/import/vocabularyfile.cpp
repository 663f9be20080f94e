// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/vocabularyfile.h"

#include "core/files/byteordermarks.h"
#include "core/files/cp1252codec.h"
#include "core/files/unitsearch.h"
#include "core/import/importedfile.h"
#include "core/import/vocabularyreader.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>

namespace {

// The encoding named by the XML declaration, if any.
std::optional<QString> declaredEncoding(const QByteArray& bytes) {
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^?>]*\bencoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(256)));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

// The stream reader follows the byte-order mark and the declaration itself; only a file
// that claims UTF-8 (or claims nothing) and is not is read as Windows-1252 instead.
bool isWindows1252(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8ByteOrderMark) || bytes.startsWith(Utf16LeByteOrderMark) ||
        bytes.startsWith(Utf16BeByteOrderMark))
        return false;
    const auto encoding = declaredEncoding(bytes);
    if (encoding && encoding->compare(u"UTF-8", Qt::CaseInsensitive) != 0 &&
        encoding->compare(u"UTF8", Qt::CaseInsensitive) != 0)
        return false;
    return !bytes.isValidUtf8();
}

// Limits that no vocabulary file comes near. Past them the stream reader would take time
// that grows with the square of an element's attributes, or memory with the depth of
// elements left open, before it could tell that the file is no vocabulary file.
constexpr int MostAttributes = 256;
constexpr qsizetype LongestStartTag = 16 * 1024;
constexpr int DeepestNesting = 64;

// The tags' characters are all ASCII, so that an 8-bit file is looked at as its bytes and
// a UTF-16 one as its text, without a copy of the one as the other.

// Where the first of the stops lies from `from` (at most the size) on, or the text's size.
template <typename... Stops>
qsizetype firstOfIn(QByteArrayView text, qsizetype from, Stops... stops) {
    return UnitSearch::firstOf(text.data() + from, text.data() + text.size(), stops...) -
           text.data();
}
template <typename... Stops> qsizetype firstOfIn(QStringView text, qsizetype from, Stops... stops) {
    return UnitSearch::firstOf(text.utf16() + from, text.utf16() + text.size(), stops...) -
           text.utf16();
}
// Where ascii next begins from `from` on, or the text's size.
qsizetype findIn(QByteArrayView text, const char* ascii, qsizetype from) {
    const qsizetype found = text.indexOf(QByteArrayView(ascii), from);
    return found < 0 ? text.size() : found;
}
qsizetype findIn(QStringView text, const char* ascii, qsizetype from) {
    const qsizetype found = text.indexOf(QLatin1StringView(ascii), from);
    return found < 0 ? text.size() : found;
}
bool startsAt(QByteArrayView text, qsizetype at, const char* ascii) {
    return text.sliced(at).startsWith(QByteArrayView(ascii));
}
bool startsAt(QStringView text, qsizetype at, const char* ascii) {
    return text.sliced(at).startsWith(QLatin1StringView(ascii));
}
char16_t unitAt(QByteArrayView text, qsizetype at) {
    return static_cast<unsigned char>(text.at(at));
}
char16_t unitAt(QStringView text, qsizetype at) {
    return text.at(at).unicode();
}

// Why a document is refused before it is parsed, told from its tags alone: a quick
// look that only counts, in one pass.
template <typename Text> std::optional<QString> refusedStructure(Text text) {
    const qsizetype size = text.size();
    qsizetype at = 0;
    // Past the next `end` (a single '>' is looked for as quickly as '<' is).
    const auto skipPast = [&](const char* end) {
        const qsizetype found =
            end[1] == '\0' ? firstOfIn(text, at, end[0]) : findIn(text, end, at);
        at = found < size ? found + qsizetype(qstrlen(end)) : size;
    };
    int depth = 0;
    while ((at = firstOfIn(text, at, '<')) < size) {
        // Told apart by the character after the '<' first: nearly every tag is an
        // element's start or end, and a file has hundreds of thousands of them.
        const char16_t next = at + 1 < size ? unitAt(text, at + 1) : u'\0';
        if (next == u'!' && startsAt(text, at, "<!--")) {
            skipPast("-->");
        } else if (next == u'!' && startsAt(text, at, "<![CDATA[")) {
            skipPast("]]>");
        } else if (next == u'?') {
            skipPast("?>");
        } else if (next == u'!') { // a declaration, each of a DTD's on its own
            skipPast(">");
        } else if (next == u'/') {
            --depth;
            skipPast(">");
        } else {
            // From one sign that matters to the next: '=' outside quotes counts an
            // attribute, a quoted value is passed over whole, '>' ends the tag. The tag is
            // too long once anything of it lies further than LongestStartTag from its '<'.
            const auto reaches = [at](qsizetype last) {
                return last - at > LongestStartTag;
            };
            const auto tooLong = []() {
                return QCoreApplication::translate(
                           "VocabularyFile",
                           "A start tag is longer than %1 KB, far longer than in any "
                           "vocabulary file, so it was not read.")
                    .arg(LongestStartTag / 1024);
            };
            qsizetype end = at + 1;
            int attributes = 0;
            while ((end = firstOfIn(text, end, '>', '"', '\'', '=')) < size) {
                const char16_t sign = unitAt(text, end);
                if (sign == u'>')
                    break;
                if (reaches(end - 1))
                    return tooLong();
                if (sign == u'=') {
                    if (++attributes > MostAttributes)
                        return QCoreApplication::translate(
                                   "VocabularyFile",
                                   "An element has more than %1 attributes, far more than any "
                                   "vocabulary file has, so it was not read.")
                            .arg(MostAttributes);
                    ++end;
                } else {
                    const qsizetype closing = firstOfIn(text, end + 1, char(sign));
                    end = closing < size ? closing + 1 : size;
                }
            }
            if (reaches(qMin(end, size) - 1))
                return tooLong();
            const bool empty = unitAt(text, end - 1) == u'/';
            if (!empty && ++depth > DeepestNesting)
                return QCoreApplication::translate(
                           "VocabularyFile",
                           "Its elements are nested more than %1 deep, far deeper than in "
                           "any vocabulary file, so it was not read.")
                    .arg(DeepestNesting);
            at = qMin(end + 1, size);
        }
    }
    return std::nullopt;
}

bool isMarkedUtf16(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

LoadResult readVocabularyFile(const QString& path, CardSet& set, FileOperations& files) {
    QByteArray bytes;
    if (const FileResult read = readImportedFile(path, bytes, files); !read.ok)
        return read;
    const bool utf16 = isMarkedUtf16(bytes) || isUnmarkedUtf16(bytes);
    if (const auto refusal = utf16 ? refusedStructure(QStringView(decodeImportedText(bytes)))
                                   : refusedStructure(QByteArrayView(bytes)))
        return FileResult::failure(*refusal);
    QXmlStreamReader xml;
    if (isWindows1252(bytes))
        xml.addData(Cp1252::decode(bytes));
    else
        xml.addData(bytes);
    VocabularyReader reader(xml);
    if (const auto refusal = reader.read())
        return FileResult::failure(*refusal);
    return reader.cards().putInto(set);
}
