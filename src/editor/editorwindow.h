// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dialogmemory.h"
#include "shell/fixedlayoutwindow.h"

#include <QPointer>

struct AppContext;
class QAction;
class QLabel;
class QPushButton;
class TextBox;

// The card editor: the face titles and one card at a time of the set in memory, bound
// to it so that every change of a box lands in the set at once. The shape commands,
// the file commands and the save prompt live here too; leaving the window shows the
// start window again.
class EditorWindow : public FixedLayoutWindow {
    Q_OBJECT
public:
    EditorWindow(AppContext& app, QWidget* startWindow);

    // Shows the window on card 1 with no changes counted, the focus on ">" or, in a set
    // of one card, on "Append Blank Card".
    void open();

    // The desktop ends the session (logging out, shutting down): with changes, and when
    // the user may be asked, the "Changes Made" prompt, again after a failed save.
    // Returns whether the session may end: not after Escape or the close box on the
    // prompt. Without a question nothing is written.
    bool settleForSessionEnd(bool mayAsk);

    int currentCard() const { return m_currentCard; }
    // Whether the set was changed since it was last saved or opened.
    bool changesMade() const { return m_changesMade; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    TextBox* addTextBox(const char* name, int left, int top, int width, int height, int limit);
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                         const QKeySequence& key = {});

    // Shows the current card and enables the commands that fit it. When that disables
    // the button holding the focus, the focus goes to the first enabled control of
    // focusIfDisabled ("Append Blank Card", else the front text box).
    void showCard();
    void showCard(const QList<QWidget*>& focusIfDisabled);
    void applyFont();
    static void nameAfterCommand(QPushButton* button, const QString& command, const QAction* item);
    static void nameAfterLabel(TextBox* box, const QLabel* label);
    void setGroupEnabled(const QList<QPushButton*>& buttons, const QList<QAction*>& items,
                         bool enabled);
    void focusFirstEnabled(const QList<QWidget*>& candidates);

    // Navigation.
    void firstCard();
    void previousCard();
    void nextCard();
    void lastCard();
    void gotoCard();
    void enterPressedIn(TextBox* box);

    // Shape of the set.
    void appendCard();
    void insertCard();
    void deleteCurrentCard();
    void newSet();
    // The whole set as a table, in a window of its own.
    void openTable();

    // Files, font and leaving.
    // What the "Changes Made" prompt came to: go on (saved, or No), the user chose a file
    // and the set could not be saved to it, or the prompt was closed without an answer.
    // A command that would discard the set stops unless it may go on; leaving asks again
    // after a failed save.
    enum class PromptOutcome { GoOn, SaveFailed, Cancelled };
    PromptOutcome askSaveChanges();
    // With changes, the prompt until the set is saved or let go (true), or the prompt is
    // closed without an answer (false).
    bool settleChanges();
    // False when the user chose a file and the set could not be saved to it.
    void openSet();
    // Opens a file dropped onto the window as Open Set opens a chosen one.
    void openDroppedSet(const QString& path);
    // After Open Set: the file loaded, unless path is empty, and card 1 of the set shown
    // with no changes counted.
    void showLoadedSet(const QString& path);
    bool saveSetAs();
    void appendSetToFile();
    void appendSetToFileFromButton();
    void chooseFont();

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    DialogMemory m_fileDialog;

    int m_currentCard = 1; // the card on show, 1 to the card count
    bool m_changesMade = false;
    bool m_left = false; // the closing steps have run

    QLabel* m_fontLabel = nullptr;
    QLabel* m_cardCountLabel = nullptr;
    QLabel* m_frontTitleLabel = nullptr;
    QLabel* m_backTitleLabel = nullptr;
    QLabel* m_frontTextLabel = nullptr;
    QLabel* m_backTextLabel = nullptr;
    TextBox* m_frontTitle = nullptr;
    TextBox* m_backTitle = nullptr;
    TextBox* m_frontText = nullptr;
    TextBox* m_backText = nullptr;
    QPushButton* m_firstButton = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_gotoButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_lastButton = nullptr;
    QPushButton* m_appendButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_appendToFileButton = nullptr;
    QPushButton* m_newSetButton = nullptr;
    QPushButton* m_quitButton = nullptr;
    QPushButton* m_insertButton = nullptr;

    QAction* m_newSetItem = nullptr;
    QAction* m_openItem = nullptr;
    QAction* m_saveAsItem = nullptr;
    QAction* m_appendToFileItem = nullptr;
    QAction* m_quitItem = nullptr;
    QAction* m_fontItem = nullptr;
    QAction* m_firstItem = nullptr;
    QAction* m_previousItem = nullptr;
    QAction* m_nextItem = nullptr;
    QAction* m_lastItem = nullptr;
    QAction* m_gotoItem = nullptr;
    QAction* m_insertItem = nullptr;
    QAction* m_appendItem = nullptr;
    QAction* m_deleteItem = nullptr;
    QAction* m_tableItem = nullptr;
};
