// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/librarycount.h"

#include <QStringList>

class QStandardItemModel;

// The library's table: a row for each set, in the columns of LibraryControls, each cell
// with its value for sorting under SortRole and the set's path under PathRole (an
// unreadable file's too, with its reason after its name and no counts).
namespace LibraryTable {

inline constexpr int PathRole = 0x0100;     // Qt::UserRole
inline constexpr int SortRole = 0x0100 + 1; // Qt::UserRole + 1
inline constexpr int ReadableRole = 0x0100 + 2;

// The column headers, as the sort box offers them too.
QStringList headers();
// Fills the model with the count's sets, each named by its path within the first of
// the folders that holds it.
void fill(QStandardItemModel& model, const LibraryCount& count, const QStringList& folders);

} // namespace LibraryTable
