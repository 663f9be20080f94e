// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Speech menu and its Languages dialog, by role, each as the object name it carries.
namespace SpeechControls {

inline constexpr char Menu[] = "mnuSpeech";
inline constexpr char ReadCardItem[] = "mnuReadCard";                   // "&Read Card", F5
inline constexpr char ReadAutomaticallyItem[] = "mnuReadAutomatically"; // a check item
inline constexpr char LanguagesItem[] = "mnuSpeechLanguages";           // "&Languages..."

inline constexpr char LanguagesDialog[] = "frmSpeechLanguages";
inline constexpr char FrontLanguage[] = "cboFrontLanguage";
inline constexpr char FrontVoice[] = "cboFrontVoice";
inline constexpr char FrontTest[] = "cmdTestFront"; // "&Test"
inline constexpr char BackLanguage[] = "cboBackLanguage";
inline constexpr char BackVoice[] = "cboBackVoice";
inline constexpr char BackTest[] = "cmdTestBack"; // "&Test"
inline constexpr char Ok[] = "cmdOK";
inline constexpr char Cancel[] = "cmdCancel";

} // namespace SpeechControls
