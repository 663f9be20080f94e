// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarytable.h"

#include "library/librarycontrols.h"
#include "library/librarytexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>

namespace {

// The path as the user knows it within the library: "spanish/words.crd".
QString shownName(const QString& path, const QStringList& canonicalFolders) {
    // The first folder in the list that holds the path wins, so the order of nested folders
    // decides the name. The added slash keeps "/decks" from claiming "/decks-old/a.crd", and
    // without the check for an empty folder that slash alone would match every absolute path.
    for (const QString& folder : canonicalFolders) {
        if (!folder.isEmpty() && path.startsWith(folder + QLatin1Char('/')))
            return QDir::toNativeSeparators(QDir(folder).relativeFilePath(path));
    }
    return QDir::toNativeSeparators(path);
}

// The sort key keeps its own type beside the text: as numbers 9 comes before 10, as texts "10"
// would come before "9". The caller owns the item until a model takes it.
QStandardItem* cell(const QString& text, const QVariant& sortKey) {
    auto* item = new QStandardItem(text);
    item->setData(sortKey, LibraryTable::SortRole);
    item->setEditable(false);
    return item;
}

QStandardItem* number(int value) {
    QStandardItem* item = cell(QString::number(value), value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

namespace LibraryTable {

QStringList headers() {
    // The order must follow LibraryControls::Column, since headers and cells are matched by
    // position alone.
    return {QCoreApplication::translate("LibraryTable", "Set"),
            QCoreApplication::translate("LibraryTable", "Cards"),
            QCoreApplication::translate("LibraryTable", "Due now"),
            QCoreApplication::translate("LibraryTable", "In learning"),
            QCoreApplication::translate("LibraryTable", "New"),
            QCoreApplication::translate("LibraryTable", "Learned"),
            QCoreApplication::translate("LibraryTable", "Last reviewed")};
}

void fill(QStandardItemModel& model, const LibraryCount& count, const QStringList& folders) {
    // The sets' paths lie below canonical folders, so the prefixes must be canonical as well. A
    // folder that no longer exists gives an empty string, which shownName passes over.
    QStringList canonical;
    for (const QString& folder : folders)
        canonical << QFileInfo(folder).canonicalFilePath();
    // clear() drops the columns and header labels along with the rows, so both are set again after
    // it.
    model.clear();
    model.setColumnCount(LibraryControls::ColumnCount);
    model.setHorizontalHeaderLabels(headers());
    for (const LibrarySet& set : count.sets) {
        const QString name = shownName(set.path, canonical);
        QList<QStandardItem*> row;
        const bool readable = set.error.isEmpty();
        // An unreadable file's reason stands beside its name, where it has the room.
        const QString shown =
            readable ? LibraryTexts::setName(name, set)
                     : QStringLiteral("%1: %2").arg(name, LibraryTexts::unreadable(set));
        // Sorting goes by the lower-case path alone, so neither case nor the titles or error text
        // shown after it affect the order.
        QStandardItem* nameItem = cell(shown, name.toLower());
        nameItem->setToolTip(readable ? QDir::toNativeSeparators(set.path) : shown);
        row << nameItem;
        const SetStanding& standing = set.standing;
        // If only the history failed, the number of cards is still shown and the other counts stay
        // blank. A blank cell sorts as -1, below a real 0.
        const bool counted = readable && count.historyError.isEmpty();
        row << (readable ? number(standing.cards) : cell(QString(), -1));
        for (int value : {standing.due, standing.learning, standing.fresh, standing.learned})
            row << (counted ? number(value) : cell(QString(), -1));
        // Blank is -1 and "Never" is 0, so both sort before any date.
        row << cell(counted ? LibraryTexts::lastReviewed(standing.lastReviewMs) : QString(),
                    counted ? standing.lastReviewMs : -1);
        // Each cell carries the path, so a row's set can be told from whichever column is at hand.
        for (QStandardItem* item : row) {
            item->setData(set.path, PathRole);
            item->setData(readable, ReadableRole);
        }
        model.appendRow(row);
    }
}

} // namespace LibraryTable
