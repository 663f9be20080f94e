// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/ankiprotobuf.h"

namespace {

// Reads single values out of protocol-buffer bytes without a schema. Both lookup functions run
// scanFields over the whole message and keep the last match that has their wire type. When the
// scan returns false they drop that match, since found may have been called before the damage was
// met.
enum WireType { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

// Each byte gives 7 bits, the lowest group first, and its high bit says that more follow: AC 02
// gives 44 + (2 << 7) = 300. After ten bytes that all ask for more it gives up.
bool readVarint(QByteArrayView message, qsizetype& at, quint64& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= message.size())
            return false;
        const auto byte = static_cast<quint8>(message.at(at++));
        value |= quint64(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

// Calls found(wireType, start, length or value) for every field of the number; false
// when the message is damaged before its end.
template <typename Found> bool scanFields(QByteArrayView message, int field, Found found) {
    qsizetype at = 0;
    while (at < message.size()) {
        quint64 key = 0;
        if (!readVarint(message, at, key))
            return false;
        // The key packs the field number above three bits of wire type: 0x08 is field 1 as a
        // varint, 0x12 is field 2 as length-delimited.
        const auto wireType = int(key & 7);
        const bool wanted = (key >> 3) == quint64(field);
        quint64 value = 0;
        switch (wireType) {
        case Varint:
            if (!readVarint(message, at, value))
                return false;
            if (wanted)
                found(wireType, at, value);
            break;
        case LengthDelimited:
            // The length is compared with what is left before at moves, so a huge one cannot carry
            // the scan past the end.
            if (!readVarint(message, at, value) || value > quint64(message.size() - at))
                return false;
            if (wanted)
                found(wireType, at, value);
            at += qsizetype(value);
            break;
        case Fixed64:
        case Fixed32: {
            const qsizetype width = wireType == Fixed64 ? 8 : 4;
            if (message.size() - at < width)
                return false;
            at += width;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<quint64> protobufVarint(QByteArrayView message, int field) {
    std::optional<quint64> result;
    const bool whole = scanFields(message, field, [&](int wireType, qsizetype, quint64 value) {
        if (wireType == Varint)
            result = value;
    });
    return whole ? result : std::nullopt;
}

std::optional<QByteArrayView> protobufBytes(QByteArrayView message, int field) {
    std::optional<QByteArrayView> result;
    const bool whole = scanFields(message, field, [&](int wireType, qsizetype start, quint64 size) {
        // A view into message, not a copy: it is valid only as long as the bytes behind message.
        if (wireType == LengthDelimited)
            result = message.sliced(start, qsizetype(size));
    });
    return whole ? result : std::nullopt;
}
