#include "core/import/vocabularyfile.h"

#include "core/files/byteordermarks.h"
#include "core/files/cp1252codec.h"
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

// Why a document is refused before it is parsed, told from its tags alone: a quick
// look that only counts, in one pass.
std::optional<QString> refusedStructure(QStringView text) {
    const qsizetype size = text.size();
    qsizetype at = 0;
    const auto skipPast = [&](QStringView end) {
        const qsizetype found = text.indexOf(end, at);
        at = found < 0 ? size : found + end.size();
    };
    int depth = 0;
    while ((at = text.indexOf(u'<', at)) >= 0) {
        const QStringView rest = text.sliced(at);
        if (rest.startsWith(u"<!--")) {
            skipPast(u"-->");
        } else if (rest.startsWith(u"<![CDATA[")) {
            skipPast(u"]]>");
        } else if (rest.startsWith(u"<?")) {
            skipPast(u"?>");
        } else if (rest.startsWith(u"<!")) { // a declaration, each of a DTD's on its own
            skipPast(u">");
        } else if (rest.startsWith(u"</")) {
            --depth;
            skipPast(u">");
        } else {
            qsizetype end = at + 1;
            int attributes = 0;
            QChar quote;
            for (; end < size && (!quote.isNull() || text.at(end) != u'>'); ++end) {
                const QChar c = text.at(end);
                if (!quote.isNull())
                    quote = c == quote ? QChar() : quote;
                else if (c == u'"' || c == u'\'')
                    quote = c;
                else
                    attributes += c == u'=';
                if (attributes > MostAttributes)
                    return QCoreApplication::translate(
                               "VocabularyFile",
                               "An element has more than %1 attributes, far more than any "
                               "vocabulary file has, so it was not read.")
                        .arg(MostAttributes);
                if (end - at > LongestStartTag)
                    return QCoreApplication::translate(
                               "VocabularyFile",
                               "A start tag is longer than %1 KB, far longer than in any "
                               "vocabulary file, so it was not read.")
                        .arg(LongestStartTag / 1024);
            }
            const bool empty = text.at(end - 1) == u'/';
            if (!empty && ++depth > DeepestNesting)
                return QCoreApplication::translate(
                           "VocabularyFile",
                           "Its elements are nested more than %1 deep, far deeper than in "
                           "any vocabulary file, so it was not read.")
                    .arg(DeepestNesting);
            at = end + 1;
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
    if (const auto refusal =
            refusedStructure(utf16 ? decodeImportedText(bytes) : QString::fromLatin1(bytes)))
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
