// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The print window, its controls and menu items by their role, each as the object name it
// carries, by which tests and accessibility tools find it. The window names its controls
// with these and the tests work them with these, so that a test reads as the user's words.
namespace PrintControls {

inline constexpr char Window[] = "frmPrint";

inline constexpr char FontLabel[] = "lblFont";

// The side to print, in its frame.
inline constexpr char SideFrame[] = "Frame1"; // "Side"
inline constexpr char FrontSide[] = "optFront";
inline constexpr char BackSide[] = "optBack";

// The card outlines, in their frame.
inline constexpr char OutlinesFrame[] = "Frame2";    // "Card Outlines"
inline constexpr char CompleteBorders[] = "Option1"; // "Print complete borders"
inline constexpr char CornersOnly[] = "Option2";     // "Indicate corners only"
inline constexpr char NoOutlines[] = "Option3";      // "Do not print outlines"

// The buttons.
inline constexpr char Print[] = "cmdPrint";   // "Print"
inline constexpr char Cancel[] = "cmdCancel"; // "Cancel"
inline constexpr char LoadSet[] = "cmdLoad";  // "Load Set"

// The menus and their items.
inline constexpr char FileMenu[] = "mnuFile";
inline constexpr char OpenSetItem[] = "mnuOpen";
inline constexpr char SetFontItem[] = "mnuFont";

} // namespace PrintControls
