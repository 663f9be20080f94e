// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

class QFileDialog;
class QFont;
class QFontDialog;
class QMessageBox;
class QPrintDialog;
class QPrinter;

// Qt's message box and its file, font and print dialogs set up from the program's requests. The
// set-up is apart from running the dialog so that tests can check it without a modal loop.
namespace QtDialogs {

// The width a window needs for a title bar to show its whole title: the title in the
// bold face title bars use (at least as wide as measuring it in bold would say), and
// room for the bar's icon and its three buttons.
int titleBarWidth(const QString& title, const QFont& font);
// The text shown as it is, Yes (or for YesNoDefaultNo, No) the default answer of a
// question, and the box wide enough for its title: Qt sizes a box to its text, and a
// short text would leave "About Mnemo Cards" cut short in the title bar. Escape and the
// close box of a question press a hidden Cancel: Qt would take them for No, and No
// may mean "throw the cards away".
void configureMessageBox(QMessageBox& box, MessageButtons buttons);
// The answer the user gave in a box set up by configureMessageBox.
MessageAnswer messageAnswer(const QMessageBox& box, MessageButtons buttons);

// "Card Sets (*.crd)|*.crd|All Files (*.*)|*.*" as Qt name filters. "*.*" becomes "*"
// so that "All Files" lists names without a dot too.
QStringList nameFilters(const QString& filter);

void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
QString runFileDialog(QWidget* parent, const FileDialogRequest& request);

void configureFontDialog(QFontDialog& dialog, const FontDialogRequest& request);
// The face name the font dialog's family stands for: empty when it must exist and is not
// among the known families, and without the foundry tag (" [URW]") that Qt adds where
// several foundries make the family, since only the plain name is kept and shown.
QString chosenFontFace(const QString& family, bool mustExist, const QStringList& known);
QString runFontDialog(QWidget* parent, const FontDialogRequest& request);

void configurePrintDialog(QPrintDialog& dialog, const PrinterDialogRequest& request);
// The two-sided printing chosen in the dialog, from the QPrinter::DuplexMode it left the
// printer in. Only the dialog's own choices count; a printer's "automatic" mode, which
// the dialog never offers, prints one-sided jobs as before.
std::optional<SheetFlip> twoSidedChoice(int duplexMode);
// The range and the two-sided choice as the user left the accepted dialog.
PrinterDialogResult printDialogResult(const QPrintDialog& dialog,
                                      const PrinterDialogRequest& request);
PrinterDialogResult runPrinterDialog(QWidget* parent, QPrinter& printer,
                                     const PrinterDialogRequest& request);

} // namespace QtDialogs
