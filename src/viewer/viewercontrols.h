// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The viewer's window, controls and menu items by their role, each as the object name it
// carries, by which tests and accessibility tools find it. The window names its controls
// with these and the tests work them with these, so that a test reads as the user's words.
namespace ViewerControls {

inline constexpr char Window[] = "frmShow";

// The labels and the card.
inline constexpr char CardOrderLabel[] = "lblOrder";
inline constexpr char CardCountLabel[] = "lblTotCards";
inline constexpr char FaceOrderLabel[] = "lblFront";
inline constexpr char CardNumberLabel[] = "lblCard";
inline constexpr char FaceLabel[] = "lblFace";
inline constexpr char Card[] = "Label1"; // the card's text, as CardDisplay shows it

// The buttons.
inline constexpr char PreviousCard[] = "cmdPrev"; // "Prev."
inline constexpr char NextCard[] = "cmdNext";     // "Next Card"
inline constexpr char FlipCard[] = "cmdFlip";     // "Flip Card"
inline constexpr char StartOver[] = "cmdStart";   // "Start Over"
inline constexpr char Quit[] = "cmdQuit";         // "Quit"

// The menu items.
inline constexpr char LoadSetItem[] = "mnuLoad";
inline constexpr char OptionsItem[] = "mnuOpt";

} // namespace ViewerControls
