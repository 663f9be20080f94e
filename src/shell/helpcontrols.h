// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Help menu of every main window and its topics, by their role, each as the object
// name it carries, by which tests and accessibility tools find it.
namespace HelpControls {

inline constexpr char HelpMenu[] = "mnuHelp";
inline constexpr char EnteringCardsItem[] = "mnuEnter";
inline constexpr char InternationalCharactersItem[] = "mnuInter";
inline constexpr char ViewingCardsItem[] = "mnuView";
inline constexpr char PrintingCardsItem[] = "mnuPrint";

} // namespace HelpControls
