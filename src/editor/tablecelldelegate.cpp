// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/tablecelldelegate.h"

#include "core/cards/cardset.h"
#include "editor/textbox.h"

#include <QKeyEvent>

// Opens a text box over a cell and steers the keys typed in it. The box carries its row and column
// as properties, which the event filter reads back when Enter, Tab or Shift+Tab ends the edit, so
// that the advance signal can name the cell just left.
QWidget* TableCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    auto* box = new TextBox(CardTextLength, parent);
    box->setFrame(false);
    box->setProperty("row", index.row());
    box->setProperty("column", index.column());
    box->setAccessibleName(
        index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    return box;
}

bool TableCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* box = qobject_cast<TextBox*>(object);
    if (box && event->type() == QEvent::ShortcutOverride) {
        // The window's access keys (Alt+C closes it) work while a cell is being typed in.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is masked out, so Alt+C and Alt+Shift+C pass but Ctrl+Alt+C does not. Ignoring the
        // event leaves the key to the shortcuts, and returning true keeps the box from claiming it
        // first.
        if ((key->modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier) {
            event->ignore();
            return true;
        }
    }
    if (box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int step = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier))
            step = 1;
        else if (key->key() == Qt::Key_Backtab)
            step = -1;
        if (step != 0) {
            const int row = box->property("row").toInt();
            const int column = box->property("column").toInt();
            // The order matters: the text is committed while the box is still open, and the
            // advance comes last, when the cell is closed. NoHint keeps the view from picking a
            // next cell itself.
            emit commitData(box);
            emit closeEditor(box, NoHint);
            emit advanceRequested(row, column, step);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
