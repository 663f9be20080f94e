// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/cardstock.h"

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

// The Paper menu and its items.
inline constexpr char PaperMenu[] = "mnuPaper";
inline constexpr char CardStockMenu[] = "mnuStock";
inline constexpr char AlignmentSheetItem[] = "mnuAlignment"; // "Print Alignment Sheet..."
inline constexpr char BackSideOffsetItem[] = "mnuOffset";    // "Back Side Offset..."
inline constexpr char ExportPdfItem[] = "mnuExportPdf";      // "Export PDF..."

// The item of the Card Stock menu that chooses stock.
constexpr const char* stockItem(CardStock stock) {
    switch (stock) {
    case CardStock::ThreeToASheet:
        break;
    case CardStock::IndexCard5x3:
        return "mnuStockIndex5x3";
    case CardStock::IndexCard6x4:
        return "mnuStockIndex6x4";
    case CardStock::BusinessLetter:
        return "mnuStockBusiness";
    case CardStock::BusinessA4:
        return "mnuStockBusinessA4";
    }
    return "mnuStockThree";
}

// The back-side offset dialog.
inline constexpr char OffsetDialog[] = "frmOffset";
inline constexpr char OffsetFor[] = "cboOffsetPrinter"; // the printer, or PDF files
inline constexpr char OffsetRight[] = "txtOffsetX";
inline constexpr char OffsetDown[] = "txtOffsetY";
inline constexpr char OffsetHelp[] = "lblOffsetHelp"; // how to read the alignment sheet
inline constexpr char OffsetOk[] = "cmdOK";
inline constexpr char OffsetCancel[] = "cmdCancel";

} // namespace PrintControls
