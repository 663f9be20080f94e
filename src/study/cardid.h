// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// The number a card is known by in the review history, taken from its two texts alone:
// the same card keeps its history in every set and under every file name, and a card
// whose text is edited is a new card. The first 8 bytes, big-endian, of the SHA-256 of
// the UTF-8 of the trimmed front, U+001F and the trimmed back, with the top bit cleared
// so that every tool reads it as a positive integer.
quint64 cardId(const QString& front, const QString& back);
