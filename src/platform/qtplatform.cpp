// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtplatform.h"

#include "platform/qtcardprinter.h"
#include "platform/qtdialogs.h"
#include "platform/settingsfolder.h"

#include <QAccessible>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace {

// A modal progress dialog that shows at once: the work runs on the window's thread, and
// setting the value lets the dialog paint.
class QtProgressReport : public ProgressReport {
public:
    // The null string given as the cancel button's text leaves the dialog without a cancel button.
    // The range 0 to 100 lets setPercent pass its number on unchanged.
    QtProgressReport(QWidget* parent, const QString& label)
        : m_dialog(label, QString(), 0, 100, parent) {
        m_dialog.setObjectName(QStringLiteral("dlgProgress"));
        m_dialog.setWindowModality(Qt::WindowModal);
        // Without this QProgressDialog holds back short jobs, by default for four seconds; it
        // comes before setValue(0), which starts the count.
        m_dialog.setMinimumDuration(0);
        // Reaching 100 would otherwise hide the dialog; now it stays until the report is
        // destroyed, so the caller's unique_ptr decides when it goes.
        m_dialog.setAutoClose(false);
        m_dialog.setValue(0);
    }
    // On a modal dialog setValue also processes pending events, so other handlers may run inside
    // this call.
    void setPercent(int percent) override { m_dialog.setValue(percent); }

private:
    QProgressDialog m_dialog;
};

} // namespace

QtPlatform::QtPlatform() = default;

// Defined here, where QPrinter is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
QtPlatform::~QtPlatform() = default;

// The platform keeps ownership. printerDialog and startPrintJob both go through here, so a job
// starts with the very printer object the dialog was given.
QPrinter& QtPlatform::printer() {
    // Each job sets the resolution it prints at (QtCardPrinter).
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

MessageAnswer QtPlatform::messageBox(QWidget* parent, const QString& text, const QString& title,
                                     MessageIcon icon, MessageButtons buttons) {
    // Icons other than Information show none, and a button set other than Ok becomes Yes and No.
    QMessageBox box(
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon, title,
        text, buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No,
        parent);
    QtDialogs::configureMessageBox(box, buttons);
    box.exec();
    // The answer is read from the box itself, so the box has to outlive exec().
    return QtDialogs::messageAnswer(box, buttons);
}

QString QtPlatform::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel gives a null string; a text accepted while empty is empty too, so isEmpty() does not
    // tell the two apart.
    return ok ? text : QString();
}

QString QtPlatform::fileDialog(QWidget* parent, const FileDialogRequest& request) {
    return QtDialogs::runFileDialog(parent, request);
}

std::unique_ptr<ProgressReport> QtPlatform::showProgress(QWidget* parent, const QString& label) {
    return std::make_unique<QtProgressReport>(parent, label);
}

QString QtPlatform::fontDialog(QWidget* parent, const FontDialogRequest& request) {
    return QtDialogs::runFontDialog(parent, request);
}

PrinterDialogResult QtPlatform::printerDialog(QWidget* parent,
                                              const PrinterDialogRequest& request) {
    return QtDialogs::runPrinterDialog(parent, printer(), request);
}

std::unique_ptr<CardPrinter> QtPlatform::startPrintJob() {
    return std::make_unique<QtCardPrinter>(printer());
}

QString QtPlatform::printerName() {
    // Asked after a printer dialog only: the printer exists by then.
    return m_printer ? m_printer->printerName() : QString();
}

QString QtPlatform::settingsFolder() {
    return desktopSettingsFolder();
}

bool QtPlatform::screenReaderRunning() {
    // True once an assistive client has activated Qt's accessibility, which need not be a screen
    // reader.
    return QAccessible::isActive();
}
