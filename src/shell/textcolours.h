// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

// Text colours that stay readable whatever the desktop's colour scheme: where the
// program fixes a background, it fixes the text on it too; only on the desktop's own
// text-area colour does the desktop's text colour belong.

// Disabled text on a fixed light background: a grey still easy to read.
inline const QColor FixedDisabledText(96, 96, 96);

// palette with background as its window colour and black text on it (grey when
// disabled).
QPalette onFixedBackground(QPalette palette, const QColor& background);

// palette with the desktop's text-area background and text colour as its window and
// window-text colours.
QPalette onDesktopTextArea(QPalette palette);
