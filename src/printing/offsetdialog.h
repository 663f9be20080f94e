#pragma once

#include "printing/backoffset.h"
#include "printing/papersettings.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDoubleSpinBox;

// "Back Side Offset": how far the backs must move on a printer, or in PDF files, read
// off the alignment sheet. Opens on the printer that was printed on last; the offsets
// typed for each destination are kept when the user chooses OK.
class OffsetDialog : public QDialog {
    Q_OBJECT
public:
    explicit OffsetDialog(QWidget* parent);

    // The destinations on offer and their offsets as the dialog holds them now.
    struct Entry {
        PaperSettings::Destination destination;
        BackOffset offset;
        bool changed = false;
    };
    const QList<Entry>& entries() const { return m_entries; }

    // Keeps every changed offset; false when the settings could not be written.
    bool keep() const;

private:
    void showEntry(int index);
    void takeBoxes();

    QList<Entry> m_entries;
    int m_shown = -1;
    QComboBox* m_destination;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_down;
};
