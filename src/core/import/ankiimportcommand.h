// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdio>

// The Anki import on the command line, with no window.
class AnkiImportCommand {
    Q_DECLARE_TR_FUNCTIONS(AnkiImportCommand)

public:
    // Imports package into folder (the default folder when empty) and the review history
    // at reviewLog; prints what it wrote on output and returns 0, or prints why nothing
    // was written on errors and returns 1.
    static int run(const QString& package, const QString& folder, const QString& reviewLog,
                   std::FILE* output = stdout, std::FILE* errors = stderr);

    // Where the sets go when no folder is given: the current folder.
    static QString defaultFolder();
};
