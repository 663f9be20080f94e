// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The viewing options dialog and its controls by their role, each as the object name it
// carries, by which tests and accessibility tools find it. The dialog names its controls
// with these and the tests work them with these, so that a test reads as the user's words.
namespace ViewingOptionsControls {

inline constexpr char Dialog[] = "frmOptions2";

// The card order, in its frame.
inline constexpr char CardOrderFrame[] = "Frame1";         // "Card Order"
inline constexpr char SequentialForward[] = "optSeqFor";   // "Sequential Forward"
inline constexpr char SequentialBackward[] = "optSeqBack"; // "Sequential Backward"
inline constexpr char RandomRepeating[] = "optRandRep";    // "Random Repeating"
inline constexpr char RandomNonRepeating[] = "optRandNon"; // "Random Non-repeating"

// The face shown first, in its frame.
inline constexpr char CardFaceFrame[] = "Frame2"; // "Card Face"
inline constexpr char FrontFirst[] = "optFrontBack";
inline constexpr char BackFirst[] = "optBackFront";

inline constexpr char ColourChanges[] = "Check1"; // "Color Changes?"
inline constexpr char Ok[] = "cmdOK";

} // namespace ViewingOptionsControls
