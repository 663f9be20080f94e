#pragma once

#include <QLabel>

// The viewer's card display: a label whose text wraps at word boundaries and, where a
// single word is wider than the display, inside that word, so that every letter of a
// long word (a compound, a formula, a text typed without spaces) stays on view instead
// of running off both edges.
class CardDisplay : public QLabel {
    Q_OBJECT
public:
    explicit CardDisplay(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
