// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The bytes that begin a text file to say its encoding: the card-set and settings files
// written in UTF-8 carry the first; the word lists and vocabulary files of other
// programs may begin with any of them.
inline const QByteArray Utf8ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
inline const QByteArray Utf16LeByteOrderMark = QByteArrayLiteral("\xFF\xFE");
inline const QByteArray Utf16BeByteOrderMark = QByteArrayLiteral("\xFE\xFF");
