// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Twips {

// Scales layout lengths by the primary screen's vertical resolution, for widths as well; without a
// screen it reckons with 96 dots per inch.
double pixelsPerTwip() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi / 1440.0;
}

int toPixels(int twips) {
    // Rounds to the nearest pixel: at 96 dots per inch, 372 twips are 24.8 pixels and become 25.
    return static_cast<int>(std::lround(twips * pixelsPerTwip()));
}

QRect rect(int left, int top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace Twips
