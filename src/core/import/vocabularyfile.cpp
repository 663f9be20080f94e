#include "core/import/vocabularyfile.h"

#include "core/files/byteordermarks.h"
#include "core/files/cp1252codec.h"
#include "core/import/importedfile.h"
#include "core/import/vocabularyreader.h"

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

} // namespace

LoadResult readVocabularyFile(const QString& path, CardSet& set) {
    QByteArray bytes;
    if (const FileResult read = readImportedFile(path, bytes); !read.ok)
        return read;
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
