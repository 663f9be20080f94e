#pragma once

#include "core/cards/cardset.h"
#include "core/import/loadresult.h"

#include <QString>

// The filter of the dialogs that open a set: card-set files first, then the word lists
// and vocabulary files of other programs that can be read as sets, then every file.
// Written "description|patterns|...", patterns parted by ';'.
QString openCardSetFilter();
// The filter of the dialogs that save a set or choose the file cards are appended to:
// card-set files, then every file.
QString cardSetFilter();

// Loads a card set from a file of any kind that the open dialogs offer, picked by the
// name's extension (in any case): ".txt" and ".tsv" are tab-separated word lists, ".csv"
// comma- or semicolon-separated ones, ".kvtml" KDE vocabulary files, and ".crd" or any
// other name a card-set file. Set changes only when the whole file was read; notice
// tells what of a file from another program did not fit.
LoadResult readAnyCardSetFile(const QString& path, CardSet& set);

// Whether a file of that name is read as another program's word list or vocabulary
// file rather than as a card-set file.
bool isImportedFileName(const QString& path);
// The name a set loaded from another program's file is saved under: the same name with
// ".crd" for the extension of that program's file. Any other name stays as it is.
QString cardSetFileName(const QString& path);
