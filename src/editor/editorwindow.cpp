// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editorwindow.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "editor/cardnumber.h"
#include "editor/cardshape.h"
#include "editor/editorcontrols.h"
#include "editor/tablewindow.h"
#include "editor/textbox.h"
#include "platform/platform.h"
#include "shell/announcer.h"
#include "shell/appcontext.h"
#include "shell/cardsetcommands.h"
#include "shell/filedrops.h"
#include "shell/fontchoice.h"
#include "shell/help.h"
#include "shell/programicon.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

EditorWindow::EditorWindow(AppContext& app, QWidget* startWindow)
    : m_app(app)
    , m_startWindow(startWindow)
    , m_fileDialog(app.platform) {
    setObjectName(QString::fromLatin1(EditorControls::Window));
    setWindowTitle(tr("Edit Card Set"));
    setWindowIcon(programIcon());

    buildMenus();
    buildControls();
    setBackground(GreyBackground);
    placeWindow(900, 1860, 6420, 4392, false);
    new FileDrops(this, [this](const QString& path) { openDroppedSet(path); });

    m_currentCard = 1;
    showCard();
}

void EditorWindow::open() {
    show();
    // The editor takes the keyboard at once, as the start window gives way to it.
    activateWindow();
    m_changesMade = false;
    focusFirstEnabled({m_nextButton, m_appendButton});
}

QAction* EditorWindow::addMenuItem(QMenu* menu, const char* name, const QString& caption,
                                   const QKeySequence& key) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        action->setShortcut(key);
    return action;
}

void EditorWindow::buildMenus() {
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QString::fromLatin1(EditorControls::FileMenu));
    fileMenu->menuAction()->setObjectName(QString::fromLatin1(EditorControls::FileMenu));
    m_newSetItem = addMenuItem(fileMenu, EditorControls::NewSetItem, tr("&New Set"),
                               QKeySequence(Qt::CTRL | Qt::Key_N));
    m_openItem = addMenuItem(fileMenu, EditorControls::OpenSetItem, tr("&Open Set"),
                             QKeySequence(Qt::CTRL | Qt::Key_L));
    m_saveAsItem = addMenuItem(fileMenu, EditorControls::SaveSetAsItem, tr("Save Set &As..."),
                               QKeySequence(Qt::CTRL | Qt::Key_A));
    fileMenu->addSeparator()->setObjectName(QString::fromLatin1(EditorControls::FileBar1));
    m_appendToFileItem = addMenuItem(fileMenu, EditorControls::AppendToFileItem,
                                     tr("App&end to File"), QKeySequence(Qt::CTRL | Qt::Key_E));
    fileMenu->addSeparator()->setObjectName(QString::fromLatin1(EditorControls::FileBar2));
    m_quitItem = addMenuItem(fileMenu, EditorControls::QuitItem, tr("&Quit"),
                             QKeySequence(Qt::CTRL | Qt::Key_Q));

    m_fontItem = menuBar()->addAction(tr("&Set Font"));
    m_fontItem->setObjectName(QString::fromLatin1(EditorControls::SetFontItem));

    QMenu* cardMenu = menuBar()->addMenu(tr("&Card"));
    cardMenu->setObjectName(QString::fromLatin1(EditorControls::CardMenu));
    cardMenu->menuAction()->setObjectName(QString::fromLatin1(EditorControls::CardMenu));
    m_firstItem = addMenuItem(cardMenu, EditorControls::FirstCardItem, tr("&First Card"),
                              QKeySequence(Qt::Key_F1));
    m_previousItem = addMenuItem(cardMenu, EditorControls::PreviousItem, tr("&Previous"),
                                 QKeySequence(Qt::Key_F2));
    m_nextItem =
        addMenuItem(cardMenu, EditorControls::NextItem, tr("Ne&xt"), QKeySequence(Qt::Key_F3));
    m_lastItem = addMenuItem(cardMenu, EditorControls::LastCardItem, tr("Las&t Card"),
                             QKeySequence(Qt::Key_F4));
    m_gotoItem = addMenuItem(cardMenu, EditorControls::GotoItem, tr("&Goto"),
                             QKeySequence(Qt::CTRL | Qt::Key_G));
    cardMenu->addSeparator()->setObjectName(QString::fromLatin1(EditorControls::CardBar));
    m_insertItem = addMenuItem(cardMenu, EditorControls::InsertCardItem, tr("Insert Card"));
    m_appendItem = addMenuItem(cardMenu, EditorControls::AddCardItem, tr("Add Card"));
    m_deleteItem = addMenuItem(cardMenu, EditorControls::DeleteCardItem, tr("Delete Card"));

    QMenu* tableMenu = menuBar()->addMenu(tr("&Table"));
    tableMenu->setObjectName(QString::fromLatin1(EditorControls::TableMenu));
    tableMenu->menuAction()->setObjectName(QString::fromLatin1(EditorControls::TableMenu));
    m_tableItem = addMenuItem(tableMenu, EditorControls::EditAsTableItem, tr("&Edit as Table..."),
                              QKeySequence(Qt::CTRL | Qt::Key_T));

    addHelpMenu(menuBar(), m_app.platform, this);

    connect(m_newSetItem, &QAction::triggered, this, &EditorWindow::newSet);
    connect(m_openItem, &QAction::triggered, this, &EditorWindow::openSet);
    connect(m_saveAsItem, &QAction::triggered, this, &EditorWindow::saveSetAs);
    connect(m_appendToFileItem, &QAction::triggered, this, &EditorWindow::appendSetToFile);
    connect(m_quitItem, &QAction::triggered, this, &QWidget::close);
    connect(m_fontItem, &QAction::triggered, this, &EditorWindow::chooseFont);
    connect(m_firstItem, &QAction::triggered, this, &EditorWindow::firstCard);
    connect(m_previousItem, &QAction::triggered, this, &EditorWindow::previousCard);
    connect(m_nextItem, &QAction::triggered, this, &EditorWindow::nextCard);
    connect(m_lastItem, &QAction::triggered, this, &EditorWindow::lastCard);
    connect(m_gotoItem, &QAction::triggered, this, &EditorWindow::gotoCard);
    connect(m_insertItem, &QAction::triggered, this, &EditorWindow::insertCard);
    connect(m_appendItem, &QAction::triggered, this, &EditorWindow::appendCard);
    connect(m_deleteItem, &QAction::triggered, this, &EditorWindow::deleteCurrentCard);
    connect(m_tableItem, &QAction::triggered, this, &EditorWindow::openTable);
}

