#include "core/textitemreader.h"

#include "core/cardset.h"
#include "core/cp1252codec.h"

namespace {

constexpr qint64 BlockSize = 64 * 1024;
constexpr char16_t Quote = u'"';
constexpr char16_t Comma = u',';
constexpr char16_t Space = u' ';
constexpr char16_t Cr = u'\r';
constexpr char16_t Lf = u'\n';

bool isLineEnd(QChar c) {
    return c == Cr || c == Lf;
}

} // namespace

TextItemReader::TextItemReader(QIODevice& device)
    : m_device(device) {}

bool TextItemReader::fill() {
    if (m_deviceDone)
        return false;
    QByteArray block(BlockSize, Qt::Uninitialized);
    const qint64 got = m_device.read(block.data(), BlockSize);
    if (got < 0) {
        m_failed = true;
        m_deviceDone = true;
        return false;
    }
    block.truncate(got);
    if (!m_started) {
        m_started = true;
        // Only the first block can hold the byte-order mark; it is at least three
        // bytes long unless the whole file is shorter.
        if (block.startsWith("\xEF\xBB\xBF")) {
            m_encoding = FileEncoding::Utf8WithBom;
            block.remove(0, 3);
        }
    }
    if (got == 0)
        m_deviceDone = true;
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    if (m_encoding == FileEncoding::Utf8WithBom)
        m_buffer.append(m_utf8.decode(block));
    else
        m_buffer.append(Cp1252::decode(block));
    return got > 0 || m_pos < m_buffer.size();
}

std::optional<QChar> TextItemReader::peek() {
    while (m_pos >= m_buffer.size()) {
        if (!fill() && m_pos >= m_buffer.size())
            return std::nullopt;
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

void TextItemReader::keep(QString& item, QChar c) {
    // One more than a card holds, so that cutting later can see a split surrogate.
    if (item.size() <= CardTextLength)
        item.append(c);
}

QString TextItemReader::readItem() {
    while (peek() == QChar(Space))
        get();

    QString item;
    auto c = peek();
    if (!c)
        return item;

    if (*c == Quote) {
        get();
        while ((c = get()) && *c != Quote)
            keep(item, *c);
        // Skip what follows the closing quote up to the separator.
        while ((c = get())) {
            if (*c == Comma)
                break;
            if (isLineEnd(*c)) {
                skipLineEnd(*c);
                break;
            }
        }
        return item;
    }

    while ((c = get())) {
        if (*c == Comma)
            break;
        if (isLineEnd(*c)) {
            skipLineEnd(*c);
            break;
        }
        keep(item, *c);
    }
    return TrimTrailingSpaces(item);
}
