#pragma once

#include <QString>

// The desktop's per-user configuration folder of the program, ending in "/".
QString desktopSettingsFolder();
