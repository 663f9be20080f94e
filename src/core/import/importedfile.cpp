#include "core/import/importedfile.h"

#include "core/cards/cardset.h"
#include "core/files/cp1252codec.h"
#include "core/files/fileentry.h"
#include "core/files/textitemreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <utility>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");
const QByteArray Utf16LeBom("\xFF\xFE");
const QByteArray Utf16BeBom("\xFE\xFF");

// Decodes the whole at once; a sequence cut short at the end becomes a replacement
// character instead of being kept back for more bytes.
QString decodeAll(QStringDecoder::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

FileResult readImportedFile(const QString& path, QByteArray& bytes) {
    if (const auto why = notAFile(QFileInfo(path)))
        return FileResult::failure(*why);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(file.errorString());
    // Read to one byte beyond the limit, which tells whether the file goes on.
    constexpr qint64 limit = TextItemReader::ReadLimit;
    QByteArray read(qMin(file.size(), limit) + 1, Qt::Uninitialized);
    qint64 size = 0;
    while (size < read.size()) {
        const qint64 got = file.read(read.data() + size, read.size() - size);
        if (got < 0)
            return FileResult::failure(file.errorString());
        if (got == 0)
            break;
        size += got;
        if (size == read.size() && size <= limit)
            read.resize(qMin(2 * size, limit + 1)); // the file grew while it was read
    }
    if (size > limit)
        return FileResult::failure(
            QCoreApplication::translate(
                "ImportedFile", "The file is larger than %1 MB, far larger than a list of %2 "
                                "cards can be, so it was not read.")
                .arg(limit / (1024 * 1024))
                .arg(MaxCards));
    read.truncate(size);
    bytes = std::move(read);
    return FileResult::success();
}

QString decodeImportedText(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8Bom))
        return decodeAll(QStringDecoder::Utf8, QByteArrayView(bytes).sliced(Utf8Bom.size()));
    if (bytes.startsWith(Utf16LeBom))
        return decodeAll(QStringDecoder::Utf16LE, QByteArrayView(bytes).sliced(Utf16LeBom.size()));
    if (bytes.startsWith(Utf16BeBom))
        return decodeAll(QStringDecoder::Utf16BE, QByteArrayView(bytes).sliced(Utf16BeBom.size()));
    // One pass: decoded as UTF-8 unless that finds a sequence UTF-8 does not allow.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Cp1252::decode(bytes);
}
