// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editor/sethistory.h"

#include <QWidget>

struct AppContext;
class CardTableModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TextBox;

// The set in memory as a table of every card, opened from the editor: typing flows from
// cell to cell and on into new cards, rows pasted from a spreadsheet become cards, a
// find box narrows the rows, and every change can be undone. It blocks the editor while
// it is open; setChanged() tells the editor of each change, and closedOnCard() which card
// its cursor was on.
class TableWindow : public QWidget {
    Q_OBJECT
public:
    TableWindow(AppContext& app, int startCard, QWidget* editor);

    // Where the cursor is: a card (or the empty row after the last one) and a face.
    TablePlace place() const;
    CardTableModel* model() const { return m_model; }

signals:
    void setChanged();
    void closedOnCard(int card);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildKeys();
    QPushButton* addButton(const char* name, const QString& caption);

    void goTo(TablePlace place, bool startEditing = false);
    void advance(int row, int column, int step);
    void refresh();
    void applyFind();
    QList<int> selectedCards() const;

    void pasteRows();
    void insertCard();
    void deleteCards();
    void moveCards(int step);
    void undo();
    void redo();
    void titleEdited(CardFace face, const QString& text);

    AppContext& m_app;
    CardTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    TextBox* m_frontTitle = nullptr;
    TextBox* m_backTitle = nullptr;
    QLineEdit* m_find = nullptr;
    QLabel* m_countLabel = nullptr;
    QPushButton* m_insertButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_upButton = nullptr;
    QPushButton* m_downButton = nullptr;
    QPushButton* m_undoButton = nullptr;
    QPushButton* m_redoButton = nullptr;
    // A title's typing is one change from its first key until the box is left.
    bool m_titleChangeOpen = false;
    bool m_closed = false;
};
