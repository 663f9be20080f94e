// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Puts at path an entry that is no review history: "folder", "fifo", "socket", or "huge"
// (a sparse file one byte larger than 1 GiB, which takes no room on the disk).
inline bool makeEntry(const QString& kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = handle >= 0 && ::bind(handle, reinterpret_cast<sockaddr*>(&address),
                                                 sizeof address) == 0;
        if (handle >= 0)
            ::close(handle);
        return bound;
    }
    if (kind == QLatin1String("huge")) {
        const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool made = handle >= 0 && ::ftruncate(handle, (qint64(1) << 30) + 1) == 0;
        if (handle >= 0)
            ::close(handle);
        return made;
    }
    return false;
}
