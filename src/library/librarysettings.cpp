// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarysettings.h"

#include "core/files/programsettings.h"

namespace {

const QString FoldersKey = QStringLiteral("Library/Folders");

} // namespace

LibrarySettings loadLibrarySettings() {
    const ProgramSettings store;
    LibrarySettings library;
    library.stored = store.contains(FoldersKey);
    library.folders = store.value(FoldersKey).toStringList();
    library.folders.removeAll(QString());
    return library;
}

bool saveLibrarySettings(const LibrarySettings& library) {
    ProgramSettings store;
    // An empty list is kept as such, so that the folder offered the first time is not
    // offered again once the user removed it.
    store.setValue(FoldersKey,
                   library.folders.isEmpty() ? QVariant(QStringList()) : QVariant(library.folders));
    return store.save().ok;
}
