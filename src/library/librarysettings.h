// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The library's folders, kept in the program's own settings (the settings file the
// other windows share stays as it is).
struct LibrarySettings {
    QStringList folders;
    bool stored = false; // false before the library was first opened
};

LibrarySettings loadLibrarySettings();
// Returns whether the folders were written.
bool saveLibrarySettings(const LibrarySettings& settings);
