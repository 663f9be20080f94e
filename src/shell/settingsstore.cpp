// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/settingsstore.h"

#include "core/files/settingsfile.h"
#include "platform/platform.h"
#include "shell/messagetitle.h"

#include <QCoreApplication>
#include <QDir>

// Moves the user's options between memory and one file in the platform's settings folder. Reading
// and writing build the same path here, leave the work to the file layer and turn a failed result
// into a message box with that path and the error text; success is silent.
QString settingsFilePath(Platform& platform) {
    // The two parts are joined as they stand, so the separator must come with one of them.
    return platform.settingsFolder() + QString::fromLatin1(SettingsFileName);
}

void loadSettings(Platform& platform, Settings& settings, FileOperations& files) {
    const QString path = settingsFilePath(platform);
    const FileResult result = readSettingsFile(path, settings, files);
    if (result.ok)
        return;
    // The null parent means that the box belongs to no window.
    platform.messageBox(nullptr,
                        QCoreApplication::translate(
                            "SettingsStore", "The viewing options and the card font could not be "
                                             "read from %1, so the program starts with its own."
                                             "\n\n%2")
                            .arg(QDir::toNativeSeparators(path), result.error),
                        QCoreApplication::translate("SettingsStore", "Mnemo Cards"),
                        MessageIcon::None, MessageButtons::Ok);
}

bool saveSettings(Platform& platform, QWidget* parent, const Settings& settings) {
    const QString path = settingsFilePath(platform);
    const FileResult result = writeSettingsFile(path, settings);
    if (result.ok)
        return true;
    platform.messageBox(parent,
                        QCoreApplication::translate(
                            "SettingsStore", "The viewing options and the card font could not be "
                                             "saved to %1\n\n%2")
                            .arg(QDir::toNativeSeparators(path), result.error),
                        messageTitle(), MessageIcon::None, MessageButtons::Ok);
    // The caller decides what a failed save means: StartWindow::shutDown() ignores it and ends the
    // program all the same.
    return false;
}