TextBox* EditorWindow::addTextBox(const char* name, int left, int top, int width, int height,
                                  int limit) {
    return place(new TextBox(limit, client()), name, left, top, width, height);
}

void EditorWindow::buildControls() {
    m_fontLabel = addLabel(EditorControls::FontLabel, QString(), 120, 120, 3252, 252);
    m_cardCountLabel = addLabel(EditorControls::CardCountLabel, QString(), 120, 480, 3252, 252);
    m_frontTitleLabel =
        addLabel(EditorControls::FrontTitleLabel, tr("Card Fronts are in:"), 120, 840, 1572, 252);
    m_backTitleLabel =
        addLabel(EditorControls::BackTitleLabel, tr("Card Backs are in:"), 120, 1200, 1572, 252);
    m_frontTextLabel = addLabel(EditorControls::FrontTextLabel, QString(), 120, 1800, 1692, 252);
    m_backTextLabel = addLabel(EditorControls::BackTextLabel, QString(), 120, 2280, 1692, 252);

    m_frontTitle = addTextBox(EditorControls::FrontTitle, 1800, 840, 1572, 288, 24);
    m_backTitle = addTextBox(EditorControls::BackTitle, 1800, 1200, 1572, 288, 24);
    m_frontText = addTextBox(EditorControls::FrontText, 1800, 1800, 4452, 288, CardTextLength);
    m_backText = addTextBox(EditorControls::BackText, 1800, 2280, 4452, 288, CardTextLength);

    m_firstButton = addButton(EditorControls::FirstCard, tr("|<<"), 2280, 2640, 492, 372);
    m_previousButton = addButton(EditorControls::PreviousCard, tr("<"), 2880, 2640, 372, 372);
    m_gotoButton = addButton(EditorControls::GotoCard, tr("Goto #"), 3360, 2640, 732, 372);
    m_nextButton = addButton(EditorControls::NextCard, tr(">"), 4200, 2640, 372, 372);
    m_lastButton = addButton(EditorControls::LastCard, tr(">>|"), 4680, 2640, 492, 372);
    m_appendButton =
        addButton(EditorControls::AppendBlankCard, tr("Append Blank Card"), 1320, 3120, 1932, 372);
    m_deleteButton = addButton(EditorControls::DeleteCard, tr("Del. Card"), 5040, 3120, 1092, 372);
    m_appendToFileButton =
        addButton(EditorControls::AppendSetToFile, tr("Append Set to File"), 2880, 3600, 1692, 372);
    m_newSetButton = addButton(EditorControls::NewSet, tr("New Set"), 1320, 3600, 1092, 372);
    m_quitButton = addButton(EditorControls::Quit, tr("Quit"), 5040, 3600, 1092, 372);
    m_insertButton =
        addButton(EditorControls::InsertBlankCard, tr("Ins. Blank Card"), 3360, 3120, 1572, 372);

    // The symbols say nothing to a screen reader: the buttons are named by their command
    // and show it, with the key of its menu item, as a tooltip.
    nameAfterCommand(m_firstButton, tr("First Card"), m_firstItem);
    nameAfterCommand(m_previousButton, tr("Previous Card"), m_previousItem);
    nameAfterCommand(m_nextButton, tr("Next Card"), m_nextItem);
    nameAfterCommand(m_lastButton, tr("Last Card"), m_lastItem);

    // Each text box is named by the label beside it.
    m_frontTitleLabel->setBuddy(m_frontTitle);
    m_backTitleLabel->setBuddy(m_backTitle);
    m_frontTextLabel->setBuddy(m_frontText);
    m_backTextLabel->setBuddy(m_backText);
    nameAfterLabel(m_frontTitle, m_frontTitleLabel);
    nameAfterLabel(m_backTitle, m_backTitleLabel);

    const QList<QWidget*> tabOrder = {
        m_frontTitle,     m_backTitle,          m_frontText,    m_backText,   m_firstButton,
        m_previousButton, m_gotoButton,         m_nextButton,   m_lastButton, m_appendButton,
        m_deleteButton,   m_appendToFileButton, m_newSetButton, m_quitButton, m_insertButton};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i), tabOrder.at(i + 1));

    // The menu keys work in the text boxes too.
    QList<QKeySequence> menuKeys;
    for (QAction* item :
         {m_newSetItem, m_openItem, m_saveAsItem, m_appendToFileItem, m_quitItem, m_firstItem,
          m_previousItem, m_nextItem, m_lastItem, m_gotoItem, m_tableItem}) {
        menuKeys << item->shortcut();
    }

    // Write-through: whatever a box holds is the set's text at once.
    CardSet& cards = m_app.cards;
    connect(m_frontTitle, &QLineEdit::textChanged, this,
            [&cards](const QString& text) { cards.header().setFront(text); });
    connect(m_backTitle, &QLineEdit::textChanged, this,
            [&cards](const QString& text) { cards.header().setBack(text); });
    connect(m_frontText, &QLineEdit::textChanged, this,
            [this, &cards](const QString& text) { cards[m_currentCard].setFront(text); });
    connect(m_backText, &QLineEdit::textChanged, this,
            [this, &cards](const QString& text) { cards[m_currentCard].setBack(text); });

    for (TextBox* box : {m_frontTitle, m_backTitle, m_frontText, m_backText}) {
        box->setMenuKeys(menuKeys);
        connect(box, &TextBox::characterKeyPressed, this, [this]() { m_changesMade = true; });
        connect(box, &TextBox::enterPressed, this, [this, box]() { enterPressedIn(box); });
    }

    connect(m_firstButton, &QPushButton::clicked, this, &EditorWindow::firstCard);
    connect(m_previousButton, &QPushButton::clicked, this, &EditorWindow::previousCard);
    connect(m_gotoButton, &QPushButton::clicked, this, &EditorWindow::gotoCard);
    connect(m_nextButton, &QPushButton::clicked, this, &EditorWindow::nextCard);
    connect(m_lastButton, &QPushButton::clicked, this, &EditorWindow::lastCard);
    connect(m_appendButton, &QPushButton::clicked, this, &EditorWindow::appendCard);
    connect(m_deleteButton, &QPushButton::clicked, this, &EditorWindow::deleteCurrentCard);
    connect(m_appendToFileButton, &QPushButton::clicked, this,
            &EditorWindow::appendSetToFileFromButton);
    connect(m_newSetButton, &QPushButton::clicked, this, &EditorWindow::newSet);
    connect(m_quitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_insertButton, &QPushButton::clicked, this, &EditorWindow::insertCard);
}

