#pragma once

#include <QString>

// The settings every window shares and the settings file keeps between runs.
struct Settings {
    qint16 CardOrder = 0;    // 1 forward, 2 backward, 3 random repeating, 4 random non-repeating
    qint16 FaceOrder = 0;    // 1 front first, 2 back first
    qint16 ColorChanges = 0; // 0 off; any other value on
    QString CardFont;        // face name of the card font; empty while none was chosen
};

// Forces the two order settings into range (anything out of range becomes 1).
void NormalizeViewingOptionValues(Settings& settings);
