// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"
#include "platform/qtrandomsource.h"

#include <memory>

class QPrinter;

// The desktop's own boxes and dialogs. File dialogs are Qt's widget dialogs, which
// behave alike on every desktop.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    MessageAnswer messageBox(QWidget* parent, const QString& text, const QString& title,
                             MessageIcon icon, MessageButtons buttons) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString fileDialog(QWidget* parent, const FileDialogRequest& request) override;
    std::unique_ptr<ProgressReport> showProgress(QWidget* parent, const QString& label) override;
    QString fontDialog(QWidget* parent, const FontDialogRequest& request) override;
    PrinterDialogResult printerDialog(QWidget* parent,
                                      const PrinterDialogRequest& request) override;
    std::unique_ptr<CardPrinter> startPrintJob() override;
    QString printerName() override;
    QString settingsFolder() override;
    RandomSource& random() override { return m_random; }
    bool screenReaderRunning() override;

    // The printer that jobs go to; tests point it at a PDF file. It is made when first
    // needed: making it asks the print server for the default printer, which may take
    // minutes, and the program must not wait for that before its first window.
    QPrinter& printer();

private:
    QtRandomSource m_random;
    std::unique_ptr<QPrinter> m_printer; // null until printer() is first called
};
