// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"

struct Settings;
class Platform;
class QString;
class QWidget;

// Where the settings file lives: the desktop's per-user configuration folder.
QString settingsFilePath(Platform& platform);

// Reads the settings file once at start-up, through files; a missing or damaged file is
// no error. A file that cannot be read leaves the settings as they were, and a message
// box tells why.
void loadSettings(Platform& platform, Settings& settings,
                  FileOperations& files = systemFileOperations());

// Writes the settings file at the end of the run. A failure is told in a message box,
// since the chosen options would otherwise be lost without a word.
bool saveSettings(Platform& platform, QWidget* parent, const Settings& settings);
