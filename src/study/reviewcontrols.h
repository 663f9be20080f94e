// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The review window, its controls and menu items by their role, each as the object name
// it carries, by which tests and accessibility tools find it. The window names its
// controls with these and the tests work them with these.
namespace ReviewControls {

inline constexpr char Window[] = "frmReview";

// What the session stands at.
inline constexpr char Counts[] = "lblCounts";        // "12 due, 5 new, 183 learned"
inline constexpr char Session[] = "prgSession";      // the cards reviewed in this session
inline constexpr char SkippedLines[] = "lblSkipped"; // lines of the history left out

// The card.
inline constexpr char Face[] = "lblFace";     // "English face"
inline constexpr char Card[] = "lblCard";     // the first face's text
inline constexpr char Answer[] = "lblAnswer"; // the other face's text

// The buttons.
inline constexpr char ShowAnswer[] = "cmdShow";       // "Show Answer"
inline constexpr char Forgot[] = "cmdForgot";         // "Forgot"
inline constexpr char Remembered[] = "cmdRemembered"; // "Remembered"
inline constexpr char Quit[] = "cmdQuit";             // "Quit"

// The learner's choices.
inline constexpr char NewCardsADay[] = "txtNewPerDay";
inline constexpr char Retention[] = "txtRetention";

// The scheduler's parameters.
inline constexpr char ParametersInUse[] = "lblParameters"; // "Fitted to your 6,276 reviews"
inline constexpr char DefaultParameters[] = "chkDefaultParameters"; // "Use Default Parameters"
inline constexpr char FitProgress[] = "prgFit";                     // a fit beside the window

// The pictures.
inline constexpr char Forecast[] = "picForecast";          // the due cards of 30 days
inline constexpr char RememberedShare[] = "lblRemembered"; // of the last 30 days
inline constexpr char RememberedBar[] = "prgRemembered";

// What the window adds to the Help menu.
inline constexpr char ReviewHelpItem[] = "mnuReviewHelp";

} // namespace ReviewControls
