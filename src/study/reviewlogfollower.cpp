// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewlogfollower.h"

#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace {

// How much of what was read is kept, to tell a file written anew from one added to.
constexpr qint64 SeenBytes = 128;

// The up to SeenBytes bytes of the file before offset; empty when they cannot be read.
QByteArray lastBytesBefore(const QString& path, qint64 offset) {
    QFile file(path);
    const qint64 start = std::max<qint64>(0, offset - SeenBytes);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(start))
        return QByteArray();
    return file.read(offset - start);
}

bool sameRecord(const ReviewRecord& a, const ReviewRecord& b) {
    return a.cardId == b.cardId && a.rating == b.rating && a.timeMs == b.timeMs &&
           a.durationMs == b.durationMs;
}

} // namespace

ReviewLogFollower::ReviewLogFollower(QString path)
    : m_path(std::move(path)) {}

bool ReviewLogFollower::load(ReviewHistory& history, QString& error) {
    ReviewLogContents contents;
    ReviewLogIdentity identity;
    if (!readReviewLogFile(m_path, contents, error, &identity))
        return false;
    m_known = identity.exists;
    m_device = identity.device;
    m_inode = identity.inode;
    m_offset = contents.linesEnd;
    m_seen = lastBytesBefore(m_path, m_offset);
    history.replay(contents.records);
    m_skippedLines = contents.skippedLines;
    m_own.clear(); // the whole file holds them, or no longer does
    return true;
}

bool ReviewLogFollower::catchUp(ReviewHistory& history) {
    struct stat info {};
    const bool there = ::stat(QFile::encodeName(m_path).constData(), &info) == 0;
    if (!there && !m_known)
        return false;
    if (there && !S_ISREG(info.st_mode))
        return false; // what stands there now is told when it is written to
    if (!there || !m_known || quint64(info.st_dev) != m_device || quint64(info.st_ino) != m_inode ||
        info.st_size < m_offset) {
        QString error;
        return load(history, error);
    }
    // The last bytes read are read again each time (a file written anew may have grown
    // back to the same size).
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_offset - m_seen.size()))
        return false;
    QByteArray bytes = file.read(info.st_size - m_offset + m_seen.size());
    if (file.error() != QFileDevice::NoError)
        return false;
    // Written anew in place, and grown past where the reading stopped: read it whole.
    if (!bytes.startsWith(m_seen)) {
        QString error;
        return load(history, error);
    }
    bytes.remove(0, m_seen.size());
    if (bytes.isEmpty())
        return false;
    const ReviewLogContents contents =
        m_offset == 0 ? readReviewLog(bytes) : readReviewLogLines(bytes);
    m_offset += contents.linesEnd;
    m_seen = (m_seen + bytes.first(contents.linesEnd)).right(SeenBytes);
    m_skippedLines += contents.skippedLines;
    bool changed = contents.skippedLines > 0;
    for (const ReviewRecord& record : contents.records) {
        const auto own = std::find_if(m_own.begin(), m_own.end(), [&record](const ReviewRecord& r) {
            return sameRecord(r, record);
        });
        if (own != m_own.end()) {
            m_own.erase(own);
            continue;
        }
        history.add(record);
        changed = true;
    }
    return changed;
}

void ReviewLogFollower::wroteOwn(const ReviewRecord& record) {
    m_own.push_back(record);
}
