// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Files that hold no text at all, and so no card set, whatever their name.
enum class BinaryKind { Pdf, Png, Jpeg, Gif, Zip, Gzip, Elf, NulBytes };

// The kind that the signature at the start of bytes names, if any.
std::optional<BinaryKind> signatureOf(QByteArrayView bytes);

// The kind of a file that holds no text, from its first bytes: a signature, or NUL bytes
// in a text that is not UTF-16 (whose characters hold them).
std::optional<BinaryKind> binaryKindOf(const QByteArray& head);

// What the user is told about such a file.
QString notACardSetMessage(BinaryKind kind);
