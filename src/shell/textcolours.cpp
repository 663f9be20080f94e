// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/textcolours.h"

#include <QApplication>

// Both functions work on their own copy of the palette and change only its window and window-text
// colours, so every other role comes back as it was given.
QPalette onFixedBackground(QPalette palette, const QColor& background) {
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    // Must follow the line above, which sets black for every colour group and would overwrite this
    // grey.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, FixedDisabledText);
    return palette;
}

QPalette onDesktopTextArea(QPalette palette) {
    const QPalette desktop = QApplication::palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, desktop.color(group, QPalette::Base));
        palette.setColor(group, QPalette::WindowText, desktop.color(group, QPalette::Text));
    }
    return palette;
}
