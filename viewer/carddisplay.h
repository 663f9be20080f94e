#pragma once

#include <QLabel>

// The viewer's card display: a label whose text wraps at word boundaries and, where a
// single word is wider than the display, inside that word, so that every letter of a
// long word (a compound, a formula, a text typed without spaces) stays on view instead
// of running off both edges.
//
// A screen reader knows it as "Card text" and reads the card's own text, without the
// line feeds that centre it on screen; each card shown is announced.
class CardDisplay : public QLabel {
    Q_OBJECT
public:
    explicit CardDisplay(QWidget* parent = nullptr);

    // Shows a card text, with the line feeds in front that centre a short text.
    void showCardText(const QString& text);
    // Shows nothing: a set without cards.
    void clearCardText();
    // The text of the card on show, as a screen reader reads it.
    QString cardText() const { return m_cardText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void announce(const QString& oldText);

    QString m_cardText;
};
