// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/cardprinter.h"
#include "platform/randomsource.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

enum class MessageIcon { None, Information };
// YesNo has Yes for the default answer, YesNoDefaultNo No: the latter asks before
// something is destroyed.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo };
// Cancel: a question was closed by Escape or its close box without Yes or No.
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct FileDialogRequest {
    enum class Kind { Open, Save, Folder }; // Folder: an existing folder, fileName the first shown
    Kind kind = Kind::Open;
    QString title;            // empty: the toolkit's own title
    QString filter;           // description|pattern pairs, "|" between all parts
    QString defaultExtension; // added to a typed name without extension
    bool fileMustExist = false;
    QString fileName; // shown in the name box when the dialog opens
};

struct FontDialogRequest {
    int smallestSize = 0;
    int largestSize = 0;
    bool limitSize = false;
    bool scalableOnly = false;
    bool mustExist = false;
    QString face; // the face last chosen in this dialog, or empty
};

struct PrinterDialogRequest {
    int smallestPage = 1;
    int largestPage = 1;
    int fromPage = 1;
    int toPage = 1;
    bool printToFileDisabled = false;
    bool selectionDisabled = false;
    bool copiesByDriver = false;
};

struct PrinterDialogResult {
    bool accepted = false;
    int fromPage = 0;
    int toPage = 0;
    // Set when the user chose two-sided printing, to how the sheets turn.
    std::optional<SheetFlip> twoSided;
};

// A progress bar shown while a long task runs, without a Cancel button; it closes when
// it is destroyed. Where the platform shows none, setting it does nothing.
class ProgressReport {
public:
    virtual ~ProgressReport() = default;
    virtual void setPercent(int percent) { (void)percent; }
};

// Everything the program asks of the desktop: the modal boxes and dialogs, the printer,
// where the settings file lives and the random numbers. Windows get it injected, so a
// test can answer every question.
class Platform {
public:
    virtual ~Platform() = default;

    virtual MessageAnswer messageBox(QWidget* parent, const QString& text, const QString& title,
                                     MessageIcon icon, MessageButtons buttons) = 0;
    // The entry text, or the empty text after Cancel.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // The chosen file's full path, or the empty text after Cancel.
    virtual QString fileDialog(QWidget* parent, const FileDialogRequest& request) = 0;
    // A progress bar with label, from 0 to 100 %.
    virtual std::unique_ptr<ProgressReport> showProgress(QWidget* parent, const QString& label) {
        (void)parent;
        (void)label;
        return std::make_unique<ProgressReport>();
    }
    // The chosen face name, or the empty text after Cancel.
    virtual QString fontDialog(QWidget* parent, const FontDialogRequest& request) = 0;
    // Also makes the chosen printer the one startPrintJob() prints on.
    virtual PrinterDialogResult printerDialog(QWidget* parent,
                                              const PrinterDialogRequest& request) = 0;
    // A new document on the printer chosen last.
    virtual std::unique_ptr<CardPrinter> startPrintJob() = 0;
    // The name of the printer chosen last, as the print server names it; empty before one
    // was chosen, and where there are no printers.
    virtual QString printerName() { return {}; }
    // The per-user folder of the settings file, ending in "/".
    virtual QString settingsFolder() = 0;
    virtual RandomSource& random() = 0;
    // Whether a screen reader is running, which says every card itself.
    virtual bool screenReaderRunning() { return false; }
};
