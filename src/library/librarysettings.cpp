// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarysettings.h"

#include <QSettings>

#include <memory>

namespace {

const QString FoldersKey = QStringLiteral("Library/Folders");

std::unique_ptr<QSettings> settings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("mnemocards"), QStringLiteral("mnemocards"));
}

} // namespace

LibrarySettings loadLibrarySettings() {
    const auto store = settings();
    LibrarySettings library;
    library.stored = store->contains(FoldersKey);
    library.folders = store->value(FoldersKey).toStringList();
    library.folders.removeAll(QString());
    return library;
}

bool saveLibrarySettings(const LibrarySettings& library) {
    const auto store = settings();
    // An empty list is kept as such, so that the folder offered the first time is not
    // offered again once the user removed it.
    store->setValue(FoldersKey, library.folders.isEmpty() ? QVariant(QStringList())
                                                          : QVariant(library.folders));
    store->sync();
    return store->status() == QSettings::NoError;
}
