#include "editor/frmedit.h"

#include "core/cardset.h"
#include "core/settings.h"
#include "editor/cardnumber.h"
#include "editor/cardshape.h"
#include "editor/textbox.h"
#include "platform/platform.h"
#include "shell/appcontext.h"
#include "shell/cardsetcommands.h"
#include "shell/fontchoice.h"
#include "shell/help.h"
#include "shell/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

frmEdit::frmEdit(AppContext& app, QWidget* startWindow)
    : m_app(app)
    , m_startWindow(startWindow)
    , CMDialog1(app.platform) {
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Edit Card Set"));
    setWindowIcon(programIcon());

    buildMenus();
    buildControls();
    setBackground(QColor(192, 192, 192));
    placeForm(900, 1860, 6420, 4392, false);

    CurCard = 1;
    ShowCard();
}

void frmEdit::open() {
    show();
    // The editor takes the keyboard at once, as the start window gives way to it.
    activateWindow();
    ChangesMade = 0;
    focusFirstEnabled({cmdNext, cmdAdd});
}

QAction* frmEdit::addMenuItem(QMenu* menu, const char* name, const QString& caption,
                              const QKeySequence& key) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        action->setShortcut(key);
    return action;
}

void frmEdit::buildMenus() {
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    mnuNewSet = addMenuItem(mnuFile, "mnuNewSet", QStringLiteral("&New Set"),
                            QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuLoad = addMenuItem(mnuFile, "mnuLoad", QStringLiteral("&Open Set"),
                          QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuSave = addMenuItem(mnuFile, "mnuSave", QStringLiteral("Save Set &As..."),
                          QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuBar1"));
    mnuAppend = addMenuItem(mnuFile, "mnuAppend", QStringLiteral("App&end to File"),
                            QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuBar2"));
    mnuQuit = addMenuItem(mnuFile, "mnuQuit", QStringLiteral("&Quit"),
                          QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuFont = menuBar()->addAction(QStringLiteral("&Set Font"));
    mnuFont->setObjectName(QStringLiteral("mnuFont"));

    QMenu* mnuCard = menuBar()->addMenu(QStringLiteral("&Card"));
    mnuCard->setObjectName(QStringLiteral("mnuCard"));
    mnuCard->menuAction()->setObjectName(QStringLiteral("mnuCard"));
    mnuFirst =
        addMenuItem(mnuCard, "mnuFirst", QStringLiteral("&First Card"), QKeySequence(Qt::Key_F1));
    mnuPrevious =
        addMenuItem(mnuCard, "mnuPrevious", QStringLiteral("&Previous"), QKeySequence(Qt::Key_F2));
    mnuNext = addMenuItem(mnuCard, "mnuNext", QStringLiteral("Ne&xt"), QKeySequence(Qt::Key_F3));
    mnuLast =
        addMenuItem(mnuCard, "mnuLast", QStringLiteral("Las&t Card"), QKeySequence(Qt::Key_F4));
    mnuGoto = addMenuItem(mnuCard, "mnuGoto", QStringLiteral("&Goto"),
                          QKeySequence(Qt::CTRL | Qt::Key_G));
    mnuCard->addSeparator()->setObjectName(QStringLiteral("mnuBreak3"));
    mnuInsert = addMenuItem(mnuCard, "mnuInsert", QStringLiteral("Insert Card"));
    mnuAdd = addMenuItem(mnuCard, "mnuAdd", QStringLiteral("Add Card"));
    mnuDelete = addMenuItem(mnuCard, "mnuDelete", QStringLiteral("Delete Card"));

    AddHelpMenu(menuBar(), m_app.platform, this);

    connect(mnuNewSet, &QAction::triggered, this, &frmEdit::NewSetWithoutPrompt);
    connect(mnuLoad, &QAction::triggered, this, &frmEdit::OpenSet);
    connect(mnuSave, &QAction::triggered, this, &frmEdit::SaveSetAs);
    connect(mnuAppend, &QAction::triggered, this, &frmEdit::AppendSetToFile);
    connect(mnuQuit, &QAction::triggered, this, &QWidget::close);
    connect(mnuFont, &QAction::triggered, this, &frmEdit::SetFont);
    connect(mnuFirst, &QAction::triggered, this, &frmEdit::FirstCard);
    connect(mnuPrevious, &QAction::triggered, this, &frmEdit::PreviousCard);
    connect(mnuNext, &QAction::triggered, this, &frmEdit::NextCard);
    connect(mnuLast, &QAction::triggered, this, &frmEdit::LastCard);
    connect(mnuGoto, &QAction::triggered, this, &frmEdit::GotoCard);
    connect(mnuInsert, &QAction::triggered, this, &frmEdit::InsertCard);
    connect(mnuAdd, &QAction::triggered, this, &frmEdit::AppendCard);
    connect(mnuDelete, &QAction::triggered, this, &frmEdit::DeleteCurrentCard);
}

TextBox* frmEdit::addTextBox(const char* name, int left, int top, int width, int height,
                             int limit) {
    auto* box = new TextBox(limit, client());
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(Twips::rect(left, top, width, height));
    return box;
}

void frmEdit::buildControls() {
    lblFont = addLabel("lblFont", QString(), 120, 120, 3252, 252);
    lblTotCards = addLabel("lblTotCards", QString(), 120, 480, 3252, 252);
    Label3 = addLabel("Label3", QStringLiteral("Card Fronts are in:"), 120, 840, 1572, 252);
    Label4 = addLabel("Label4", QStringLiteral("Card Backs are in:"), 120, 1200, 1572, 252);
    Label1 = addLabel("Label1", QString(), 120, 1800, 1692, 252);
    Label2 = addLabel("Label2", QString(), 120, 2280, 1692, 252);

    Text3 = addTextBox("Text3", 1800, 840, 1572, 288, 24);
    Text4 = addTextBox("Text4", 1800, 1200, 1572, 288, 24);
    Text1 = addTextBox("Text1", 1800, 1800, 4452, 288, CardTextLength);
    Text2 = addTextBox("Text2", 1800, 2280, 4452, 288, CardTextLength);

    cmdBeginning = addButton("cmdBeginning", QStringLiteral("|<<"), 2280, 2640, 492, 372);
    cmdPrev = addButton("cmdPrev", QStringLiteral("<"), 2880, 2640, 372, 372);
    cmdGoto = addButton("cmdGoto", QStringLiteral("Goto #"), 3360, 2640, 732, 372);
    cmdNext = addButton("cmdNext", QStringLiteral(">"), 4200, 2640, 372, 372);
    cmdEnd = addButton("cmdEnd", QStringLiteral(">>|"), 4680, 2640, 492, 372);
    cmdAdd = addButton("cmdAdd", QStringLiteral("Append Blank Card"), 1320, 3120, 1932, 372);
    cmdDelete = addButton("cmdDelete", QStringLiteral("Del. Card"), 5040, 3120, 1092, 372);
    cmdAppend = addButton("cmdAppend", QStringLiteral("Append Set to File"), 2880, 3600, 1692, 372);
    cmdNewSet = addButton("cmdNewSet", QStringLiteral("New Set"), 1320, 3600, 1092, 372);
    cmdQuit = addButton("cmdQuit", QStringLiteral("Quit"), 5040, 3600, 1092, 372);
    cmdInsert = addButton("cmdInsert", QStringLiteral("Ins. Blank Card"), 3360, 3120, 1572, 372);

    const QList<QWidget*> tabOrder = {Text3,     Text4,     Text1,     Text2,   cmdBeginning,
                                      cmdPrev,   cmdGoto,   cmdNext,   cmdEnd,  cmdAdd,
                                      cmdDelete, cmdAppend, cmdNewSet, cmdQuit, cmdInsert};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i), tabOrder.at(i + 1));

    // The menu keys work in the text boxes too.
    QList<QKeySequence> menuKeys;
    for (QAction* item : {mnuNewSet, mnuLoad, mnuSave, mnuAppend, mnuQuit, mnuFirst, mnuPrevious,
                          mnuNext, mnuLast, mnuGoto}) {
        menuKeys << item->shortcut();
    }

    // Write-through: whatever a box holds is the set's text at once.
    CardSet& cards = m_app.cards;
    connect(Text3, &QLineEdit::textChanged, this,
            [&cards](const QString& text) { cards.header().setFront(text); });
    connect(Text4, &QLineEdit::textChanged, this,
            [&cards](const QString& text) { cards.header().setBack(text); });
    connect(Text1, &QLineEdit::textChanged, this,
            [this, &cards](const QString& text) { cards[CurCard].setFront(text); });
    connect(Text2, &QLineEdit::textChanged, this,
            [this, &cards](const QString& text) { cards[CurCard].setBack(text); });

    for (TextBox* box : {Text3, Text4, Text1, Text2}) {
        box->setMenuKeys(menuKeys);
        connect(box, &TextBox::characterKeyPressed, this, [this]() { ChangesMade = 1; });
        connect(box, &TextBox::enterPressed, this, [this, box]() { enterPressedIn(box); });
    }

    connect(cmdBeginning, &QPushButton::clicked, this, &frmEdit::FirstCard);
    connect(cmdPrev, &QPushButton::clicked, this, &frmEdit::PreviousCard);
    connect(cmdGoto, &QPushButton::clicked, this, &frmEdit::GotoCard);
    connect(cmdNext, &QPushButton::clicked, this, &frmEdit::NextCard);
    connect(cmdEnd, &QPushButton::clicked, this, &frmEdit::LastCard);
    connect(cmdAdd, &QPushButton::clicked, this, &frmEdit::AppendCard);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEdit::DeleteCurrentCard);
    connect(cmdAppend, &QPushButton::clicked, this, &frmEdit::AppendSetToFileFromButton);
    connect(cmdNewSet, &QPushButton::clicked, this, &frmEdit::NewSetWithPrompt);
    connect(cmdQuit, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdInsert, &QPushButton::clicked, this, &frmEdit::InsertCard);
}

void frmEdit::ShowCard() {
    ShowCard({cmdAdd, Text1});
}

void frmEdit::ShowCard(const QList<QWidget*>& focusIfDisabled) {
    const CardSet& cards = m_app.cards;
    const int count = cards.count();
    lblTotCards->setText(QStringLiteral("Total Cards in this Set: %1").arg(count));
    Label1->setText(QStringLiteral("Card %1 Front Text:").arg(CurCard));
    Label2->setText(QStringLiteral("Card %1 Back Text:").arg(CurCard));
    ApplyFont();

    // Each fill goes through the write-through binding and stores the same text back.
    Text1->setText(cards[CurCard].front());
    Text2->setText(cards[CurCard].back());
    Text3->setText(cards.header().front());
    Text4->setText(cards.header().back());

    // Qt hands the focus of a button it disables to the next control in the tab order,
    // which may be "Del. Card" or "New Set": one more Enter there would lose cards.
    QWidget* const focused = focusWidget();
    setGroupEnabled({cmdPrev, cmdBeginning}, {mnuFirst, mnuPrevious}, CurCard != 1);
    setGroupEnabled({cmdNext, cmdEnd}, {mnuNext, mnuLast}, CurCard != count);
    setGroupEnabled({cmdAdd, cmdInsert, cmdAppend}, {mnuAdd, mnuInsert, mnuAppend},
                    count != MaxCards);
    setGroupEnabled({cmdDelete, cmdGoto}, {mnuDelete, mnuGoto}, count != 1);
    if (focused && !focused->isEnabled())
        focusFirstEnabled(focusIfDisabled);
}

void frmEdit::setGroupEnabled(const QList<QPushButton*>& buttons, const QList<QAction*>& items,
                              bool enabled) {
    for (QPushButton* button : buttons)
        button->setEnabled(enabled);
    for (QAction* item : items)
        item->setEnabled(enabled);
}

void frmEdit::ApplyFont() {
    const QString face = TrimTrailingSpaces(m_app.settings.CardFont);
    if (face.isEmpty()) {
        // The face the desktop really gives, not an alias such as "Sans Serif".
        lblFont->setText(QStringLiteral("Font:  ") + QFontInfo(font()).family());
        return;
    }
    lblFont->setText(QStringLiteral("Font:  ") + face);
    for (TextBox* box : {Text1, Text2, Text3, Text4}) {
        QFont boxFont = box->font();
        boxFont.setFamily(face);
        box->setFont(boxFont);
    }
}

void frmEdit::focusFirstEnabled(const QList<QWidget*>& candidates) {
    for (QWidget* widget : candidates) {
        if (widget->isEnabled()) {
            widget->setFocus();
            return;
        }
    }
}

void frmEdit::FirstCard() {
    CurCard = 1;
    // From "|<<" on, as "<" does at card 1.
    ShowCard({cmdNext});
}

void frmEdit::PreviousCard() {
    CurCard = CurCard - 1;
    ShowCard();
    focusFirstEnabled({cmdPrev, cmdNext});
}

void frmEdit::NextCard() {
    CurCard = CurCard + 1;
    ShowCard();
    focusFirstEnabled({cmdNext, cmdAdd, cmdPrev});
}

void frmEdit::LastCard() {
    CurCard = m_app.cards.count();
    // From ">>|" on, as ">" does at the last card.
    ShowCard({cmdAdd, cmdPrev});
}

void frmEdit::GotoCard() {
    const int count = m_app.cards.count();
    const QString prompt = QStringLiteral("Enter the card number you want to view.  "
                                          "It must be a number between 1 and %1.")
                               .arg(count);
    const QString title = QStringLiteral("Enter Card Number");
    for (;;) {
        const QString entry =
            m_app.platform.inputBox(this, prompt, title, QString::number(CurCard));
        if (entry.isEmpty())
            break;
        const std::optional<int> n = ReadCardNumber(entry);
        if (n && *n >= 1 && *n <= count) {
            CurCard = *n;
            break;
        }
    }
    ShowCard();
}

void frmEdit::enterPressedIn(TextBox* box) {
    if (box == Text3)
        Text4->setFocus();
    else if (box == Text4)
        Text1->setFocus();
    else if (box == Text1)
        Text2->setFocus();
    else
        // With a full set there is no card to append: Enter goes on through the set.
        focusFirstEnabled({cmdAdd, cmdNext, cmdPrev});
}

void frmEdit::AppendCard() {
    CurCard = AppendBlankCard(m_app.cards);
    ShowCard();
    ChangesMade = 1;
    Text1->setFocus();
}

void frmEdit::InsertCard() {
    InsertBlankCard(m_app.cards, CurCard);
    ShowCard();
    ChangesMade = 1;
    Text1->setFocus();
}

void frmEdit::DeleteCurrentCard() {
    const MessageAnswer answer = m_app.platform.messageBox(
        this, QStringLiteral("Are you sure you wish to delete this card?"),
        QStringLiteral("Delete Card"), MessageIcon::None, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes) {
        ChangesMade = 1;
        CurCard = DeleteCard(m_app.cards, CurCard);
    }
    ShowCard();
}

void frmEdit::NewSetWithPrompt() {
    // The user wanted the set kept; after a failed save it must not be thrown away.
    if (ChangesMade != 0 && !AskSaveChanges())
        return;
    NewCardSet(m_app.cards);
    CurCard = 1;
    ShowCard();
    ChangesMade = 0;
}

void frmEdit::NewSetWithoutPrompt() {
    NewCardSet(m_app.cards);
    CurCard = 1;
    ShowCard();
}

bool frmEdit::AskSaveChanges() {
    const MessageAnswer answer = m_app.platform.messageBox(
        this, QStringLiteral("You have made changes.\nDo you wish to save them?"),
        QStringLiteral("Changes Made"), MessageIcon::None, MessageButtons::YesNo);
    return answer != MessageAnswer::Yes || SaveSetAs();
}

void frmEdit::OpenSet() {
    // Loading would replace the set that could not be saved.
    if (ChangesMade == 1 && !AskSaveChanges())
        return;
    CMDialog1.DialogTitle = QStringLiteral("Load Set");
    CMDialog1.DefaultExt = QStringLiteral("crd");
    CMDialog1.Filter = CommonDialog::cardSetFilter();
    CMDialog1.Flags = CommonDialog::FileMustExist;
    if (CMDialog1.ShowOpen(this))
        LoadCardSet(m_app.platform, this, m_app.cards, CMDialog1.Filename);
    ChangesMade = 0;
    CurCard = 1;
    ShowCard();
}

bool frmEdit::SaveSetAs() {
    CMDialog1.DialogTitle = QStringLiteral("Save Set As...");
    CMDialog1.DefaultExt = QStringLiteral("crd");
    CMDialog1.Filter = CommonDialog::cardSetFilter();
    // A new file must be possible to save to, whatever an open dialog asked before.
    CMDialog1.Flags &= ~CommonDialog::FileMustExist;
    if (CMDialog1.ShowSave(this) &&
        !SaveCardSet(m_app.platform, this, m_app.cards, CMDialog1.Filename))
        return false; // not saved: the changes still count
    ChangesMade = 0;
    return true;
}

void frmEdit::AppendSetToFile() {
    if (ChangesMade == 1)
        AskSaveChanges();
    CMDialog1.DialogTitle = QStringLiteral("Append To Which File?");
    CMDialog1.DefaultExt = QStringLiteral("crd");
    CMDialog1.Filter = CommonDialog::cardSetFilter();
    CMDialog1.Flags = CommonDialog::FileMustExist;
    const bool failed = CMDialog1.ShowOpen(this) &&
                        !AppendCardsToFile(m_app.platform, this, m_app.cards, CMDialog1.Filename);
    if (!failed)
        ChangesMade = 1;
    CurCard = 1;
    ShowCard();
}

void frmEdit::AppendSetToFileFromButton() {
    const bool hadFocus = cmdAppend->hasFocus();
    cmdAppend->setEnabled(false);
    AppendSetToFile();
    cmdAppend->setEnabled(m_app.cards.count() != MaxCards);
    if (hadFocus && cmdAppend->isEnabled())
        cmdAppend->setFocus();
}

void frmEdit::SetFont() {
    ChooseCardFont(m_app, this);
    ApplyFont();
}

void frmEdit::closeEvent(QCloseEvent* event) {
    // Leaving cannot be cancelled: the prompt may save, then the start window returns.
    // The edit would be lost with the window after a failed save, so the prompt comes
    // again until the set is saved or the user lets it go.
    if (!m_left) {
        m_left = true;
        if (ChangesMade == 1) {
            bool settled = false;
            while (!settled)
                settled = AskSaveChanges();
        }
        if (m_startWindow)
            m_startWindow->show();
    }
    event->accept();
}
