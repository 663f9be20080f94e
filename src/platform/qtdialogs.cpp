// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtdialogs.h"

#include "platform/qtfiledialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QStringListModel>
#include <QTimer>

#include <memory>

namespace {

// Qt reads a filter's patterns from the parentheses of its description, so the
// description carries the patterns Qt is to use.
QString qtNameFilter(const QString& description, const QString& patterns) {
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    const QString label = open < 0 ? description.trimmed() : description.left(open).trimmed();
    return label + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

// "All Files (*.*)" must list every file, names without a dot too; Qt's "*.*" needs a
// dot, so the dialog's file model is given "*" while that filter is chosen.
void listEveryFileForStarDotStar(QFileDialog& dialog) {
    const QString chosen = dialog.selectedNameFilter();
    if (!chosen.endsWith(QStringLiteral("(*.*)")))
        return;
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        model->setNameFilters({QStringLiteral("*")});
}

// Qt gives a typed name the extension of the filter chosen in a save dialog, and for
// "All Files (*.*)" that is "*": the name is kept as it was instead.
void keepTheNameUnderAllFiles(QFileDialog& dialog, QComboBox& types) {
    auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nameEdit)
        return;
    auto before = std::make_shared<QString>();
    // The index changes before Qt applies the filter on activation, and this handler
    // runs after Qt's, which was connected when the dialog was made.
    QObject::connect(&types, &QComboBox::currentIndexChanged, nameEdit,
                     [nameEdit, before]() { *before = nameEdit->text(); });
    QObject::connect(&types, &QComboBox::activated, nameEdit, [&dialog, nameEdit, before]() {
        if (dialog.selectedNameFilter().endsWith(QStringLiteral("(*.*)")))
            nameEdit->setText(*before);
    });
}

// Keeps the size list of Qt's font dialog at the one allowed size.
void limitFontSizes(QFontDialog& dialog, int size) {
    const QString text = QString::number(size);
    QLineEdit* sizeEdit = nullptr;
    for (auto* edit : dialog.findChildren<QLineEdit*>()) {
        if (qobject_cast<const QIntValidator*>(edit->validator()))
            sizeEdit = edit;
    }
    const auto lists = dialog.findChildren<QListView*>();
    QListView* sizeList = lists.size() >= 3 ? lists.at(2) : nullptr;
    auto apply = [sizeEdit, sizeList, text]() {
        if (sizeList) {
            if (auto* model = qobject_cast<QStringListModel*>(sizeList->model())) {
                if (model->stringList() != QStringList{text})
                    model->setStringList({text});
                sizeList->setCurrentIndex(model->index(0));
            }
        }
        if (sizeEdit && sizeEdit->text() != text)
            sizeEdit->setText(text);
    };
    if (sizeEdit)
        sizeEdit->setReadOnly(true);
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, apply,
                     Qt::QueuedConnection);
    apply();
}

} // namespace

namespace QtDialogs {

int titleBarWidth(const QString& title, const QFont& font) {
    // Bold runs about an eighth wider than the regular face, and up to a quarter for the
    // narrow letters; it is estimated from the face already loaded, since loading a bold
    // one only to measure costs a twentieth of the program's start.
    const QFontMetrics metrics(font);
    const int boldAdvance = (metrics.horizontalAdvance(title) * 5 + 3) / 4;
    // The bar's icon and buttons are about square, a little higher than a line, and the
    // title keeps its distance from them on either side; a window manager's face for
    // titles may also be larger than the program's.
    return boldAdvance + 8 * metrics.height();
}

void configureMessageBox(QMessageBox& box, MessageButtons buttons) {
    box.setTextFormat(Qt::PlainText);
    if (buttons != MessageButtons::Ok) {
        box.setDefaultButton(buttons == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        cancel->hide();
        box.setEscapeButton(cancel);
    }
    // A row of its own across the whole box: the box is never narrower than this.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int margins = grid->contentsMargins().left() + grid->contentsMargins().right();
        grid->addItem(new QSpacerItem(titleBarWidth(box.windowTitle(), box.font()) - margins, 0),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

MessageAnswer messageAnswer(const QMessageBox& box, MessageButtons buttons) {
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == box.button(QMessageBox::Yes))
        return MessageAnswer::Yes;
    if (clicked && clicked == box.button(QMessageBox::No))
        return MessageAnswer::No;
    return MessageAnswer::Cancel;
}

QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << qtNameFilter(parts.at(i), patterns);
    }
    return result;
}

void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (request.kind == FileDialogRequest::Kind::Folder) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (!request.fileName.isEmpty())
            dialog.setDirectory(request.fileName);
        return;
    }
    if (request.kind == FileDialogRequest::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Saving replaces an existing file without a question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    }
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    // An opened name is given the extension only where that file exists (QtFileDialog).
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    if (save)
        dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Queued, so that it runs after the dialog has applied the chosen filter itself.
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        if (save)
            keepTheNameUnderAllFiles(dialog, *types);
        QObject::connect(
            types, &QComboBox::currentIndexChanged, &dialog,
            [&dialog]() { listEveryFileForStarDotStar(dialog); }, Qt::QueuedConnection);
        QObject::connect(
            types, &QComboBox::activated, &dialog,
            [&dialog]() { listEveryFileForStarDotStar(dialog); }, Qt::QueuedConnection);
    }
    listEveryFileForStarDotStar(dialog);
}

