// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// Window layouts are drawn up in twips, 1440 to the inch; this turns them into pixels
// at the screen's logical resolution (15 twips to the pixel at 96 dots per inch).
namespace Twips {

double pixelsPerTwip();
int toPixels(int twips);
QRect rect(int left, int top, int width, int height);

} // namespace Twips
