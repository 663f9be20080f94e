// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Tells when anything the library's counts rest on has changed: a set saved, added,
// renamed or deleted in one of its folders or their subfolders, or the review history
// grown. A save comes as a burst of changes (a temporary file, a rename); they are told
// once, a moment after the last.
class LibraryWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietMs = 200;

    explicit LibraryWatcher(QObject* parent = nullptr);

    // Watches these folders, their subfolders and sets, and the history at logPath.
    void watch(const QStringList& folders, const QString& logPath);
    // The sets found by the last count, watched for changes in place (an append).
    void watchFiles(const QStringList& files);

    // A change heard and not told yet.
    bool pending() const { return m_quiet.isActive(); }

signals:
    void changed();

private:
    void rewatchFolders();
    void somethingChanged();

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    QStringList m_folders;
    QString m_logPath;
};
