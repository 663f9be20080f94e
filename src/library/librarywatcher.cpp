// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarywatcher.h"

#include "library/libraryfiles.h"

#include <QFileInfo>

LibraryWatcher::LibraryWatcher(QObject* parent)
    : QObject(parent) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &LibraryWatcher::changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this]() {
        // A folder made or renamed inside the library is watched from now on.
        rewatchFolders();
        somethingChanged();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &LibraryWatcher::somethingChanged);
}

void LibraryWatcher::watch(const QStringList& folders, const QString& logPath) {
    m_folders = folders;
    m_logPath = logPath;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    rewatchFolders();
}

void LibraryWatcher::watchFiles(const QStringList& files) {
    QStringList wanted = files;
    if (!m_logPath.isEmpty() && QFileInfo::exists(m_logPath))
        wanted << m_logPath;
    const QStringList watched = m_watcher.files();
    QStringList gone;
    for (const QString& file : watched) {
        if (!wanted.contains(file))
            gone << file;
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList added;
    for (const QString& file : wanted) {
        if (!watched.contains(file))
            added << file;
    }
    // Past the desktop's limit of watches, the folders still tell every save that
    // replaces a file; only a change in place would go unseen.
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

void LibraryWatcher::rewatchFolders() {
    QStringList wanted = libraryFolderTree(m_folders);
    // The history's folder tells when the history is made or replaced.
    if (!m_logPath.isEmpty()) {
        const QString logFolder = QFileInfo(m_logPath).absolutePath();
        if (QFileInfo(logFolder).isDir() && !wanted.contains(logFolder))
            wanted << logFolder;
    }
    const QStringList watched = m_watcher.directories();
    QStringList gone;
    for (const QString& folder : watched) {
        if (!wanted.contains(folder))
            gone << folder;
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList added;
    for (const QString& folder : wanted) {
        if (!watched.contains(folder))
            added << folder;
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

void LibraryWatcher::somethingChanged() {
    m_quiet.start();
}
