#pragma once

struct Settings;
class Platform;
class QString;
class QWidget;

// Where the settings file lives: the desktop's per-user configuration folder.
QString settingsFilePath(Platform& platform);

// Reads the settings file once at start-up; a missing or damaged file is no error.
void loadSettings(Platform& platform, Settings& settings);

// Writes the settings file at the end of the run. A failure is told in a message box,
// since the chosen options would otherwise be lost without a word.
bool saveSettings(Platform& platform, QWidget* parent, const Settings& settings);
