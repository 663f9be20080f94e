// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/libraryfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QLatin1StringView, 5> SetExtensions{
    QLatin1StringView("crd"), QLatin1StringView("txt"), QLatin1StringView("tsv"),
    QLatin1StringView("csv"), QLatin1StringView("kvtml")};

// The folder as one name, whatever way it was reached; empty when it is no folder.
QString canonicalFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

} // namespace

bool isLibraryFileName(const QString& path) {
    const QString extension = QFileInfo(path).suffix();
    return std::any_of(SetExtensions.begin(), SetExtensions.end(), [&](QLatin1StringView known) {
        return extension.compare(known, Qt::CaseInsensitive) == 0;
    });
}

QStringList libraryFolderTree(const QStringList& folders) {
    QSet<QString> seen;
    QStringList tree;
    for (const QString& folder : folders) {
        const QString top = canonicalFolder(folder);
        if (top.isEmpty() || seen.contains(top))
            continue;
        seen.insert(top);
        tree << top;
        QDirIterator below(top, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (below.hasNext()) {
            below.next();
            const QFileInfo info = below.fileInfo();
            if (info.isSymLink())
                continue;
            const QString path = info.absoluteFilePath();
            if (!seen.contains(path)) {
                seen.insert(path);
                tree << path;
            }
        }
    }
    std::sort(tree.begin(), tree.end());
    return tree;
}

QStringList findLibraryFiles(const QStringList& folders) {
    QSet<QString> seen;
    QStringList files;
    for (const QString& folder : libraryFolderTree(folders)) {
        const QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        // Pipes and other files that are no ordinary file are listed too (System), to be
        // told as unreadable rather than left out without a word.
        for (const QFileInfo& entry : entries) {
            if (!isLibraryFileName(entry.fileName()) || entry.isDir())
                continue;
            // A link to a set in the library is the set once.
            const QString path =
                entry.isSymLink() ? entry.canonicalFilePath() : entry.absoluteFilePath();
            if (path.isEmpty() || seen.contains(path))
                continue;
            seen.insert(path);
            files << entry.absoluteFilePath();
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}
