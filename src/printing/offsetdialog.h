// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/backoffset.h"
#include "printing/papersettings.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QDoubleSpinBox;

// "Back Side Offset": how far the backs must move on a printer, or in PDF files, read
// off the alignment sheet. The offsets typed for each destination are handed on when the
// user chooses OK (entries()).
class OffsetDialog : public QDialog {
    Q_OBJECT
public:
    // printers: those on offer before PDF files, the first one shown; offsetOf: the
    // offset a destination has now.
    using OffsetSource = std::function<BackOffset(const PaperSettings::Destination&)>;
    OffsetDialog(QWidget* parent, const QStringList& printers, const OffsetSource& offsetOf);

    // The destinations on offer and their offsets as the dialog holds them now.
    struct Entry {
        PaperSettings::Destination destination;
        BackOffset offset;
        bool changed = false;
    };
    const QList<Entry>& entries() const { return m_entries; }

private:
    void showEntry(int index);
    void takeBoxes();

    QList<Entry> m_entries;
    int m_shown = -1;
    QComboBox* m_destination;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_down;
};
