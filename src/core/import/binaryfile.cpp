// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/binaryfile.h"

#include "core/import/importedfile.h"

#include <QCoreApplication>

namespace {

// Tells from the first bytes of a file whether it is of a kind that holds no text, and words the
// refusal for the user. A fixed table of signatures is tried first, then a search for NUL bytes
// that lets UTF-16 through; the kind found is turned into a translated sentence. Nothing here
// opens a file or keeps state, so the answer rests on the bytes the caller passes.
struct Signature {
    // A view made from a literal ends at its first NUL byte, so a signature holding one would be
    // compared only up to there.
    QByteArrayView bytes;
    BinaryKind kind;
};

// The whole signature where a format has one of several bytes (PNG's holds a line end
// and a DOS end-of-file byte, so no text begins that way by chance).
constexpr Signature Signatures[] = {
    {"%PDF-", BinaryKind::Pdf},
    {"\x89PNG\r\n\x1A\n", BinaryKind::Png},
    {"\xFF\xD8\xFF", BinaryKind::Jpeg},
    {"GIF87a", BinaryKind::Gif},
    {"GIF89a", BinaryKind::Gif},
    {"PK\x03\x04", BinaryKind::Zip},
    {"PK\x05\x06", BinaryKind::Zip}, // an empty archive
    {"PK\x07\x08", BinaryKind::Zip}, // an archive in parts
    {"\x1F\x8B", BinaryKind::Gzip},
    {"\x7F"
     "ELF",
     BinaryKind::Elf},
};

} // namespace

std::optional<BinaryKind> signatureOf(QByteArrayView bytes) {
    for (const Signature& signature : Signatures) {
        // Bytes shorter than a signature do not match it: "GIF8" alone names no kind. No entry
        // begins another, so their order is free.
        if (bytes.startsWith(signature.bytes))
            return signature.kind;
    }
    return std::nullopt;
}

std::optional<BinaryKind> binaryKindOf(const QByteArray& head) {
    // Signatures go first, since a PNG's head holds NUL bytes too and would otherwise get the
    // vaguer message.
    if (const auto kind = signatureOf(head))
        return kind;
    if (head.contains('\0') && !isUtf16Text(head))
        return BinaryKind::NulBytes;
    return std::nullopt;
}

QString notACardSetMessage(BinaryKind kind) {
    // QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens here, under the same
    // context.
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("BinaryFile", text);
    };
    switch (kind) {
    case BinaryKind::Pdf:
        return translated(
            QT_TRANSLATE_NOOP("BinaryFile", "It is not a card set: it is a PDF document."));
    case BinaryKind::Png:
        return translated(
            QT_TRANSLATE_NOOP("BinaryFile", "It is not a card set: it is a PNG picture."));
    case BinaryKind::Jpeg:
        return translated(
            QT_TRANSLATE_NOOP("BinaryFile", "It is not a card set: it is a JPEG picture."));
    case BinaryKind::Gif:
        return translated(
            QT_TRANSLATE_NOOP("BinaryFile", "It is not a card set: it is a GIF picture."));
    case BinaryKind::Zip:
        return translated(QT_TRANSLATE_NOOP(
            "BinaryFile",
            "It is not a card set: it is a zip archive (an Anki package can be brought "
            "in with the library's Anki import)."));
    case BinaryKind::Gzip:
        return translated(
            QT_TRANSLATE_NOOP("BinaryFile", "It is not a card set: it is a gzip-compressed file."));
    case BinaryKind::Elf:
        return translated(
            QT_TRANSLATE_NOOP("BinaryFile", "It is not a card set: it is a program or a library."));
    // Leaves the switch for the return below, which so ends every path.
    case BinaryKind::NulBytes:
        break;
    }
    return translated(QT_TRANSLATE_NOOP(
        "BinaryFile", "It is not a card set: it holds NUL bytes, which no text file holds."));
}
