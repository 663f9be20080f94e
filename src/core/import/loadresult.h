// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileresult.h"

#include <QString>

#include <utility>

// What became of loading a card set from a file of any kind. A word list or vocabulary
// file from another program can hold more than a set takes: notice then tells, in the
// user's words, what was cut or left out, for the caller to show once after a load that
// succeeded. It is empty when everything fit. So it is for a card-set file that holds
// more cards than a set takes.
struct LoadResult : FileResult {
    LoadResult() = default;
    LoadResult(FileResult result, QString whatDidNotFit = {})
        : FileResult(std::move(result))
        , notice(std::move(whatDidNotFit)) {}

    QString notice;
    // How many cards a card-set file holds, which may be more than were loaded; 0 for
    // another program's file.
    int cardsInFile = 0;
};
