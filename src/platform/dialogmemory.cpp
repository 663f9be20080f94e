// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialogmemory.h"

// Each showing fills a request from the public fields, runs the dialog through the platform and
// writes the answer back to those fields, so that the next showing starts from it. An empty text
// or a result not accepted returns false before any field is written. The platform is held by
// reference and must outlive this object.
DialogMemory::DialogMemory(Platform& platform)
    : m_platform(platform) {}

bool DialogMemory::showFile(QWidget* parent, FileDialogRequest::Kind kind) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = filter;
    request.defaultExtension = defaultExtension;
    request.fileMustExist = flags.testFlag(FileMustExist);
    request.fileName = fileName;
    const QString chosen = m_platform.fileDialog(parent, request);
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    return true;
}

bool DialogMemory::showOpen(QWidget* parent) {
    return showFile(parent, FileDialogRequest::Kind::Open);
}

bool DialogMemory::showSave(QWidget* parent) {
    return showFile(parent, FileDialogRequest::Kind::Save);
}

bool DialogMemory::showFont(QWidget* parent) {
    FontDialogRequest request;
    // The same two fields bound the page numbers in showPrinter, so a window using both dialogs
    // sets them anew before each.
    request.smallestSize = minimum;
    request.largestSize = maximum;
    request.limitSize = flags.testFlag(FontLimitSize);
    request.scalableOnly = flags.testFlag(FontScalableOnly);
    request.mustExist = flags.testFlag(FontForceExist);
    request.face = fontName;
    const QString chosen = m_platform.fontDialog(parent, request);
    if (chosen.isEmpty())
        return false;
    fontName = chosen;
    return true;
}

bool DialogMemory::showPrinter(QWidget* parent) {
    PrinterDialogRequest request;
    request.smallestPage = minimum;
    request.largestPage = maximum;
    request.fromPage = fromPage;
    request.toPage = toPage;
    request.printToFileDisabled = flags.testFlag(PrinterDisablePrintToFile);
    request.selectionDisabled = flags.testFlag(PrinterNoSelection);
    request.copiesByDriver = flags.testFlag(PrinterUseDriverCopies);
    const PrinterDialogResult result = m_platform.printerDialog(parent, request);
    if (!result.accepted)
        return false;
    fromPage = result.fromPage;
    toPage = result.toPage;
    // Assigned even when empty, so that a one-sided choice clears a LongSide left from an earlier
    // showing.
    twoSided = result.twoSided;
    // The result carries no name; the platform is asked once the dialog is accepted, as it names
    // the printer chosen last.
    printerName = m_platform.printerName();
    return true;
}
