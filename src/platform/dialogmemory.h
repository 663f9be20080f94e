// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

#include <QFlags>
#include <QString>

// What a window's file, font and printer dialogs are given and what the user chose in
// them, kept from one showing to the next for as long as the window keeps this: a
// dialog opens with the settings that were left, and the file and face chosen last.
class DialogMemory {
public:
    // What a dialog is asked to do besides showing; each reaches the request of the
    // dialog it names.
    enum Flag {
        FileMustExist = 0x1,             // FileDialogRequest::fileMustExist
        FontLimitSize = 0x2,             // FontDialogRequest::limitSize
        FontForceExist = 0x4,            // FontDialogRequest::mustExist
        FontScalableOnly = 0x8,          // FontDialogRequest::scalableOnly
        PrinterNoSelection = 0x10,       // PrinterDialogRequest::selectionDisabled
        PrinterUseDriverCopies = 0x20,   // PrinterDialogRequest::copiesByDriver
        PrinterDisablePrintToFile = 0x40 // PrinterDialogRequest::printToFileDisabled
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    explicit DialogMemory(Platform& platform);

    QString title; // of a file dialog; empty: the desktop's own
    QString filter;
    QString defaultExtension;
    QString fileName; // full path last chosen in a file dialog
    QString fontName; // face last chosen in the font dialog
    Flags flags;
    int minimum = 0; // the smallest font size or page number on offer
    int maximum = 0;
    int fromPage = 0;
    int toPage = 0;
    std::optional<SheetFlip> twoSided; // as the printer dialog was left
    QString printerName;               // chosen in the printer dialog

    // Each returns true when the user chose something and false after Cancel; what was
    // chosen lands in fileName, fontName or fromPage, toPage, twoSided and printerName.
    bool showOpen(QWidget* parent);
    bool showSave(QWidget* parent);
    bool showFont(QWidget* parent);
    bool showPrinter(QWidget* parent);

private:
    bool showFile(QWidget* parent, FileDialogRequest::Kind kind);

    Platform& m_platform;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DialogMemory::Flags)
