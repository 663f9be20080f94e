// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/textbox.h"

#include "editor/typedkeys.h"
#include "editor/typinglimit.h"
#include "shell/announcer.h"
#include "shell/lineeditaccessible.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Whether QLineEdit puts the key's text into the box: the same test the line edit uses
// for keys it has no binding for.
bool insertsText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The line edit's own "Paste" item: named in newer Qt versions, otherwise known by its
// caption, which the line edit translates in its own context.
QAction* pasteAction(const QMenu& menu) {
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return action;
    }
    return nullptr;
}

} // namespace

TextBox::TextBox(int typingLimit, QWidget* parent)
    : QLineEdit(parent)
    , m_limit(typingLimit) {
    LineEditAccessible::install();
}

QString TextBox::textOutsideSelection() const {
    QString kept = text();
    if (hasSelectedText())
        kept.remove(selectionStart(), selectionLength());
    return kept;
}

bool TextBox::isMenuKey(const QKeyEvent& event) const {
    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier,
                                  static_cast<Qt::Key>(event.key()));
    for (const QKeySequence& key : m_menuKeys) {
        if (key.count() == 1 && key[0] == pressed)
            return true;
    }
    return false;
}

bool TextBox::event(QEvent* event) {
    // The line edit claims keys such as Ctrl+A and Ctrl+E for its own editing; leaving
    // the override unaccepted lets the menu have them.
    if (event->type() == QEvent::ShortcutOverride && isMenuKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event->key())) {
        emit enterPressed();
        event->accept();
        return;
    }
    if (deliversCharacter(event->key(), event->modifiers()))
        emit characterKeyPressed();

    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteWithinLimit(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (insertsText(*event)) {
        const qsizetype room = typingRoom(textOutsideSelection(), m_limit);
        const QString text = fittedInput(event->text(), room);
        // A key held down is one attempt, told once.
        if (exceedsRoom(event->text(), room) && !event->isAutoRepeat())
            tellLimitReached();
        if (text.isEmpty()) {
            // A full box takes no more characters; the key is used up all the same.
            event->accept();
            return;
        }
        if (text != event->text()) {
            QKeyEvent shorter(event->type(), event->key(), event->modifiers(), text,
                              event->isAutoRepeat(), static_cast<quint16>(event->count()));
            QLineEdit::keyPressEvent(&shorter);
            event->setAccepted(shorter.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A character composed by the input method counts as typed.
    emit characterKeyPressed();
    // The line edit removes the selection first, then the replacement range, which is
    // given around the cursor and may reach outside the text: only the part inside it
    // is replaced, so only that part makes room.
    QString kept = textOutsideSelection();
    const qsizetype cursor = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype from = cursor + event->replacementStart();
    const qsizetype start = qBound<qsizetype>(0, from, kept.size());
    const qsizetype end = qBound<qsizetype>(start, from + event->replacementLength(), kept.size());
    kept.remove(start, end - start);
    const qsizetype room = typingRoom(kept, m_limit);
    const QString commit = fittedInput(event->commitString(), room);
    if (exceedsRoom(event->commitString(), room))
        tellLimitReached();

    // When nothing fits, nothing is replaced either; the composition goes on as it was.
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    if (!commit.isEmpty())
        fitted.setCommitString(commit, static_cast<int>(start - cursor),
                               static_cast<int>(end - start));
    QLineEdit::inputMethodEvent(&fitted);
    event->setAccepted(fitted.isAccepted());
}

void TextBox::tellLimitReached() {
    // Typing on at the limit would otherwise go unnoticed: the desktop's bell for the user
    // at the keyboard, the words for a screen reader.
    QApplication::beep();
    announce(this, tr("Full: %1 characters at most").arg(m_limit));
}

void TextBox::pasteWithinLimit(QClipboard::Mode mode) {
    const QString clip = QApplication::clipboard()->text(mode);
    if (clip.isEmpty()) {
        // As in any line edit, pasting nothing over a selection deletes it.
        if (hasSelectedText())
            del();
        return;
    }
    const qsizetype room = typingRoom(textOutsideSelection(), m_limit);
    const QString text = fittedInput(clip, room);
    if (exceedsRoom(clip, room))
        tellLimitReached();
    // Where nothing fits, the selection stays: pasting must not just delete it.
    if (!text.isEmpty())
        insert(text);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = pasteAction(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this]() { pasteWithinLimit(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // The desktop's paste of the selected text, within the limit.
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteWithinLimit(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (event->source() == this || isReadOnly() || !dropped || !dropped->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop inserts at the drop place and replaces nothing.
    const qsizetype room = typingRoom(this->text(), m_limit);
    const QString text = fittedInput(dropped->text(), room);
    if (exceedsRoom(dropped->text(), room))
        tellLimitReached();
    if (text.isEmpty()) {
        event->ignore();
        return;
    }
    if (text == dropped->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData shorter;
    shorter.setText(text);
    QDropEvent shorterDrop(event->position(), event->possibleActions(), &shorter, event->buttons(),
                           event->modifiers(), event->type());
    QLineEdit::dropEvent(&shorterDrop);
    event->setDropAction(shorterDrop.dropAction());
    event->setAccepted(shorterDrop.isAccepted());
}
