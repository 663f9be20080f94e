// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/settingsfolder.h"

#include <QStandardPaths>

// Asks QStandardPaths for the writable configuration path and adds a slash only where the path
// lacks one.
QString desktopSettingsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
