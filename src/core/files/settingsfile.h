// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/settings.h"
#include "core/files/cardsetfile.h"

// The name of the settings file in the per-user configuration folder.
inline constexpr char SettingsFileName[] = "Ruvuduva.ini";

// Reads the six items of a settings file (the last two optional), through files. What
// is missing or cannot be read as a 16-bit number keeps the value it had, so a damaged
// file never stops the program. A missing file, or anything that is not an ordinary
// file, changes nothing and is no failure; a file that cannot be opened or read changes
// nothing either, and the result tells why.
FileResult readSettingsFile(const QString& path, Settings& settings,
                            FileOperations& files = systemFileOperations());

// Writes the six items, creating the folder when it is missing, through the same safe
// replace as a card set (see FileReplacer). A file that already holds exactly these
// bytes is not written again.
FileResult writeSettingsFile(const QString& path, const Settings& settings,
                             FileOperations& files = systemFileOperations());
