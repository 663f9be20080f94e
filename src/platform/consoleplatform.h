// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"
#include "platform/qtrandomsource.h"

#include <cstdio>

// The desktop of a run without windows, such as writing the sheets to a PDF file from
// the command line: a message goes to the error stream as a command-line tool's message,
// "mnemocards: " and its text; no dialog can be shown, so each one counts as cancelled, and
// there is no printer. The settings folder is the desktop's, as in a run with windows.
class ConsolePlatform : public Platform {
public:
    explicit ConsolePlatform(std::FILE* errors = stderr);

    MessageAnswer messageBox(QWidget* parent, const QString& text, const QString& title,
                             MessageIcon icon, MessageButtons buttons) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString fileDialog(QWidget* parent, const FileDialogRequest& request) override;
    QString fontDialog(QWidget* parent, const FontDialogRequest& request) override;
    PrinterDialogResult printerDialog(QWidget* parent,
                                      const PrinterDialogRequest& request) override;
    std::unique_ptr<CardPrinter> startPrintJob() override;
    QString settingsFolder() override;
    RandomSource& random() override { return m_random; }

private:
    std::FILE* m_errors;
    QtRandomSource m_random;
};
