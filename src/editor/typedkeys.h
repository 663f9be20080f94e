// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

// Whether a key press in a text box delivers a character: letters, digits, punctuation,
// the blank and other printable characters, Backspace, Escape, Ctrl with a letter, and
// Ctrl+Alt with a character key (AltGr on some keyboards). Enter, Tab, Delete, Insert,
// the arrow and function keys, dead keys and Alt or Meta combinations deliver none.
// Decided by the key and its modifiers alone, because the text a key event carries
// differs between keyboards and synthesized events.
bool deliversCharacter(int key, Qt::KeyboardModifiers modifiers);

// Enter on the main keyboard or the keypad.
bool isEnterKey(int key);
