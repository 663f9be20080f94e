#include "core/import/importedfile.h"

#include "core/cards/cardset.h"
#include "core/files/byteordermarks.h"
#include "core/files/cp1252codec.h"
#include "core/files/fileentry.h"
#include "core/files/textitemreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <utility>

namespace {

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
    if (bytes.startsWith(Utf8ByteOrderMark))
        return decodeAll(QStringDecoder::Utf8,
                         QByteArrayView(bytes).sliced(Utf8ByteOrderMark.size()));
    if (bytes.startsWith(Utf16LeByteOrderMark))
        return decodeAll(QStringDecoder::Utf16LE,
                         QByteArrayView(bytes).sliced(Utf16LeByteOrderMark.size()));
    if (bytes.startsWith(Utf16BeByteOrderMark))
        return decodeAll(QStringDecoder::Utf16BE,
                         QByteArrayView(bytes).sliced(Utf16BeByteOrderMark.size()));
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return Cp1252::decode(bytes);
}
