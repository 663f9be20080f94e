// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/typedkeys.h"

bool deliversCharacter(int key, Qt::KeyboardModifiers modifiers) {
    // Shift, the keypad and the layout switch change which character comes, not whether
    // one does.
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Alt alone opens the menus; Meta belongs to the desktop.
    if (modifiers.testFlag(Qt::MetaModifier) || (alt && !ctrl))
        return false;
    if (key == Qt::Key_Backspace || key == Qt::Key_Escape)
        return !alt;
    // Qt gives a key that stands for a character that character's code; special keys
    // start at Key_Escape.
    const bool characterKey = key >= Qt::Key_Space && key < Qt::Key_Escape;
    if (!characterKey)
        return false;
    // Ctrl+Alt is how some keyboards reach their third level (AltGr).
    if (ctrl && !alt)
        return key >= Qt::Key_A && key <= Qt::Key_Z;
    return true;
}

bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
