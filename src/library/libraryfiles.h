// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Whether the library takes the file at path for a set: a name the open dialogs offer
// for one (card sets, word lists, lists of values, vocabulary files, in any case). What
// the file holds then decides how it is read, as Open Set reads it.
bool isLibraryFileName(const QString& path);

// Every such file in the folders and their subfolders, each once (a folder inside
// another, or reached twice by a link, adds nothing), sorted by path. Hidden files and
// folders are left out, as are links to folders, which could lead round in a loop.
QStringList findLibraryFiles(const QStringList& folders);

// Every folder findLibraryFiles looks in: the folders and their subfolders.
QStringList libraryFolderTree(const QStringList& folders);