void EditorWindow::showCard() {
    showCard({m_appendButton, m_frontText});
}

void EditorWindow::showCard(const QList<QWidget*>& focusIfDisabled) {
    const CardSet& cards = m_app.cards;
    const int count = cards.count();
    m_cardCountLabel->setText(tr("Total Cards in this Set: %1").arg(count));
    m_frontTextLabel->setText(tr("Card %1 Front Text:").arg(m_currentCard));
    m_backTextLabel->setText(tr("Card %1 Back Text:").arg(m_currentCard));
    nameAfterLabel(m_frontText, m_frontTextLabel);
    nameAfterLabel(m_backText, m_backTextLabel);
    applyFont();

    // Each fill goes through the write-through binding and stores the same text back.
    m_frontText->setText(cards[m_currentCard].trimmedFront());
    m_backText->setText(cards[m_currentCard].trimmedBack());
    m_frontTitle->setText(cards.header().trimmedFront());
    m_backTitle->setText(cards.header().trimmedBack());
    // A long text is read from its start, not from the end setText() leaves the cursor at.
    for (TextBox* box : {m_frontText, m_backText, m_frontTitle, m_backTitle})
        box->setCursorPosition(0);

    // Qt hands the focus of a button it disables to the next control in the tab order,
    // which may be "Del. Card" or "New Set": one more Enter there would lose cards.
    QWidget* const focused = focusWidget();
    setGroupEnabled({m_previousButton, m_firstButton}, {m_firstItem, m_previousItem},
                    m_currentCard != 1);
    setGroupEnabled({m_nextButton, m_lastButton}, {m_nextItem, m_lastItem}, m_currentCard != count);
    setGroupEnabled({m_appendButton, m_insertButton, m_appendToFileButton},
                    {m_appendItem, m_insertItem, m_appendToFileItem}, count != MaxCards);
    setGroupEnabled({m_deleteButton, m_gotoButton}, {m_deleteItem, m_gotoItem}, count != 1);
    if (focused && !focused->isEnabled())
        focusFirstEnabled(focusIfDisabled);
    // A step from a box or a button changes the card without moving the focus to it.
    announce(this, tr("Card %1 of %2").arg(m_currentCard).arg(count));
}

