// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIODevice>
#include <QList>

#include <algorithm>
#include <cstring>

// A read-only device that hands out its bytes in short reads, the sizes taken in turn
// from a list, the way a pipe or a network file system may. Whoever reads a file must
// give the same result whatever the sizes.
class ShortReadDevice : public QIODevice {
public:
    ShortReadDevice(const QByteArray& bytes, const QList<qint64>& readSizes)
        : m_bytes(bytes)
        , m_readSizes(readSizes.isEmpty() ? QList<qint64>{1} : readSizes) {
        // Unbuffered, so that every read the caller makes is one short read.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return m_bytes.size() - m_pos + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 size = std::min(
            {maxSize, m_bytes.size() - m_pos, std::max<qint64>(1, m_readSizes.at(m_next))});
        m_next = (m_next + 1) % m_readSizes.size();
        std::memcpy(data, m_bytes.constData() + m_pos, static_cast<size_t>(size));
        m_pos += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    QList<qint64> m_readSizes;
    qsizetype m_next = 0;
    qint64 m_pos = 0;
};
