// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// The largest number of cards a set may hold.
inline constexpr int MaxCards = 200;

// Every card text, and every face title, is a fixed field of this many characters
// (Unicode code points).
inline constexpr int CardTextLength = 128;

// Keeps at most CardTextLength characters of text, only whole ones (a letter that would
// lose its accent is left out with it), and pads the rest with spaces: the form in
// which a text is held in a card.
QString storedText(const QString& text);

// Removes trailing spaces only (leading ones are part of the text). The one routine that
// does, for the card fields, the file readers and the writers; the view is of `text`.
QStringView withoutTrailingSpaces(QStringView text);
QString withoutTrailingSpaces(const QString& text);

// The two faces of a card.
enum class CardFace { Front, Back };

// One card: its front and back texts, each held as a field of CardTextLength characters
// padded with spaces. In the header card (element 0 of a set) they are the face titles.
class Card {
public:
    // The texts as every reader takes them: the field without its trailing spaces.
    QString trimmedFront() const { return withoutTrailingSpaces(m_front); }
    QString trimmedBack() const { return withoutTrailingSpaces(m_back); }
    QString trimmedText(CardFace face) const {
        return face == CardFace::Front ? trimmedFront() : trimmedBack();
    }

    // The fields as held, trailing spaces included: what appending to a file writes.
    const QString& storedFront() const { return m_front; }
    const QString& storedBack() const { return m_back; }

    void setFront(const QString& text) { m_front = storedText(text); }
    void setBack(const QString& text) { m_back = storedText(text); }

    // Whether the viewer has shown the card in the current non-repeating pass.
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }

private:
    QString m_front = storedText(QString());
    QString m_back = storedText(QString());
    bool m_shown = false;
};

// The one card set of the program: the header card, whose texts are the face titles,
// and up to MaxCards cards, numbered from 1. The places above the count may still hold
// cards of an earlier set; nothing reads them.
class CardSet {
public:
    Card& operator[](int index) { return m_cards.at(static_cast<size_t>(index)); }
    const Card& operator[](int index) const { return m_cards.at(static_cast<size_t>(index)); }

    Card& header() { return m_cards[0]; }
    const Card& header() const { return m_cards[0]; }

    // The number of cards. Sets the program makes hold 1 to MaxCards; a count read from
    // elsewhere is not checked here.
    int count() const { return m_count; }
    void setCount(int n) { m_count = static_cast<qint16>(n); }

private:
    std::array<Card, MaxCards + 1> m_cards;
    qint16 m_count = 0;
};

// Fills the set with the default content: titles "English"/"English" and one card
// that explains what to do. Shown marks and the places above card 1 are left alone.
void newCardSet(CardSet& set);
