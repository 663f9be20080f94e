#include "shell/settingsstore.h"

#include "core/settingsfile.h"
#include "platform/platform.h"

#include <QDir>

QString SettingsFilePath(Platform& platform) {
    return platform.settingsFolder() + QString::fromLatin1(SettingsFileName);
}

void LoadSettings(Platform& platform, Settings& settings) {
    ReadSettingsFile(SettingsFilePath(platform), settings);
}

bool SaveSettings(Platform& platform, QWidget* parent, const Settings& settings) {
    const QString path = SettingsFilePath(platform);
    const FileResult result = WriteSettingsFile(path, settings);
    if (result.ok)
        return true;
    platform.messageBox(parent,
                        QStringLiteral("The viewing options and the card font could not be "
                                       "saved to %1\n\n%2")
                            .arg(QDir::toNativeSeparators(path), result.error),
                        QStringLiteral("Mnemo Cards"), MessageIcon::None, MessageButtons::Ok);
    return false;
}
