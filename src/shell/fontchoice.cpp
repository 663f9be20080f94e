// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/fontchoice.h"

#include "core/cards/settings.h"
#include "platform/dialogmemory.h"
#include "shell/appcontext.h"

// Prepares the shared dialog's size limits and flags before showing it, then copies the chosen
// face into the settings only if the dialog succeeds with a non-empty name.
void chooseCardFont(AppContext& app, QWidget* parent) {
    DialogMemory& dialog = app.sharedDialog;
    dialog.maximum = 20;
    dialog.minimum = 20;
    dialog.flags =
        DialogMemory::FontLimitSize | DialogMemory::FontForceExist | DialogMemory::FontScalableOnly;
    if (dialog.showFont(parent) && !dialog.fontName.isEmpty())
        app.settings.cardFont = dialog.fontName;
}
