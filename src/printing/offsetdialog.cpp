// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/offsetdialog.h"

#include "printing/printcontrols.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* offsetBox(const char* name, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // With LargestTenths at 100 the box runs from -10.0 to 10.0 mm, the range tenthsOf accepts.
    box->setRange(-BackOffset::LargestTenths / 10.0, BackOffset::LargestTenths / 10.0);
    box->setSingleStep(0.1);
    // One decimal keeps the box on whole tenths, the unit BackOffset stores.
    box->setDecimals(1);
    // A free function has no tr(), so the dialog's translation context is named by hand.
    box->setSuffix(QCoreApplication::translate("OffsetDialog", " mm"));
    box->setAccelerated(true);
    return box;
}

} // namespace

// Offsets are asked for once for each destination and then edited in m_entries, so switching
// destinations never calls offsetOf again.
OffsetDialog::OffsetDialog(QWidget* parent, const QStringList& printers,
                           const OffsetSource& offsetOf)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(PrintControls::OffsetDialog));
    setWindowTitle(tr("Back Side Offset"));

    auto* help = new QLabel(
        tr("Print the alignment sheet and hold it against the light: on each scale, count the "
           "whole millimetres from the front's middle line to the back's, toward the end "
           "marked + or \u2212, and add a tenth for each back mark from there to the one that "
           "lines up with a front mark. Add these readings, with their signs, to the numbers "
           "below (X from the scale across, Y from the scale down), choose OK and print the "
           "sheet again to check."),
        this);
    help->setObjectName(QString::fromLatin1(PrintControls::OffsetHelp));
    help->setWordWrap(true);

    m_destination = new QComboBox(this);
    m_destination->setObjectName(QString::fromLatin1(PrintControls::OffsetFor));
    for (const QString& printer : printers) {
        // Entries and combo box items are added in step: showEntry uses the box's index directly
        // as an index into m_entries.
        m_entries.append({printer, offsetOf(printer)});
        m_destination->addItem(printer);
    }
    // The entry without a printer name stands for PDF files. It is added even when the printer
    // list is empty, so entry 0 exists for the showEntry(0) below.
    m_entries.append({std::nullopt, offsetOf(std::nullopt)});
    m_destination->addItem(tr("PDF files"));

    m_right = offsetBox(PrintControls::OffsetRight, this);
    m_down = offsetBox(PrintControls::OffsetDown, this);

    auto* form = new QFormLayout;
    form->addRow(tr("&For:"), m_destination);
    form->addRow(tr("&X, right as seen on the back:"), m_right);
    form->addRow(tr("&Y, down as seen on the back:"), m_down);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setObjectName(QString::fromLatin1(PrintControls::OffsetOk));
    buttons->button(QDialogButtonBox::Cancel)
        ->setObjectName(QString::fromLatin1(PrintControls::OffsetCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Wide enough for the explanation to read as a paragraph, not a column.
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    // The box chose its first item while being filled, before the connection below, so the first
    // entry has to be shown by hand.
    showEntry(0);
    connect(m_destination, &QComboBox::currentIndexChanged, this, &OffsetDialog::showEntry);
    // A screen reader reads the box's value from the item selected in its list, which
    // the box selects only while the list is open: it follows the choice here.
    const auto selectChoice = [this]() {
        if (QItemSelectionModel* selection = m_destination->view()->selectionModel())
            selection->select(m_destination->model()->index(m_destination->currentIndex(), 0),
                              QItemSelectionModel::ClearAndSelect);
    };
    selectChoice();
    // Passing this as the context ends the connection with the dialog, whose pointer the lambda
    // holds.
    connect(m_destination, &QComboBox::currentIndexChanged, this, selectChoice);
    // Numbers typed for the entry still showing have not been stored by a switch, so OK stores
    // them. Entries left earlier are already updated, even if Cancel follows; the caller has to
    // heed the dialog's result.
    connect(this, &QDialog::accepted, this, &OffsetDialog::takeBoxes);
}

// The boxes' numbers go to the entry they showed before they show another.
void OffsetDialog::takeBoxes() {
    // An index outside the list means that no entry has been shown yet; the boxes' starting values
    // must not overwrite one.
    if (m_shown < 0 || m_shown >= m_entries.size())
        return;
    Entry& entry = m_entries[m_shown];
    // Converts back to whole tenths: -1.5 in the box becomes -15.
    const BackOffset typed{BackOffset::tenthsOf(m_right->value()).value_or(0),
                           BackOffset::tenthsOf(m_down->value()).value_or(0)};
    // Comparing whole tenths keeps an entry that was only looked at unchanged: 15 is shown as 1.5
    // and read back as 15. Once set, changed stays set here, even if the old number is typed
    // again.
    if (typed != entry.offset) {
        entry.offset = typed;
        entry.changed = true;
    }
}

void OffsetDialog::showEntry(int index) {
    // Has to run while m_shown still names the old entry. Going from entry 0 to 2 with 1.5 typed,
    // entry 0 gets the 15 tenths; after the assignment below they would go to entry 2.
    takeBoxes();
    if (index < 0 || index >= m_entries.size())
        return;
    m_shown = index;
    m_right->setValue(m_entries.at(index).offset.rightTenths / 10.0);
    m_down->setValue(m_entries.at(index).offset.downTenths / 10.0);
}
