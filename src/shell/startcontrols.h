// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The start window, its buttons and menu items by their role, each as the object name it
// carries, by which tests and accessibility tools find it. The window names its controls
// with these and the tests work them with these, so that a test reads as the user's words.
namespace StartControls {

inline constexpr char Window[] = "frmStart";

// The buttons.
inline constexpr char EditSet[] = "cmdEdit";      // "Edit Set"
inline constexpr char ViewSet[] = "cmdBegin";     // "View Set"
inline constexpr char PrintSet[] = "cmdPrintSet"; // "Print Set"
inline constexpr char Exit[] = "cmdQuit";         // "Exit"

// What the start window adds to the Help menu.
inline constexpr char HelpBar[] = "mnuBreak";
inline constexpr char AboutItem[] = "mnuAbout";

// The Study menu and its item.
inline constexpr char StudyMenu[] = "mnuStudy";
inline constexpr char ReviewDueCardsItem[] = "mnuReview"; // "Review Due Cards..."
inline constexpr char LibraryItem[] = "mnuLibrary";       // "Library..."
inline constexpr char StatisticsItem[] = "mnuStatistics"; // "Statistics..."

} // namespace StartControls
