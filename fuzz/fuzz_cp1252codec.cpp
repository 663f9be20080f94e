// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every byte decodes to a character that encodes to the same byte, so a Windows-1252
// file read and saved keeps its bytes; and a text that can be encoded decodes back to
// itself (the input taken as UTF-16 for that).
#include "core/files/cp1252codec.h"
#include "fuzz/fuzzing.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Fuzzing::bytes(data, size).toByteArray();
    const QString decoded = Cp1252::decode(bytes);
    if (Cp1252::encodeExactly(decoded) != bytes)
        Fuzzing::fail("bytes changed on the way through Windows-1252:", decoded);

    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    if (const auto encoded = Cp1252::encodeExactly(text);
        encoded && Cp1252::decode(*encoded) != text)
        Fuzzing::fail("an encodable text changed on the way through Windows-1252:", text);
    return 0;
}
