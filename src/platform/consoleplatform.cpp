// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/consoleplatform.h"

#include "platform/settingsfolder.h"

ConsolePlatform::ConsolePlatform(std::FILE* errors)
    : m_errors(errors) {}

MessageAnswer ConsolePlatform::messageBox(QWidget*, const QString& text, const QString&,
                                          MessageIcon, MessageButtons buttons) {
    // A message box parts its lines with an empty one; a terminal needs no such space.
    QString lines = text;
    while (lines.contains(QStringLiteral("\n\n")))
        lines.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    std::fprintf(m_errors, "mnemocards: %s\n", lines.toLocal8Bit().constData());
    std::fflush(m_errors);
    // Nobody is there to say Yes.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

QString ConsolePlatform::inputBox(QWidget*, const QString&, const QString&, const QString&) {
    return {};
}

QString ConsolePlatform::fileDialog(QWidget*, const FileDialogRequest&) {
    return {};
}

QString ConsolePlatform::fontDialog(QWidget*, const FontDialogRequest&) {
    return {};
}

PrinterDialogResult ConsolePlatform::printerDialog(QWidget*, const PrinterDialogRequest&) {
    return {};
}

std::unique_ptr<CardPrinter> ConsolePlatform::startPrintJob() {
    return nullptr;
}

QString ConsolePlatform::settingsFolder() {
    return desktopSettingsFolder();
}
