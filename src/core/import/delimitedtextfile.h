// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "core/files/fileoperations.h"
#include "core/import/loadresult.h"

#include <QString>

// Word lists from flashcard programs and spreadsheets: one card a record, the first
// field the front, the second the back; a record with texts in further fields is counted
// in the notice. Sound tags are taken out and counted, and so are pictures in HTML; a
// cloze note becomes a front with its deletions hidden and a back with the whole
// sentence (see notemarkup.h). The settings lines that
// may open the file are understood (see TextFileHeader): the separator they name, the
// column titles (which become the face titles), the columns that hold no card text, and
// fields written in HTML. Every other line is a card: no first line is taken for titles.
// The file is read whole before set changes, exactly as a card-set file is loaded; a
// record without either text is skipped and a field's line breaks and tabs become blanks.

// Fields parted by tabs unless the file names another separator.
LoadResult readTabSeparatedFile(const QString& path, CardSet& set,
                                FileOperations& files = systemFileOperations());

// Fields parted by commas, or by semicolons as spreadsheets write them in many
// languages (or by tabs): decided from the first line that holds more than spaces, by
// the one it holds most often, unless the file names the separator.
LoadResult readCommaSeparatedFile(const QString& path, CardSet& set,
                                  FileOperations& files = systemFileOperations());
