#include "platform/dialogmemory.h"

DialogMemory::DialogMemory(Platform& platform)
    : m_platform(platform) {}

bool DialogMemory::showFile(QWidget* parent, FileDialogRequest::Kind kind) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = filter;
    request.defaultExtension = defaultExtension;
    request.fileMustExist = (flags & FileMustExist) != 0;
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
    request.smallestSize = minimum;
    request.largestSize = maximum;
    request.limitSize = (flags & FontLimitSize) != 0;
    request.scalableOnly = (flags & FontScalableOnly) != 0;
    request.mustExist = (flags & FontForceExist) != 0;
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
    request.printToFileDisabled = (flags & PrinterDisablePrintToFile) != 0;
    request.selectionDisabled = (flags & PrinterNoSelection) != 0;
    request.copiesByDriver = (flags & PrinterUseDriverCopies) != 0;
    const PrinterDialogResult result = m_platform.printerDialog(parent, request);
    if (!result.accepted)
        return false;
    fromPage = result.fromPage;
    toPage = result.toPage;
    twoSided = result.twoSided;
    printerName = m_platform.printerName();
    return true;
}
