// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cp1252codec.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of every byte.
constexpr std::array<char16_t, 256> makeCharacters() {
    std::array<char16_t, 256> characters{};
    for (size_t byte = 0; byte < characters.size(); ++byte)
        characters[byte] = static_cast<char16_t>(byte);
    for (size_t i = 0; i < HighControls.size(); ++i)
        characters[0x80 + i] = HighControls[i];
    return characters;
}

constexpr std::array<char16_t, 256> Characters = makeCharacters();

// The byte of every character below 0x100, or -1 where the code page has none (most of
// 0x80 to 0x9F, whose bytes stand for other characters).
constexpr std::array<qint16, 256> makeLowBytes() {
    std::array<qint16, 256> bytes{};
    for (size_t c = 0; c < bytes.size(); ++c)
        bytes[c] = c >= 0x80 && c <= 0x9F ? qint16(-1) : static_cast<qint16>(c);
    for (size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] < 0x100)
            bytes[HighControls[i]] = static_cast<qint16>(0x80 + i);
    }
    return bytes;
}

constexpr std::array<qint16, 256> LowBytes = makeLowBytes();

// The byte for a character above 0xFF, or -1 when the code page has none.
int highByteFor(char16_t c) {
    for (size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

// The byte for a character, or -1 when the code page has none.
inline int byteFor(char16_t c) {
    return c < LowBytes.size() ? LowBytes[c] : highByteFor(c);
}

// Writes the bytes of text to out; returns false at the first character without a byte.
bool encodeInto(QStringView text, char* out) {
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        const int byte = c < 0x80 ? c : byteFor(c);
        if (byte < 0)
            return false;
        *out++ = static_cast<char>(byte);
    }
    return true;
}

} // namespace

namespace Cp1252 {

QChar decode(unsigned char byte) {
    return QChar(Characters[byte]);
}

QString decode(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *out++ = Characters[static_cast<unsigned char>(byte)];
    return text;
}

std::optional<QByteArray> encodeExactly(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    if (!encodeInto(text, bytes.data()))
        return std::nullopt;
    return bytes;
}

} // namespace Cp1252
