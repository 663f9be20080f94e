// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/importedfile.h"

#include "core/cards/cardset.h"
#include "core/files/byteordermarks.h"
#include "core/files/cp1252codec.h"
#include "core/files/fileentry.h"
#include "core/files/filereaddevice.h"
#include "core/files/textitemreader.h"
#include "core/import/binaryfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>
#include <utility>

namespace {

// Decodes the whole at once; a sequence cut short at the end becomes a replacement
// character instead of being kept back for more bytes.
QString decodeAll(QStringDecoder::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

// Of the first bytes, how many zero bytes are at even and at odd offsets.
struct ZeroBytes {
    qsizetype even = 0;
    qsizetype odd = 0;
    qsizetype pairs = 0;
};

ZeroBytes zeroBytes(QByteArrayView bytes) {
    constexpr qsizetype Sample = 64 * 1024;
    ZeroBytes zeros;
    const qsizetype end = qMin(bytes.size(), Sample) & ~qsizetype(1);
    for (qsizetype i = 0; i < end; i += 2) {
        zeros.even += bytes[i] == '\0';
        zeros.odd += bytes[i + 1] == '\0';
    }
    zeros.pairs = end / 2;
    return zeros;
}

// Which half of a pair is the zero in UTF-16 with no mark: the odd one (little-endian)
// or the even one (big-endian); nothing when the bytes do not look like UTF-16.
std::optional<QStringDecoder::Encoding> unmarkedUtf16(QByteArrayView bytes) {
    const ZeroBytes zeros = zeroBytes(bytes);
    // A line end or a blank in every few characters at least, and the other half of
    // the pairs nearly free of zeros.
    const auto looksLike = [&](qsizetype zeroHalf, qsizetype otherHalf) {
        return zeroHalf > 0 && zeroHalf * 8 >= zeros.pairs && otherHalf * 16 <= zeroHalf;
    };
    if (looksLike(zeros.odd, zeros.even))
        return QStringDecoder::Utf16LE;
    if (looksLike(zeros.even, zeros.odd))
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

} // namespace

FileResult readImportedFile(const QString& path, QByteArray& bytes, FileOperations& files) {
    if (const auto why = notAFile(QFileInfo(path)))
        return FileResult::failure(*why);

    constexpr qint64 limit = TextItemReader::ReadLimit;
    const auto tooLarge = []() {
        return FileResult::failure(
            QCoreApplication::translate("ImportedFile",
                                        "The file is larger than %1 MB, far larger than a list of "
                                        "%2 cards can be, so it was not read.")
                .arg(limit / (1024 * 1024))
                .arg(MaxCards));
    };
    FileReadDevice file(files);
    if (!file.openFile(path))
        return FileResult::failure(file.errorString());
    if (file.fileSize() > limit)
        return tooLarge();
    // Read to one byte beyond the limit, which tells whether the file goes on.
    QByteArray read;
    read.reserve(qBound<qint64>(0, file.fileSize(), limit) + 1);
    constexpr qint64 blockSize = 64 * 1024;
    while (read.size() <= limit) {
        const qsizetype size = read.size();
        const qint64 wanted = qMin(blockSize, limit + 1 - size);
        read.resize(size + wanted);
        const qint64 got = file.read(read.data() + size, wanted);
        read.resize(size + qMax<qint64>(got, 0));
        if (got < 0)
            return FileResult::failure(file.errorString());
        if (got == 0)
            break;
    }
    if (read.size() > limit)
        return tooLarge();
    // NUL bytes beyond the first ones looked at, where no text holds them.
    if (const auto binary = binaryKindOf(read))
        return FileResult::failure(notACardSetMessage(*binary));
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
    if (const auto utf16 = unmarkedUtf16(bytes))
        return decodeAll(*utf16, bytes);
    // One pass: decoded as UTF-8 unless that finds a sequence UTF-8 does not allow.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Cp1252::decode(bytes);
}

bool isUnmarkedUtf16(const QByteArray& bytes) {
    return !bytes.startsWith(Utf16LeByteOrderMark) && !bytes.startsWith(Utf16BeByteOrderMark) &&
           unmarkedUtf16(bytes).has_value();
}

bool isUtf16Text(const QByteArray& bytes) {
    return bytes.startsWith(Utf16LeByteOrderMark) || bytes.startsWith(Utf16BeByteOrderMark) ||
           unmarkedUtf16(bytes).has_value();
}
