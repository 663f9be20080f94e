// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "core/files/fileoperations.h"
#include "core/import/filekind.h"
#include "core/import/loadresult.h"

#include <QString>

#include <optional>

// The filter of the dialogs that open a set: card-set files first, then the word lists
// and vocabulary files of other programs that can be read as sets, then every file.
// Written "description|patterns|...", patterns parted by ';'.
QString openCardSetFilter();
// The filter of the dialogs that save a set or choose the file cards are appended to:
// card-set files, then every file.
QString cardSetFilter();

// Loads a card set from a file of any kind that the open dialogs offer, through files,
// with the reader that what the file holds calls for (see kindOfFile in filekind.h).
// Set changes only when the whole file was read; notice tells what of a file from
// another program did not fit, or that a card-set file holds more cards than a set
// takes, of which the first MaxCards were loaded.
LoadResult readAnyCardSetFile(const QString& path, CardSet& set,
                              FileOperations& files = systemFileOperations());

// The kind of the file at path, from its first bytes read through files; where it cannot
// be read, from its name.
FileKind kindOfFile(const QString& path, FileOperations& files = systemFileOperations());

// Why the file at path holds no text, and so no card set to load or to append to, where
// its first bytes tell (see binaryKindOf in binaryfile.h); nothing where they do not, or
// where it cannot be read.
std::optional<QString> noTextIn(const QString& path,
                                FileOperations& files = systemFileOperations());

// Whether the name alone would be taken for another program's word list or vocabulary
// file rather than for a card-set file.
bool isImportedFileName(const QString& path);
// The name a set loaded from another program's file is saved under: the same name with
// ".crd" for the extension of that program's file. Any other name stays as it is.
QString cardSetFileName(const QString& path);
