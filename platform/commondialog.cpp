#include "platform/commondialog.h"

CommonDialog::CommonDialog(Platform& platform)
    : m_platform(platform) {}

bool CommonDialog::showFile(QWidget* parent, FileDialogRequest::Kind kind) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = DialogTitle;
    request.filter = Filter;
    request.defaultExtension = DefaultExt;
    request.fileMustExist = (Flags & FileMustExist) != 0;
    request.fileName = Filename;
    const QString chosen = m_platform.fileDialog(parent, request);
    if (chosen.isEmpty())
        return false;
    Filename = chosen;
    return true;
}

bool CommonDialog::ShowOpen(QWidget* parent) {
    return showFile(parent, FileDialogRequest::Kind::Open);
}

bool CommonDialog::ShowSave(QWidget* parent) {
    return showFile(parent, FileDialogRequest::Kind::Save);
}

bool CommonDialog::ShowFont(QWidget* parent) {
    FontDialogRequest request;
    request.smallestSize = Min;
    request.largestSize = Max;
    request.limitSize = (Flags & FontLimitSize) != 0;
    request.scalableOnly = (Flags & FontScalableOnly) != 0;
    request.mustExist = (Flags & FontForceExist) != 0;
    request.face = FontName;
    const QString chosen = m_platform.fontDialog(parent, request);
    if (chosen.isEmpty())
        return false;
    FontName = chosen;
    return true;
}

bool CommonDialog::ShowPrinter(QWidget* parent) {
    PrinterDialogRequest request;
    request.smallestPage = Min;
    request.largestPage = Max;
    request.fromPage = FromPage;
    request.toPage = ToPage;
    request.printToFileDisabled = (Flags & PrinterDisablePrintToFile) != 0;
    request.selectionDisabled = (Flags & PrinterNoSelection) != 0;
    request.copiesByDriver = (Flags & PrinterUseDriverCopies) != 0;
    const PrinterDialogResult result = m_platform.printerDialog(parent, request);
    if (!result.accepted)
        return false;
    FromPage = result.fromPage;
    ToPage = result.toPage;
    return true;
}
