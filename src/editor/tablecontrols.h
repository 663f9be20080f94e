// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The table of a set (the editor's Table menu) and its controls by their role, each as
// the object name it carries.
namespace TableControls {

inline constexpr char Window[] = "frmTable";
inline constexpr char Cards[] = "tblCards";
inline constexpr char FrontTitle[] = "txtTableFront";
inline constexpr char BackTitle[] = "txtTableBack";
inline constexpr char FindLabel[] = "lblFind";
inline constexpr char Find[] = "txtFind";
inline constexpr char CardCount[] = "lblTableCount";
inline constexpr char InsertCard[] = "cmdTableInsert";  // "&Insert Card"
inline constexpr char DeleteCards[] = "cmdTableDelete"; // "&Delete Cards"
inline constexpr char MoveUp[] = "cmdTableUp";          // "Move &Up", Alt+Up
inline constexpr char MoveDown[] = "cmdTableDown";      // "Move Do&wn", Alt+Down
inline constexpr char Undo[] = "cmdTableUndo";          // "U&ndo", Ctrl+Z
inline constexpr char Redo[] = "cmdTableRedo";          // "&Redo", Ctrl+Shift+Z
inline constexpr char Close[] = "cmdTableClose";        // "&Close"

} // namespace TableControls
