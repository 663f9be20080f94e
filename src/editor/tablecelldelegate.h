// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

// Edits a cell of the table in a text box with a card text's typing limit (the bell and
// the screen reader's word at the limit, as in the editor's boxes). Enter and Tab leave
// the cell for the next one, Shift+Tab for the one before: advanceRequested() says from
// which cell, once the text is in the set.
class TableCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

signals:
    void advanceRequested(int row, int column, int step);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
