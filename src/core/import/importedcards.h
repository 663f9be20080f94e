// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "core/import/importnotice.h"
#include "core/import/loadresult.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <utility>

// The longest face title the editor takes; a title from another program is cut to it.
inline constexpr int ImportedTitleLength = 24;

// What a reader took out of a card's texts, or found beside them, that a card cannot
// hold; counted for the notice when the card is kept.
struct LeftOut {
    int sounds = 0;
    int images = 0;
    bool furtherTexts = false; // the record held texts beyond the front and back
};

// Gathers the titles and cards that a reader finds in a file from another program, in
// the file's order, and puts them into a card set the way loading a card-set file does:
// texts cut as a card cuts them, at most MaxCards cards, and what did not fit counted
// for the notice. Every line break and tab in a text or title becomes one blank, as in
// the editor's boxes.
class ImportedCards {
    Q_DECLARE_TR_FUNCTIONS(ImportedCards)

public:
    explicit ImportedCards(ImportUnit unit)
        : m_unit(unit) {}

    // A title that is empty stays "Front" or "Back".
    void setTitles(const QString& front, const QString& back);

    // The next card of the file. One without either text is skipped (and counted when a
    // card follows it; after the last card it is only the file's end); one beyond
    // MaxCards is only counted.
    void add(const QString& front, const QString& back, const LeftOut& leftOut = {});

    // For a file that holds words of one language: the cards kept so far that have no
    // back are told in the notice.
    void countEmptyBacks();

    // Whether the set is full: a card added now is only counted.
    bool isFull() const { return m_cards.size() >= MaxCards; }
    // The cards kept so far, and what was counted.
    int size() const { return static_cast<int>(m_cards.size()); }
    const ImportCounts& counts() const { return m_counts; }

    // Puts the titles and cards into set, leaving its Shown marks and the places above
    // the new count alone, and tells what did not fit. A file without any card is
    // refused and set stays as it was.
    LoadResult putInto(CardSet& set) const;

private:
    // A text on one line without trailing spaces, as a card reads it back; counts a cut.
    QString keptText(const QString& line);
    // One more card of the file, and the empty records before it.
    void countCard();

    ImportUnit m_unit;
    QString m_frontTitle = tr("Front");
    QString m_backTitle = tr("Back");
    QList<std::pair<QString, QString>> m_cards; // as a card reads them back
    ImportCounts m_counts;
    int m_emptyPending = 0;
};
