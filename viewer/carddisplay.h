#pragma once

#include <QLabel>

class QTextOption;

// The viewer's card display: a label whose text wraps at word boundaries and, where a
// single word is wider than the display, inside that word, so that every letter of a
// long word (a compound, a formula, a text typed without spaces) stays on view instead
// of running off both edges. A text too long for the display in its font is drawn
// smaller, as large as it fits.
class CardDisplay : public QLabel {
    Q_OBJECT
public:
    // The smallest size a text is drawn at, in points, however long it is.
    static constexpr double SmallestPoints = 8.0;

    explicit CardDisplay(QWidget* parent = nullptr);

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
    QTextOption textOption() const;
};
