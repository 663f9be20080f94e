// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>

// A single-line text box with a typing limit that binds the user only: typing, pasting,
// dropping and input methods stop at the limit (counted in characters as the user sees
// them, taking whole characters only) and bring no line breaks or tabs in, while a text
// the program puts in with setText() is shown whole, however long. An attempt beyond the
// limit rings the desktop's bell and is told to a screen reader. The box reports the
// keys that deliver a character and Enter, and leaves the keys of its window's menu to
// the menu.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(int typingLimit, QWidget* parent = nullptr);

    int typingLimit() const { return m_limit; }
    // Keys that belong to the window's menu, even while this box has the focus.
    void setMenuKeys(const QList<QKeySequence>& keys) { m_menuKeys = keys; }

signals:
    // A key that delivers a character was pressed, whether or not the text changed.
    void characterKeyPressed();
    // Enter was pressed; it is not put into the text.
    void enterPressed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The text as it stands once the selection is gone.
    QString textOutsideSelection() const;
    void pasteWithinLimit(QClipboard::Mode mode);
    // An attempt to bring in more than the limit leaves room for.
    void tellLimitReached();
    bool isMenuKey(const QKeyEvent& event) const;

    int m_limit;
    QList<QKeySequence> m_menuKeys;
};
