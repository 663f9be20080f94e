#pragma once

#include "platform/platform.h"

#include <QString>

// What a window's file, font and printer dialogs are given and what the user chose in
// them, kept from one showing to the next for as long as the window keeps this: a
// dialog opens with the settings that were left, and the file and face chosen last.
class DialogMemory {
public:
    // The flags as the windows pass them.
    static constexpr long FileMustExist = 0x1000;
    static constexpr long FontLimitSize = 0x2000;
    static constexpr long FontForceExist = 0x10000;
    static constexpr long FontScalableOnly = 0x20000;
    static constexpr long PrinterNoSelection = 0x4;
    static constexpr long PrinterUseDriverCopies = 0x40000;
    static constexpr long PrinterDisablePrintToFile = 0x80000;

    explicit DialogMemory(Platform& platform);

    QString title; // of a file dialog; empty: the desktop's own
    QString filter;
    QString defaultExtension;
    QString fileName; // full path last chosen in a file dialog
    QString fontName; // face last chosen in the font dialog
    long flags = 0;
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
