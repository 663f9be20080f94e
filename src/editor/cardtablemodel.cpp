// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/cardtablemodel.h"

#include "core/cards/cardset.h"
#include "editor/cardshape.h"

// Serves the cards straight from the referenced set, keeping no copy, so a change in the number of
// cards must be bracketed by the model's insert or reset calls or attached views go stale. Edits
// follow one order: the history records the set, the set changes, then views and setChanged()
// listeners are told. Typing into a cell updates just the rows concerned, while change(), undo()
// and redo() reset the whole model.
CardTableModel::CardTableModel(CardSet& cards, QObject* parent)
    : QAbstractTableModel(parent)
    , m_cards(cards) {}

int CardTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_cards.count() < MaxCards ? m_cards.count() + 1 : m_cards.count();
}

int CardTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant CardTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Rows count from 0 and cards from 1: row 0 is card 1, and with 3 cards row 3 gives card 4,
    // the empty row.
    const int card = index.row() + 1;
    if (card > m_cards.count())
        return QString();
    return m_cards[card].trimmedText(faceOf(index.column()));
}

QVariant CardTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section == 0 ? m_cards.header().trimmedFront() : m_cards.header().trimmedBack();
    if (section < m_cards.count())
        return QString::number(section + 1);
    return tr("New");
}

Qt::ItemFlags CardTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool CardTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int card = index.row() + 1;
    const CardFace face = faceOf(index.column());
    const QString text = value.toString();
    const bool newCard = card > m_cards.count();
    // An edit that leaves the shown text as it was, trailing spaces aside, must not add an undo
    // step.
    if (newCard ? text.isEmpty() : withoutTrailingSpaces(text) == m_cards[card].trimmedText(face))
        return false;
    // Recorded before the append below, so that undoing also takes the new card away.
    m_history.record(m_cards, {card, face});
    if (newCard) {
        // The empty row becomes the card, and a new empty row follows while there is room.
        const bool roomAfter = m_cards.count() + 1 < MaxCards;
        // With 3 cards, typing in row 3 makes card 4 and inserts row 4 beneath, so index stays
        // valid. At MaxCards - 1 cards the row count does not change, so nothing is inserted.
        if (roomAfter)
            beginInsertRows({}, card, card);
        appendBlankCard(m_cards);
        if (roomAfter)
            endInsertRows();
        emit headerDataChanged(Qt::Vertical, card - 1, rowCount() - 1);
    }
    if (face == CardFace::Front)
        m_cards[card].setFront(text);
    else
        m_cards[card].setBack(text);
    emit dataChanged(index, index);
    emit setChanged();
    return true;
}

void CardTableModel::change(TablePlace place, const std::function<void(CardSet&)>& edit) {
    m_history.record(m_cards, place);
    // The edit may move or remove any rows, so views drop their indexes.
    beginResetModel();
    edit(m_cards);
    endResetModel();
    emit setChanged();
}

TablePlace CardTableModel::undo(TablePlace current) {
    // With nothing to undo, no reset disturbs the views' selection.
    if (!m_history.canUndo())
        return current;
    beginResetModel();
    const TablePlace place = m_history.undo(m_cards, current);
    endResetModel();
    emit setChanged();
    return place;
}

TablePlace CardTableModel::redo(TablePlace current) {
    if (!m_history.canRedo())
        return current;
    beginResetModel();
    const TablePlace place = m_history.redo(m_cards, current);
    endResetModel();
    emit setChanged();
    return place;
}
