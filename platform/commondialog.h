#pragma once

#include "platform/platform.h"

#include <QString>

// The dialog component of a window: its settings stay from one showing to the next for
// as long as the component lives, the way each window's file, font and printer dialogs
// remember what they were last given and what the user chose.
class CommonDialog {
public:
    // Flag values as the windows pass them.
    static constexpr long FileMustExist = 0x1000;
    static constexpr long FontBoth = 0x3;
    static constexpr long FontLimitSize = 0x2000;
    static constexpr long FontWysiwyg = 0x8000;
    static constexpr long FontForceExist = 0x10000;
    static constexpr long FontScalableOnly = 0x20000;
    static constexpr long PrinterNoSelection = 0x4;
    static constexpr long PrinterUseDriverCopies = 0x40000;
    static constexpr long PrinterDisablePrintToFile = 0x80000;

    // The filter every card-set dialog offers.
    static QString cardSetFilter() {
        return QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*");
    }

    explicit CommonDialog(Platform& platform);

    QString DialogTitle;
    QString Filter;
    QString DefaultExt;
    QString Filename; // full path last chosen in a file dialog
    QString FontName; // face last chosen in the font dialog
    long Flags = 0;
    int Min = 0;
    int Max = 0;
    int FromPage = 0;
    int ToPage = 0;
    bool CancelError = false; // kept for the print window; every Show reports cancel anyway

    // Each returns true when the user chose something and false after Cancel; what was
    // chosen lands in Filename, FontName or FromPage/ToPage.
    bool ShowOpen(QWidget* parent);
    bool ShowSave(QWidget* parent);
    bool ShowFont(QWidget* parent);
    bool ShowPrinter(QWidget* parent);

private:
    bool showFile(QWidget* parent, FileDialogRequest::Kind kind);

    Platform& m_platform;
};