void EditorWindow::nameAfterCommand(QPushButton* button, const QString& command,
                                    const QAction* item) {
    button->setAccessibleName(command);
    button->setToolTip(tr("%1 (%2)", "command and its key")
                           .arg(command, item->shortcut().toString(QKeySequence::NativeText)));
}

void EditorWindow::nameAfterLabel(TextBox* box, const QLabel* label) {
    // Set only when it changes: each new name is told to the screen reader, which reads
    // it out when the box has the focus (a menu key can change the card from inside it).
    if (box->accessibleName() != label->text())
        box->setAccessibleName(label->text());
}

void EditorWindow::setGroupEnabled(const QList<QPushButton*>& buttons, const QList<QAction*>& items,
                                   bool enabled) {
    for (QPushButton* button : buttons)
        button->setEnabled(enabled);
    for (QAction* item : items)
        item->setEnabled(enabled);
}

void EditorWindow::applyFont() {
    const QString face = withoutTrailingSpaces(m_app.settings.cardFont);
    if (face.isEmpty()) {
        // The face the desktop really gives, not an alias such as "Sans Serif".
        m_fontLabel->setText(tr("Font:  %1").arg(QFontInfo(font()).family()));
        return;
    }
    m_fontLabel->setText(tr("Font:  %1").arg(face));
    for (TextBox* box : {m_frontText, m_backText, m_frontTitle, m_backTitle}) {
        QFont boxFont = box->font();
        boxFont.setFamily(face);
        box->setFont(boxFont);
    }
}

