// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/carddisplayaccessible.h"

#include "shell/accessibletext.h"
#include "viewer/carddisplay.h"

// Presents a card display to assistive tools as static text that can be read but not changed. Each
// query fetches the card's text from the display anew, so no copy here can go stale, and the work
// of finding words and lines is left to AccessibleText. Requests to select or to move the cursor
// are ignored, and the matching queries report none.
CardDisplayAccessible::CardDisplayAccessible(CardDisplay* display)
    : QAccessibleWidget(display, QAccessible::StaticText) {}

// The cast holds because the constructor accepts nothing but a CardDisplay.
QString CardDisplayAccessible::cardText() const {
    return static_cast<const CardDisplay*>(widget())->cardText();
}

// The name and the other kinds come from the base class, which reads the accessible name set on
// the widget.
QString CardDisplayAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return cardText();
    return QAccessibleWidget::text(kind);
}

// Qt asks here for the text interface; without this answer the text methods below would not be
// reached. The cast matters: the interface is the second base class, so its address differs from
// that of the object, and a void pointer to plain this would be wrong.
void* CardDisplayAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Both offsets are written even though nothing is selected, so the caller does not read unset
// values.
void CardDisplayAccessible::selection(int /*selectionIndex*/, int* startOffset,
                                      int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int CardDisplayAccessible::selectionCount() const {
    return 0;
}

void CardDisplayAccessible::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void CardDisplayAccessible::removeSelection(int /*selectionIndex*/) {}

void CardDisplayAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/,
                                         int /*endOffset*/) {}

int CardDisplayAccessible::cursorPosition() const {
    return 0;
}

void CardDisplayAccessible::setCursorPosition(int /*position*/) {}

QString CardDisplayAccessible::text(int startOffset, int endOffset) const {
    return AccessibleText::textBetween(cardText(), startOffset, endOffset);
}

// Qt's own answers loop forever at the end of the text.
QString CardDisplayAccessible::textBeforeOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
    return AccessibleText::textBeforeOffset(cardText(), offset, boundaryType, startOffset,
                                            endOffset);
}

QString CardDisplayAccessible::textAfterOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
    return AccessibleText::textAfterOffset(cardText(), offset, boundaryType, startOffset,
                                           endOffset);
}

QString CardDisplayAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return AccessibleText::textAtOffset(cardText(), offset, boundaryType, startOffset, endOffset);
}

// Counts UTF-16 units, as the offsets into a QString do; a letter beyond the basic plane counts as
// two.
int CardDisplayAccessible::characterCount() const {
    return static_cast<int>(cardText().size());
}

QRect CardDisplayAccessible::characterRect(int /*offset*/) const {
    return {}; // where the display wraps a character is its painter's
}

// -1 says that no character is known at the point.
int CardDisplayAccessible::offsetAtPoint(const QPoint& /*point*/) const {
    return -1;
}

void CardDisplayAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString CardDisplayAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    return AccessibleText::attributes(characterCount(), offset, startOffset, endOffset);
}
