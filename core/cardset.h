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
QString StoredText(const QString& text);

// Removes trailing spaces only (leading ones are part of the text).
QString TrimTrailingSpaces(const QString& text);

// One card. In the header card (element 0) Front and Back are the face titles and
// Count is the number of cards in the set.
struct Card {
    qint16 Count = 0;
    qint16 Shown = 0;

    // Texts as a reader sees them: the stored field without its trailing spaces.
    QString front() const { return TrimTrailingSpaces(Front); }
    QString back() const { return TrimTrailingSpaces(Back); }
    void setFront(const QString& text) { Front = StoredText(text); }
    void setBack(const QString& text) { Back = StoredText(text); }

    // The stored 128-character fields, trailing spaces included.
    QString Front = StoredText(QString());
    QString Back = StoredText(QString());
};

// The one card set of the program: the header card and up to MaxCards cards.
struct CardSet {
    std::array<Card, MaxCards + 1> cards;

    Card& operator[](int index) { return cards.at(static_cast<size_t>(index)); }
    const Card& operator[](int index) const { return cards.at(static_cast<size_t>(index)); }

    Card& header() { return cards[0]; }
    const Card& header() const { return cards[0]; }
    int count() const { return cards[0].Count; }
    void setCount(int n) { cards[0].Count = static_cast<qint16>(n); }
};

// Fills the set with the default content: titles "English"/"English" and one card
// that explains what to do. Shown marks and the places above card 1 are left alone.
void NewCardSet(CardSet& set);
