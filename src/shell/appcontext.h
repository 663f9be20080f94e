// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/setorigin.h"

class CardSet;
class DialogMemory;
class Platform;
class Speaker;
struct Settings;

// What every window of the program works on: the one card set, the shared settings,
// the desktop, and the start window's dialog memory, which the font dialog and the
// print window's file and printer dialogs share; and the file the set came from.
struct AppContext {
    CardSet& cards;
    Settings& settings;
    Platform& platform;
    DialogMemory& sharedDialog;
    SetOrigin origin = {};
    // Reads the cards aloud, for every window alike.
    Speaker* speaker = nullptr;
};
