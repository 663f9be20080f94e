// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/lineeditaccessible.h"

#include "shell/accessibletext.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace {

// Qt asks with the object's own class name first and then with those of its base classes, so a
// subclass of QLineEdit also ends up here unless another factory answers for it earlier. Null
// means "not mine" and lets Qt go on asking.
QAccessibleInterface* accessibleLineEdit(const QString& className, QObject* object) {
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* lineEdit)
    : QAccessibleWidget(lineEdit, QAccessible::EditableText) {}

// Qt caches the interface it has made for an object, so a box asked about before this call keeps
// its earlier interface.
void LineEditAccessible::install() {
    // Qt keeps one list of factories; adding the same one again changes nothing.
    QAccessible::installFactory(accessibleLineEdit);
}

QLineEdit* LineEditAccessible::lineEdit() const {
    return static_cast<QLineEdit*>(widget());
}

// Password mode gives mask characters and NoEcho gives an empty string. The text methods below
// read through here, so offsets and counts refer to the same string; taking text() directly in one
// of them would reveal a hidden entry.
QString LineEditAccessible::shownText() const {
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text()
                                                       : lineEdit()->displayText();
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(kind);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !lineEdit()->isReadOnly();
    state.readOnly = lineEdit()->isReadOnly();
    state.selectableText = true;
    // Any echo mode but Normal counts as a password box, the same test that shownText() uses.
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    return state;
}

// The cast is needed because the class has two bases: the caller treats the void pointer as a
// QAccessibleTextInterface, which does not lie at the start of this object.
void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Both offsets are zeroed first, so a caller gets an empty range when nothing is selected. The end
// is exclusive: "bc" selected in "abcd" gives 1 and 3.
void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

// A line edit has a single selection, so adding one replaces the one before.
void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int size = characterCount();
    const int start = std::clamp(startOffset, 0, size);
    const int end = std::clamp(endOffset, 0, size);
    // QLineEdit takes a start and a length. With 5 characters, offsets 3 and 9 are clamped to 3
    // and 5, giving length 2. Offsets 4 and 1 give length -3, which selects backwards and leaves
    // the caret at 1.
    lineEdit()->setSelection(start, end - start);
}

int LineEditAccessible::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    return AccessibleText::textBetween(shownText(), startOffset, endOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return AccessibleText::textBeforeOffset(shownText(), offset, boundaryType, startOffset,
                                            endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return AccessibleText::textAfterOffset(shownText(), offset, boundaryType, startOffset,
                                           endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return AccessibleText::textAtOffset(shownText(), offset, boundaryType, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const {
    // Counts UTF-16 units, as QString does, so a character outside the basic plane counts as two.
    return static_cast<int>(shownText().size());
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QString shown = shownText();
    // An offset equal to the length is a valid caret place but has no character, so it gets an
    // empty rectangle.
    if (offset < 0 || offset >= shown.size())
        return {};
    // Measured from the caret, which knows how far the box has scrolled; Qt widens the
    // caret's rectangle by the same margin on both sides.
    const int caret = lineEdit()->cursorPosition();
    const QFontMetrics metrics(lineEdit()->font());
    const QRect caretRect = lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caretRect.center().x();
    // With "abcd" and the caret at 1, offset 3 lies the width of "bc" to the right of the caret,
    // and offset 0 the width of "a" to its left.
    const int left =
        caretX + (offset >= caret ? metrics.horizontalAdvance(shown.mid(caret, offset - caret))
                                  : -metrics.horizontalAdvance(shown.mid(offset, caret - offset)));
    const QRect local(left, caretRect.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                      caretRect.height());
    // Accessibility rectangles are in screen coordinates; only the corner needs mapping.
    return QRect(lineEdit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = lineEdit()->mapFromGlobal(point);
    if (!lineEdit()->rect().contains(local))
        return -1;
    // This is the caret position nearest to the point, so past the last character it equals the
    // text's length.
    return lineEdit()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The box scrolls to show its caret.
    lineEdit()->setCursorPosition(endIndex);
    // The start goes last, so it is in view even when the substring is wider than the box. The
    // caret stays there.
    lineEdit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    return AccessibleText::attributes(characterCount(), offset, startOffset, endOffset);
}
