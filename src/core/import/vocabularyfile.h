// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "core/files/fileoperations.h"
#include "core/import/loadresult.h"

#include <QString>

// Reads a KDE vocabulary file (kvtml, versions 1 and 2) into set, as loading a card-set
// file does: the file is read whole before set changes, and a file that is not
// well-formed XML is refused with the line where it fails. See VocabularyReader for
// what becomes of the document's parts. The encoding is the one the file declares;
// a file that declares UTF-8, or nothing, and is not valid UTF-8 is read as
// Windows-1252.
LoadResult readVocabularyFile(const QString& path, CardSet& set,
                              FileOperations& files = systemFileOperations());