void EditorWindow::focusFirstEnabled(const QList<QWidget*>& candidates) {
    for (QWidget* widget : candidates) {
        if (widget->isEnabled()) {
            widget->setFocus();
            return;
        }
    }
}

void EditorWindow::firstCard() {
    m_currentCard = 1;
    // From "|<<" on, as "<" does at card 1.
    showCard({m_nextButton});
}

void EditorWindow::previousCard() {
    m_currentCard = m_currentCard - 1;
    showCard();
    focusFirstEnabled({m_previousButton, m_nextButton});
}

void EditorWindow::nextCard() {
    m_currentCard = m_currentCard + 1;
    showCard();
    focusFirstEnabled({m_nextButton, m_appendButton, m_previousButton});
}

void EditorWindow::lastCard() {
    m_currentCard = m_app.cards.count();
    // From ">>|" on, as ">" does at the last card.
    showCard({m_appendButton, m_previousButton});
}

void EditorWindow::gotoCard() {
    const int count = m_app.cards.count();
    const QString prompt = tr("Enter the card number you want to view.  "
                              "It must be a number between 1 and %1.")
                               .arg(count);
    const QString title = tr("Enter Card Number");
    for (;;) {
        const QString entry =
            m_app.platform.inputBox(this, prompt, title, QString::number(m_currentCard));
        if (entry.isEmpty())
            break;
        const std::optional<int> n = readCardNumber(entry);
        if (n && *n >= 1 && *n <= count) {
            m_currentCard = *n;
            break;
        }
    }
    showCard();
}

void EditorWindow::enterPressedIn(TextBox* box) {
    // The next box comes with its text selected, as Tab brings it, so that typing
    // replaces it.
    const auto moveTo = [](TextBox* next) {
        next->setFocus(Qt::TabFocusReason);
        next->selectAll();
    };
    if (box == m_frontTitle)
        moveTo(m_backTitle);
    else if (box == m_backTitle)
        moveTo(m_frontText);
    else if (box == m_frontText)
        moveTo(m_backText);
    else
        // With a full set there is no card to append: Enter goes on through the set.
        focusFirstEnabled({m_appendButton, m_nextButton, m_previousButton});
}

void EditorWindow::appendCard() {
    m_currentCard = appendBlankCard(m_app.cards);
    showCard();
    m_changesMade = true;
    m_frontText->setFocus();
}

void EditorWindow::insertCard() {
    insertBlankCard(m_app.cards, m_currentCard);
    showCard();
    m_changesMade = true;
    m_frontText->setFocus();
}

void EditorWindow::deleteCurrentCard() {
    const MessageAnswer answer =
        m_app.platform.messageBox(this, tr("Are you sure you wish to delete this card?"),
                                  tr("Delete Card"), MessageIcon::None, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes) {
        m_changesMade = true;
        m_currentCard = deleteCard(m_app.cards, m_currentCard);
    }
    showCard();
}

void EditorWindow::openTable() {
    auto* table = new TableWindow(m_app, m_currentCard, this);
    // The table edits the set in memory: its changes count as the editor's own, and the
    // editor goes on from the card the table was on.
    connect(table, &TableWindow::setChanged, this, [this] { m_changesMade = true; });
    connect(table, &TableWindow::closedOnCard, this, [this](int card) {
        m_currentCard = std::clamp(card, 1, m_app.cards.count());
        showCard();
        activateWindow();
    });
    table->show();
    table->activateWindow();
}

void EditorWindow::newSet() {
    // The button and the menu item alike: unsaved cards go only after the user said No.
    if (m_changesMade && askSaveChanges() != PromptOutcome::GoOn)
        return;
    newCardSet(m_app.cards);
    m_app.origin = {};
    m_currentCard = 1;
    showCard();
    m_changesMade = false;
}

