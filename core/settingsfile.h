#pragma once

#include "core/cardsetfile.h"
#include "core/settings.h"

// The settings file's name, kept from the program's first versions.
inline constexpr char SettingsFileName[] = "Ruvuduva.ini";

// Reads the six items of a settings file (the last two optional). What is missing or
// cannot be read as a 16-bit number keeps the value it had, so a damaged file never
// stops the program. A missing file, or anything that is not an ordinary file, changes
// nothing.
void ReadSettingsFile(const QString& path, Settings& settings);

// Writes the six items, creating the folder when it is missing, through the same safe
// replace as a card set (see FileReplacer).
FileResult WriteSettingsFile(const QString& path, const Settings& settings,
                             FileOperations& files = SystemFileOperations());
