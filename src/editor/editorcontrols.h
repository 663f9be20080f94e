// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editor's window, controls and menu items by their role, each as the object name it
// carries, by which tests and accessibility tools find it. The window names its controls
// with these and the tests work them with these, so that a test reads as the user's words:
// AppendBlankCard ("Append Blank Card") appends a card, AppendSetToFile a set to a file.
namespace EditorControls {

inline constexpr char Window[] = "frmEdit";

// The labels and the text boxes they name.
inline constexpr char FontLabel[] = "lblFont";
inline constexpr char CardCountLabel[] = "lblTotCards";
inline constexpr char FrontTitleLabel[] = "Label3"; // "Card Fronts are in:"
inline constexpr char BackTitleLabel[] = "Label4";  // "Card Backs are in:"
inline constexpr char FrontTextLabel[] = "Label1";
inline constexpr char BackTextLabel[] = "Label2";
inline constexpr char FrontTitle[] = "Text3";
inline constexpr char BackTitle[] = "Text4";
inline constexpr char FrontText[] = "Text1";
inline constexpr char BackText[] = "Text2";

// The buttons.
inline constexpr char FirstCard[] = "cmdBeginning";    // "|<<"
inline constexpr char PreviousCard[] = "cmdPrev";      // "<"
inline constexpr char GotoCard[] = "cmdGoto";          // "Goto #"
inline constexpr char NextCard[] = "cmdNext";          // ">"
inline constexpr char LastCard[] = "cmdEnd";           // ">>|"
inline constexpr char AppendBlankCard[] = "cmdAdd";    // "Append Blank Card"
inline constexpr char DeleteCard[] = "cmdDelete";      // "Del. Card"
inline constexpr char AppendSetToFile[] = "cmdAppend"; // "Append Set to File"
inline constexpr char NewSet[] = "cmdNewSet";          // "New Set"
inline constexpr char Quit[] = "cmdQuit";              // "Quit"
inline constexpr char InsertBlankCard[] = "cmdInsert"; // "Ins. Blank Card"

// The menus and their items.
inline constexpr char FileMenu[] = "mnuFile";
inline constexpr char NewSetItem[] = "mnuNewSet";
inline constexpr char OpenSetItem[] = "mnuLoad";
inline constexpr char SaveSetAsItem[] = "mnuSave";
inline constexpr char FileBar1[] = "mnuBar1";
inline constexpr char AppendToFileItem[] = "mnuAppend";
inline constexpr char FileBar2[] = "mnuBar2";
inline constexpr char QuitItem[] = "mnuQuit";
inline constexpr char SetFontItem[] = "mnuFont";
inline constexpr char CardMenu[] = "mnuCard";
inline constexpr char FirstCardItem[] = "mnuFirst";
inline constexpr char PreviousItem[] = "mnuPrevious";
inline constexpr char NextItem[] = "mnuNext";
inline constexpr char LastCardItem[] = "mnuLast";
inline constexpr char GotoItem[] = "mnuGoto";
inline constexpr char CardBar[] = "mnuBreak3";
inline constexpr char InsertCardItem[] = "mnuInsert";
inline constexpr char AddCardItem[] = "mnuAdd";
inline constexpr char DeleteCardItem[] = "mnuDelete";
inline constexpr char TableMenu[] = "mnuTable";
inline constexpr char EditAsTableItem[] = "mnuTableView";

} // namespace EditorControls
