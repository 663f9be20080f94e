// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class QTextOption;

// The viewer's card display: a label whose text wraps at word boundaries and, where a
// single word is wider than the display, inside that word, so that every letter of a
// long word (a compound, a formula, a text typed without spaces) stays on view instead
// of running off both edges. A text too long for the display in its font is drawn
// smaller, as large as it fits.
//
// A screen reader knows it as "Card text" and reads the card's own text, without the
// line feeds that centre it on screen; each card shown is announced.
class CardDisplay : public QLabel {
    Q_OBJECT
public:
    // The smallest size a text is drawn at, in points, however long it is.
    static constexpr double SmallestPoints = 8.0;

    explicit CardDisplay(QWidget* parent = nullptr);

    // Shows a card text, with the line feeds in front that centre a short text.
    void showCardText(const QString& text);
    // Shows nothing: a set without cards.
    void clearCardText();
    // The text of the card on show, as a screen reader reads it.
    QString cardText() const { return m_cardText; }

    // The font the text is drawn in: the display's font when the text fits in it,
    // otherwise the same face at the largest smaller size the text fits in, but not
    // below SmallestPoints.
    QFont textFont() const;
    // Where the text is drawn, inside the frame and the margins.
    QRectF textArea() const;
    // The height text takes in font across the width of the text area.
    qreal textHeight(const QString& text, const QFont& font) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void announce(const QString& oldText);
    QTextOption textOption() const;

    QString m_cardText;
};
