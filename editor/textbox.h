#pragma once

#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>

// A single-line text box with a typing limit that binds the user only: typing, pasting
// and dropping stop at the limit, while a text the program puts in with setText() is
// shown whole, however long. It reports the keys that deliver a character and Enter,
// and leaves the keys of its window's menu to the menu.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(int typingLimit, QWidget* parent = nullptr);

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
    // How many characters may still come in when `replaced` of them are replaced.
    qsizetype room(qsizetype replaced) const;
    // text cut to fit `room`, without splitting a surrogate pair.
    static QString fitted(const QString& text, qsizetype room);
    void pasteWithinLimit(QClipboard::Mode mode);
    bool isMenuKey(const QKeyEvent& event) const;

    int m_limit;
    QList<QKeySequence> m_menuKeys;
};
