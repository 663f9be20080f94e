// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

// The Anki import as a window runs it, every question through the platform.
class AnkiImportCommands {
    Q_DECLARE_TR_FUNCTIONS(AnkiImportCommands)

public:
    // Asks for the package and then for the folder (proposedFolder shown first), imports
    // it behind a progress bar, and tells what was written or why nothing was. Returns
    // the card-set files written; empty when the user cancelled or nothing was written.
    static QStringList importAsked(Platform& platform, QWidget* parent,
                                   const QString& proposedFolder, const QString& reviewLog);
};
