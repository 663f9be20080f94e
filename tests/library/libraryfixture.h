// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/cardid.h"
#include "study/reviewlog.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

// The bytes of a card-set file: the two titles, then each card's front and back.
inline QByteArray cardSetBytes(const QList<QPair<QString, QString>>& cards,
                               const QString& frontTitle = QStringLiteral("English"),
                               const QString& backTitle = QStringLiteral("German")) {
    QByteArray bytes =
        (frontTitle + QStringLiteral("\r\n") + backTitle + QStringLiteral("\r\n")).toLatin1();
    for (const auto& [front, back] : cards)
        bytes += (front + QStringLiteral("\r\n") + back + QStringLiteral("\r\n")).toLatin1();
    return bytes;
}

// Writes a card-set file at path, making its folder first.
[[nodiscard]] inline bool writeSet(const QString& path,
                                   const QList<QPair<QString, QString>>& cards) {
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, cardSetBytes(cards));
}

// A review log of these reviews.
inline QByteArray logBytes(const std::vector<ReviewRecord>& records) {
    QByteArray bytes = QByteArray(ReviewLogHeader) + '\n';
    for (const ReviewRecord& record : records)
        bytes += reviewLogLine(record);
    return bytes;
}

inline ReviewRecord reviewOf(const QString& front, const QString& back, int rating, qint64 timeMs) {
    return {cardId(front, back), rating, timeMs, 1000};
}
