// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The order in which the viewer goes through the cards. The numbers are those of the
// settings file; a file can hold any other, which the setting keeps as read until the
// start-up puts it right (normalizeViewingOptionValues).
enum class CardOrder : qint16 {
    SequentialForward = 1,
    SequentialBackward = 2,
    RandomRepeating = 3,
    RandomNonRepeating = 4,
};

// Which face of a card the viewer shows first; numbered and kept as CardOrder is.
enum class FaceOrder : qint16 {
    FrontFirst = 1,
    BackFirst = 2,
};

// The settings every window shares and the settings file keeps between runs. Until the
// settings file is read, neither order holds one of its values.
struct Settings {
    CardOrder cardOrder{};
    FaceOrder faceOrder{};
    // The background of the card display alternates while this is not 0. Kept as the
    // number read, so that the settings file gets back what it held.
    qint16 colourChanges = 0;
    QString cardFont; // face name of the card font; empty while none was chosen
};

// Forces the two order settings into range: anything else becomes SequentialForward
// and FrontFirst.
void normalizeViewingOptionValues(Settings& settings);
