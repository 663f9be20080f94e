#include "editor/textbox.h"

#include "editor/typedkeys.h"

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
    , m_limit(typingLimit) {}

qsizetype TextBox::room(qsizetype replaced) const {
    return qMax<qsizetype>(0, m_limit - (text().size() - replaced));
}

QString TextBox::fitted(const QString& text, qsizetype room) {
    if (text.size() <= room)
        return text;
    qsizetype keep = room;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep);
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
    if (IsEnterKey(event->key())) {
        emit enterPressed();
        event->accept();
        return;
    }
    if (DeliversCharacter(event->key(), event->modifiers()))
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
        const qsizetype space = room(selectedText().size());
        const QString text = fitted(event->text(), space);
        if (text.isEmpty()) {
            // A full box takes no more characters; the key is used up all the same.
            event->accept();
            return;
        }
        if (text.size() < event->text().size()) {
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
    const QString commit = event->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A character composed by the input method counts as typed.
    emit characterKeyPressed();
    const qsizetype replaced =
        event->replacementLength() > 0 ? event->replacementLength() : selectedText().size();
    const QString text = fitted(commit, room(replaced));
    if (text.size() == commit.size()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent shorter(event->preeditString(), event->attributes());
    shorter.setCommitString(text, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&shorter);
    event->setAccepted(shorter.isAccepted());
}

void TextBox::pasteWithinLimit(QClipboard::Mode mode) {
    const QString clip = QApplication::clipboard()->text(mode);
    if (clip.isEmpty() && !hasSelectedText())
        return;
    insert(fitted(clip, room(selectedText().size())));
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
    const QString text = fitted(dropped->text(), room(0));
    if (text.isEmpty()) {
        event->ignore();
        return;
    }
    if (text.size() == dropped->text().size()) {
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
