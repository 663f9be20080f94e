// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/textitemreader.h"

#include "core/cards/cardset.h"
#include "core/cards/codepoints.h"
#include "core/files/byteordermarks.h"
#include "core/files/cp1252codec.h"
#include "core/files/unitsearch.h"

#include <utility>

namespace {

constexpr char16_t Quote = u'"';
constexpr char16_t Comma = u',';
constexpr char16_t Space = u' ';
constexpr char16_t Cr = u'\r';
constexpr char16_t Lf = u'\n';

// An item keeps one code point more than a card holds, so that the card's own cut
// decides where a long text ends; that many code points take at most twice as many
// UTF-16 units.
constexpr qsizetype KeptCodePoints = CardTextLength + 1;
constexpr qsizetype KeptUnits = 2 * KeptCodePoints;

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the last UTF-8 sequence that the next block may still complete starts: at the
// last byte among the final four (the longest sequence) that is not a continuation
// byte, or at the end when all four are. Decoding the bytes before that point and the
// bytes from it on separately gives the same text as decoding them together.
qsizetype lastSequenceStart(const QByteArray& bytes) {
    for (qsizetype at = bytes.size() - 1; at >= 0 && at >= bytes.size() - 4; --at) {
        if (!isContinuationByte(bytes.at(at)))
            return at;
    }
    return bytes.size();
}

} // namespace

TextItemReader::TextItemReader(QIODevice& device, qint64 blockSize)
    : m_device(device)
    , m_blockSize(qMax<qint64>(1, blockSize)) {}

QByteArray TextItemReader::readBlock() {
    // One byte beyond the limit tells whether the file goes on.
    const qint64 wanted = qMin(m_blockSize, ReadLimit + 1 - m_bytesRead);
    QByteArray block(wanted, Qt::Uninitialized);
    const qint64 got = m_device.read(block.data(), wanted);
    if (got <= 0) {
        m_failed = got < 0;
        m_deviceDone = true;
        return {};
    }
    block.truncate(got);
    m_bytesRead += got;
    if (m_bytesRead > ReadLimit) {
        m_cutShort = true;
        m_deviceDone = true;
        block.chop(m_bytesRead - ReadLimit);
    }
    return block;
}

void TextItemReader::fill() {
    m_buffer.clear();
    m_pos = 0;
    m_pending += readBlock();
    if (!m_encodingKnown) {
        // With small blocks the mark can arrive in pieces.
        if (m_pending.size() < Utf8ByteOrderMark.size() && !m_deviceDone)
            return;
        m_encodingKnown = true;
        if (m_pending.startsWith(Utf8ByteOrderMark)) {
            m_encoding = FileEncoding::Utf8WithBom;
            m_pending.remove(0, Utf8ByteOrderMark.size());
        }
    }
    decode(std::exchange(m_pending, {}));
}

void TextItemReader::decode(const QByteArray& bytes) {
    if (m_encoding == FileEncoding::Windows1252) {
        m_buffer = Cp1252::decode(bytes);
        return;
    }
    // Keep back a sequence that the next block may complete, so that the text does not
    // depend on where the blocks end.
    const qsizetype end = m_deviceDone ? bytes.size() : lastSequenceStart(bytes);
    // Qt's one-shot decoder, which takes plain ASCII runs many bytes at a time. It drops
    // a mark at the start of what it is given; the file's own mark is gone already, so
    // marks there (also at a block's start) are text and are kept.
    QByteArrayView rest = QByteArrayView(bytes).first(end);
    m_buffer.clear();
    while (rest.startsWith(Utf8ByteOrderMark)) {
        m_buffer += QChar(0xFEFF);
        rest = rest.sliced(Utf8ByteOrderMark.size());
    }
    m_buffer += QString::fromUtf8(rest);
    m_pending = bytes.sliced(end);
}

std::optional<QChar> TextItemReader::peek() {
    while (m_pos >= m_buffer.size()) {
        if (m_deviceDone)
            return std::nullopt;
        fill();
    }
    return m_buffer.at(m_pos);
}

std::optional<QChar> TextItemReader::get() {
    const auto c = peek();
    if (c)
        ++m_pos;
    return c;
}

bool TextItemReader::atEnd() {
    return !peek().has_value();
}

void TextItemReader::skipLineEnd(QChar first) {
    if (first == Cr && peek() == QChar(Lf))
        get();
}

std::optional<QChar> TextItemReader::takeUntil(QString* item, Stop stop) {
    // A run of the buffer at a time, so that a huge line goes by quickly.
    while (peek()) {
        const char16_t* const begin = QStringView(m_buffer).utf16();
        const char16_t* const end = begin + m_buffer.size();
        const char16_t* const from = begin + m_pos;
        const char16_t* const at = stop == Stop::AtQuote
                                       ? UnitSearch::firstOf(from, end, Quote)
                                       : UnitSearch::firstOf(from, end, Comma, Cr, Lf);
        m_pos = at - begin;
        if (item && item->size() < KeptUnits)
            item->append(QStringView(from, qMin<qsizetype>(at - from, KeptUnits - item->size())));
        if (at != end) {
            ++m_pos;
            return QChar(*at);
        }
    }
    return std::nullopt;
}

void TextItemReader::skipSpaces() {
    while (peek() == QChar(Space)) {
        const char16_t* const begin = QStringView(m_buffer).utf16();
        const char16_t* at = begin + m_pos;
        const char16_t* const end = begin + m_buffer.size();
        while (at != end && *at == Space)
            ++at;
        m_pos = at - begin;
    }
}

QString TextItemReader::readItem() {
    skipSpaces();

    // The item is cut and trimmed where it was gathered: no copy is made of it.
    QString item;
    if (peek() == QChar(Quote)) {
        get();
        takeUntil(&item, Stop::AtQuote);
        // Skip what follows the closing quote up to the separator.
        const auto separator = takeUntil(nullptr, Stop::AtSeparator);
        if (separator)
            skipLineEnd(*separator);
        item.truncate(CodePoints::offsetOf(item, KeptCodePoints));
        return item;
    }

    const auto separator = takeUntil(&item, Stop::AtSeparator);
    if (separator)
        skipLineEnd(*separator);
    item.truncate(CodePoints::offsetOf(item, KeptCodePoints));
    item.truncate(withoutTrailingSpaces(QStringView(item)).size());
    return item;
}