EditorWindow::PromptOutcome EditorWindow::askSaveChanges() {
    const MessageAnswer answer =
        m_app.platform.messageBox(this, tr("You have made changes.\nDo you wish to save them?"),
                                  tr("Changes Made"), MessageIcon::None, MessageButtons::YesNo);
    switch (answer) {
    case MessageAnswer::Yes:
        return saveSetAs() ? PromptOutcome::GoOn : PromptOutcome::SaveFailed;
    case MessageAnswer::No:
        return PromptOutcome::GoOn;
    default:
        return PromptOutcome::Cancelled; // Escape or the close box: not a No
    }
}

void EditorWindow::openSet() {
    // Loading would replace the set that could not be saved.
    if (m_changesMade && askSaveChanges() != PromptOutcome::GoOn)
        return;
    showLoadedSet(chooseCardSetFile(m_fileDialog, this, CardSetFileUse::Load, tr("Load Set")));
}

void EditorWindow::openDroppedSet(const QString& path) {
    if (m_changesMade && askSaveChanges() != PromptOutcome::GoOn)
        return;
    m_fileDialog.fileName = path; // the next file dialog starts with it, as after Open Set
    showLoadedSet(path);
}

void EditorWindow::showLoadedSet(const QString& path) {
    if (!path.isEmpty())
        loadCardSet(m_app.platform, this, m_app.cards, path, &m_app.origin);
    m_changesMade = false;
    m_currentCard = 1;
    showCard();
}

bool EditorWindow::saveSetAs() {
    QString path =
        chooseCardSetFile(m_fileDialog, this, CardSetFileUse::Save, tr("Save Set As..."));
    // No to replacing a file is a cancelled dialog.
    if (!path.isEmpty() && !mayReplace(m_app.platform, this, m_app.origin, path))
        path.clear();
    if (!path.isEmpty() && !saveCardSet(m_app.platform, this, m_app.cards, path, &m_app.origin))
        return false; // not saved: the changes still count
    m_changesMade = false;
    return true;
}

void EditorWindow::appendSetToFile() {
    // The question only offers to save the set first: whatever the answer but Cancel, and
    // even when that save fails, the cards in memory are what is appended.
    if (m_changesMade && askSaveChanges() == PromptOutcome::Cancelled)
        return;
    const QString path = chooseCardSetFile(m_fileDialog, this, CardSetFileUse::AppendTo,
                                           tr("Append To Which File?"));
    const bool failed =
        !path.isEmpty() && !appendCardsToFile(m_app.platform, this, m_app.cards, path);
    // After an append, and after Cancel, the set counts as changed, as it always has in
    // this editor: the command saved no set of its own, so the next Open Set or leaving
    // asks about it again. A failed append did nothing, and leaves the flag as it was.
    if (!failed)
        m_changesMade = true;
    m_currentCard = 1;
    showCard();
}

void EditorWindow::appendSetToFileFromButton() {
    const bool hadFocus = m_appendToFileButton->hasFocus();
    m_appendToFileButton->setEnabled(false);
    appendSetToFile();
    m_appendToFileButton->setEnabled(m_app.cards.count() != MaxCards);
    if (hadFocus && m_appendToFileButton->isEnabled())
        m_appendToFileButton->setFocus();
}

void EditorWindow::chooseFont() {
    chooseCardFont(m_app, this);
    applyFont();
}

bool EditorWindow::settleChanges() {
    if (!m_changesMade)
        return true;
    PromptOutcome outcome = PromptOutcome::SaveFailed;
    while (outcome == PromptOutcome::SaveFailed)
        outcome = askSaveChanges();
    return outcome == PromptOutcome::GoOn;
}

bool EditorWindow::settleForSessionEnd(bool mayAsk) {
    // Without a question nothing is written: the desktop may end the program any moment.
    return !mayAsk || settleChanges();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // The prompt may save, then the start window returns. The edit would be lost with
    // the window after a failed save, so the prompt comes again until the set is saved
    // or the user lets it go; Escape on it keeps the editor open with its cards.
    if (!m_left) {
        if (!settleChanges()) {
            event->ignore();
            return;
        }
        m_left = true;
        if (m_startWindow)
            m_startWindow->show();
    }
    event->accept();
}
