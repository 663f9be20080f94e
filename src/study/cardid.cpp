// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/cardid.h"

#include <QCryptographicHash>

// Hashes both texts as one; the separator keeps front "ab" with back "c" apart from front "a" with
// back "bc".
quint64 cardId(const QString& front, const QString& back) {
    const QString joined = front.trimmed() + QChar(0x1F) + back.trimmed();
    const QByteArray digest = QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha256);
    quint64 id = 0;
    for (int i = 0; i < 8; ++i)
        id = (id << 8) | static_cast<quint8>(digest[i]);
    return id & ~(quint64(1) << 63);
}