QString runFileDialog(QWidget* parent, const FileDialogRequest& request) {
    QtFileDialog dialog(request, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void configureFontDialog(QFontDialog& dialog, const FontDialogRequest& request) {
    QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog;
    if (request.scalableOnly)
        options |= QFontDialog::ScalableFonts;
    dialog.setOptions(options);
    // Until a face is chosen in it, the dialog opens on the desktop's own face, not on
    // whatever its lists begin with.
    const QString face =
        request.face.isEmpty()
            ? QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family()
            : request.face;
    // Upright and of normal weight, by the name the face gives that style ("Book",
    // "Regular"): the dialog does not know the generic "Normal" and would select the
    // face's first style, an oblique or a bold one.
    QFont font(face);
    font.setStyleName(QFontInfo(font).styleName());
    if (request.limitSize && request.smallestSize > 0)
        font.setPointSize(request.smallestSize);
    dialog.setCurrentFont(font);
    if (request.limitSize && request.smallestSize > 0 &&
        request.smallestSize == request.largestSize)
        limitFontSizes(dialog, request.smallestSize);
}

QString runFontDialog(QWidget* parent, const FontDialogRequest& request) {
    QFontDialog dialog(parent);
    configureFontDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return chosenFontFace(dialog.selectedFont().family(), request.mustExist,
                          QFontDatabase::families());
}

QString chosenFontFace(const QString& family, bool mustExist, const QStringList& known) {
    // Checked as the dialog gives it: the list may hold only the tagged names.
    if (mustExist && !known.contains(family))
        return {};
    static const QRegularExpression foundryTag(QStringLiteral("\\s*\\[[^\\[\\]]*\\]$"));
    QString face = family;
    face.remove(foundryTag);
    return face.isEmpty() ? family : face;
}

void configurePrintDialog(QPrintDialog& dialog, const PrinterDialogRequest& request) {
    dialog.setMinMax(request.smallestPage, request.largestPage);
    dialog.setFromTo(request.fromPage, request.toPage);
    // Without a page range Qt reads the range back as 0 to 0.
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, !request.printToFileDisabled);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, !request.selectionDisabled);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // The copy count goes to the printer driver: QPrinter hands it on by itself.

    // A free page list ("1-3, 7") goes to the print server, which would pick those
    // sheets out of the printed document; the pages asked for are cards, not sheets, so
    // only the from-to range is offered. Hidden, since Qt sets its enabled state itself.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name)))
            widget->hide();
    }
}

std::optional<SheetFlip> twoSidedChoice(int duplexMode) {
    switch (duplexMode) {
    case QPrinter::DuplexLongSide:
        return SheetFlip::LongSide;
    case QPrinter::DuplexShortSide:
        return SheetFlip::ShortSide;
    default:
        return std::nullopt;
    }
}

PrinterDialogResult printDialogResult(const QPrintDialog& dialog,
                                      const PrinterDialogRequest& request) {
    PrinterDialogResult result;
    result.accepted = true;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange && dialog.fromPage() > 0) {
        result.fromPage = dialog.fromPage();
        result.toPage = dialog.toPage();
    } else {
        result.fromPage = request.smallestPage;
        result.toPage = request.largestPage;
    }
    if (const QPrinter* printer = dialog.printer())
        result.twoSided = twoSidedChoice(printer->duplex());
    return result;
}

PrinterDialogResult runPrinterDialog(QWidget* parent, QPrinter& printer,
                                     const PrinterDialogRequest& request) {
    QPrintDialog dialog(&printer, parent);
    configurePrintDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printDialogResult(dialog, request);
}

} // namespace QtDialogs
