// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The library window and its controls by their role, each as the object name it carries,
// by which tests and accessibility tools find it.
namespace LibraryControls {

inline constexpr char Window[] = "frmLibrary";

// The folders.
inline constexpr char Folders[] = "lstFolders";
inline constexpr char AddFolder[] = "cmdAddFolder";       // "Add Folder..."
inline constexpr char RemoveFolder[] = "cmdRemoveFolder"; // "Remove Folder"
inline constexpr char ImportAnki[] = "cmdImportAnki";     // "Import Anki Package..."

// The sets.
inline constexpr char Sets[] = "lstSets";
inline constexpr char SortBy[] = "cboSortBy";
inline constexpr char Totals[] = "lblLibraryTotals"; // "4 sets, 612 cards: 37 due, 80 new"

// What is done with them.
inline constexpr char ReviewSets[] = "cmdReviewSets"; // "Review"
inline constexpr char ReviewAll[] = "cmdReviewAll";   // "Review All Due"
inline constexpr char OpenSet[] = "cmdOpenSet";       // "Open"
inline constexpr char Close[] = "cmdClose";           // "Close"

// The columns of lstSets.
enum Column {
    NameColumn,
    CardsColumn,
    DueColumn,
    LearningColumn,
    NewColumn,
    LearnedColumn,
    LastReviewedColumn,
    ColumnCount
};

} // namespace LibraryControls
