// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editor/sethistory.h"

#include <QAbstractTableModel>
#include <functional>

class CardSet;

// The set in memory as a table: a row a card (its number as the row's header), the front
// and back as the two columns under the face titles, and after the last card an empty
// row that takes a new card while the set has room. Every change goes through the
// model, is kept for undo and is announced with setChanged().
class CardTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CardTableModel(CardSet& cards, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A text typed into a cell: into the card, or into a new card in the empty row.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    CardSet& cards() { return m_cards; }
    const CardSet& cards() const { return m_cards; }
    static CardFace faceOf(int column) { return column == 0 ? CardFace::Front : CardFace::Back; }
    static int columnOf(CardFace face) { return face == CardFace::Front ? 0 : 1; }

    // Makes a change that reshapes the set (paste, insert, delete, move, a title), kept
    // for undo as one step made at place.
    void change(TablePlace place, const std::function<void(CardSet&)>& edit);

    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // Each returns the place of the change it took back or made again.
    TablePlace undo(TablePlace current);
    TablePlace redo(TablePlace current);

signals:
    // The set was changed by the table (undo and redo included).
    void setChanged();

private:
    CardSet& m_cards;
    SetHistory m_history;
};
