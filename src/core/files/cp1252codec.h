// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Windows-1252, the character set of card-set and settings files. Every one of the
// 256 bytes decodes to a character (the five bytes the code page leaves undefined
// decode to the C1 control of the same number), so reading never loses a byte.
namespace Cp1252 {

QChar decode(unsigned char byte);
QString decode(const QByteArray& bytes);

// The bytes of text when every character has one (in one pass), otherwise nothing.
std::optional<QByteArray> encodeExactly(const QString& text);

} // namespace Cp1252
