// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/viewerwindow.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "platform/platform.h"
#include "shell/announcer.h"
#include "shell/appcontext.h"
#include "shell/cardsetcommands.h"
#include "shell/filedrops.h"
#include "shell/help.h"
#include "shell/programicon.h"
#include "shell/textcolours.h"
#include "speech/speechmenu.h"
#include "viewer/carddisplay.h"
#include "viewer/viewercontrols.h"
#include "viewer/viewertexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The card display's font until a card font has been chosen.
QFont displayFont() {
    // Only a starting point: refreshLabels later swaps the family for the chosen one and leaves
    // the 13.8 points and the bold as set here.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.8);
    font.setBold(true);
    return font;
}

const QColor CardGrey(224, 224, 224);

} // namespace

// Builds the window without showing it or starting a pass; the labels stay empty until open()
// fills them.
ViewerWindow::ViewerWindow(AppContext& app, QWidget* startWindow, std::function<void()> openOptions)
    : m_app(app)
    , m_startWindow(startWindow)
    , m_openOptions(std::move(openOptions))
    , m_order(app.cards, app.settings, app.platform.random())
    , m_fileDialog(app.platform) {
    setObjectName(QString::fromLatin1(ViewerControls::Window));
    setWindowTitle(tr("Mnemo Cards"));
    setWindowIcon(programIcon());

    buildMenus();
    buildControls();
    // Comes after buildControls, since the m_cardDisplay pointer is passed by value and is null
    // before that, and ahead of any displayCard, which calls m_speech unchecked. The callback
    // reads the order's state each time it runs, so it gives the face then on show, or an empty
    // list when there is no card.
    m_speech = new SpeechMenu(m_app, this, m_cardDisplay, [this]() {
        QList<SpeechMenu::ShownFace> shown;
        if (m_order.hasCard()) {
            const ViewState& state = m_order.state();
            shown << SpeechMenu::ShownFace{state.face,
                                           m_app.cards[state.card].trimmedText(state.face)};
        }
        return shown;
    });
    setBackground(GreyBackground);
    placeWindow(912, 1836, 5772, 4200, true);
    new FileDrops(this, [this](const QString& path) { loadDroppedSet(path); });
}

void ViewerWindow::buildMenus() {
    m_loadItem = menuBar()->addAction(tr("&Load Set"));
    m_loadItem->setObjectName(QString::fromLatin1(ViewerControls::LoadSetItem));
    connect(m_loadItem, &QAction::triggered, this, &ViewerWindow::loadSet);

    m_optionsItem = menuBar()->addAction(tr("&Options"));
    m_optionsItem->setObjectName(QString::fromLatin1(ViewerControls::OptionsItem));
    connect(m_optionsItem, &QAction::triggered, this, &ViewerWindow::showOptions);

    addHelpMenu(menuBar(), m_app.platform, this);
}

void ViewerWindow::buildControls() {
    // The numbers are left, top, width and height. The texts start empty because they depend on
    // the set, the settings and the current card; refreshLabels and displayCard fill them.
    m_cardOrderLabel = addLabel(ViewerControls::CardOrderLabel, QString(), 2040, 0, 3132, 252);
    m_cardCountLabel = addLabel(ViewerControls::CardCountLabel, QString(), 600, 240, 3012, 252);
    m_faceOrderLabel = addLabel(ViewerControls::FaceOrderLabel, QString(), 2040, 480, 3132, 252);
    m_cardNumberLabel = addLabel(ViewerControls::CardNumberLabel, QString(), 600, 840, 3012, 252);
    m_faceLabel = addLabel(ViewerControls::FaceLabel, QString(), 3600, 840, 1572, 252);
    m_faceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_cardDisplay = place(new CardDisplay(client()), ViewerControls::Card, 600, 1200, 4584, 2412);
    m_cardDisplay->setAutoFillBackground(true);
    m_cardDisplay->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_cardDisplay->setLineWidth(1);
    m_cardDisplay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_cardDisplay->setFont(displayFont());

    // The numbers work as for the labels: "Prev." starts at 600 and is 492 wide, so it ends at
    // 1092, a gap of 108 before "Next Card" at 1200. A wider caption has to fit within such gaps.
    m_previousButton = addButton(ViewerControls::PreviousCard, tr("Prev."), 600, 3720, 492, 372);
    m_nextButton = addButton(ViewerControls::NextCard, tr("Next Card"), 1200, 3720, 972, 372);
    m_flipButton = addButton(ViewerControls::FlipCard, tr("Flip Card"), 2280, 3720, 972, 372);
    m_startOverButton =
        addButton(ViewerControls::StartOver, tr("Start Over"), 3480, 3720, 972, 372);
    m_quitButton = addButton(ViewerControls::Quit, tr("Quit"), 4560, 3720, 612, 372);
    // Tab follows the drill, not the layout: Flip, Next, Start Over, Quit, and Prev. last although
    // it stands leftmost. Each call builds on the one before, so their order matters.
    setTabOrder(m_flipButton, m_nextButton);
    setTabOrder(m_nextButton, m_startOverButton);
    setTabOrder(m_startOverButton, m_quitButton);
    setTabOrder(m_quitButton, m_previousButton);

    connect(m_nextButton, &QPushButton::clicked, this, &ViewerWindow::nextClicked);
    connect(m_previousButton, &QPushButton::clicked, this, &ViewerWindow::previousClicked);
    connect(m_flipButton, &QPushButton::clicked, this, &ViewerWindow::flipClicked);
    connect(m_startOverButton, &QPushButton::clicked, this, &ViewerWindow::startOver);
    connect(m_quitButton, &QPushButton::clicked, this, &ViewerWindow::close);
}

void ViewerWindow::open() {
    // Done ahead of show() so that the window doesn't appear with blank labels.
    refreshLabels();
    show();
    raise();
    activateWindow();
    // The pass starts twice, as it always has in this window: once as the window is
    // made and once more as it becomes the active window. The user sees the second; in
    // a random order the first has drawn a card too, so the first card shown is the
    // card of the second draw (the viewer tests script the draws for both).
    startOver();
    m_flipButton->setFocus();
    startOver();
}

void ViewerWindow::showAgain() {
    show();
    raise();
    activateWindow();
    // One pass is enough to pick up changed options, as startOver also refreshes the order labels
    // and the card font.
    startOver();
}

// Every new pass goes through here. The order restarts first because displayCard draws whatever
// state it then holds.
void ViewerWindow::startOver() {
    m_order.startOver();
    displayCard();
    refreshLabels();
    m_flipButton->setFocus();
}

// Brings the whole window in line with the order's state, so it must follow every change to
// m_order.
void ViewerWindow::displayCard() {
    const ViewState& state = m_order.state();
    // The card's grey, or the desktop's background of text areas, each with its own text
    // colour.
    const QPalette palette = m_cardDisplay->palette();
    m_cardDisplay->setPalette(state.background == BackgroundColour::WindowBackground
                                  ? onDesktopTextArea(palette)
                                  : onFixedBackground(palette, CardGrey));
    // Runs before the branch for an empty set, so the buttons are updated there too.
    showStepping();

    if (!m_order.hasCard()) {
        // A set without cards: an empty display, and nothing to step to.
        m_cardDisplay->clearCardText();
        m_cardNumberLabel->clear();
        m_faceLabel->clear();
        announce(m_cardDisplay, tr("The set has no cards"));
        m_speech->cardShown();
        // Nothing below may run without a card, since it looks one up by state.card.
        return;
    }
    // The same index finds the card and is shown as its number: with state.card at 7, cards[7] is
    // read and the label says "Card Number: 7". The header is read like a card, its text for a
    // face being that face's title.
    const QString text = m_app.cards[state.card].trimmedText(state.face);
    const QString title = m_app.cards.header().trimmedText(state.face);
    m_cardDisplay->showCardText(text);
    m_cardNumberLabel->setText(tr("Card Number: %1").arg(state.card));
    m_faceLabel->setText(tr("%1 face").arg(title));
    // Whichever button has the focus, the user hears the card.
    announce(m_cardDisplay, spokenCardText(title, text));
    m_speech->cardShown();
}

// Disabling a button that has the focus makes Qt move the focus elsewhere, so the click handlers
// set it themselves after displayCard.
void ViewerWindow::showStepping() {
    m_nextButton->setEnabled(m_order.state().nextAvailable);
    m_previousButton->setEnabled(m_order.state().previousAvailable);
}

void ViewerWindow::refreshLabels() {
    const Settings& settings = m_app.settings;
    m_cardCountLabel->setText(tr("Total Cards: %1").arg(m_app.cards.count()));
    m_cardOrderLabel->setText(cardOrderLabelText(settings.cardOrder));
    // Any value other than BackFirst reads as front first.
    m_faceOrderLabel->setText(
        faceOrderText(m_app.cards, settings.faceOrder != FaceOrder::BackFirst));
    // An empty name leaves the display's font alone; otherwise the family alone changes.
    if (!settings.cardFont.isEmpty()) {
        QFont font = m_cardDisplay->font();
        font.setFamily(settings.cardFont);
        m_cardDisplay->setFont(font);
    }
}

// Needs no check for a next card: a disabled button sends no click, and showStepping disables it
// when the state has none.
void ViewerWindow::nextClicked() {
    m_order.nextCard();
    displayCard();
    m_flipButton->setFocus();
}

void ViewerWindow::previousClicked() {
    m_order.previousCard();
    displayCard();
    m_flipButton->setFocus();
}

void ViewerWindow::flipClicked() {
    m_order.flipCard();
    displayCard();
    // Reads the state displayCard has just set. Flip hands the focus to Next and Next hands it
    // back, so pressing Space repeatedly walks through the set. With no next card, Next is
    // disabled and can't take the focus, so Start Over gets it.
    if (m_nextButton->isEnabled())
        m_nextButton->setFocus();
    else
        m_startOverButton->setFocus();
}

void ViewerWindow::loadSet() {
    loadSetFrom(chooseCardSetFile(m_fileDialog, this, CardSetFileUse::Load));
}

void ViewerWindow::loadDroppedSet(const QString& path) {
    m_fileDialog.fileName = path; // the next file dialog starts with it, as after Load Set
    loadSetFrom(path);
}

void ViewerWindow::loadSetFrom(const QString& path) {
    if (!path.isEmpty())
        loadCardSet(m_app.platform, this, m_app.cards, path, &m_app.origin);
    // Runs with an empty path as well, and whatever came of the load. After a load the old
    // position may not exist: card 40 means nothing in a set of 10.
    startOver();
}

void ViewerWindow::showOptions() {
    // Without the dialog there is nothing to come back from: stay on screen.
    if (!m_openOptions)
        return;
    // The dialog opens first, so the screen isn't left empty in between. hide() doesn't pass
    // through closeEvent, so the start window isn't brought back here.
    m_openOptions();
    hide();
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
    // Reached from the Quit button as well as the close box. The QPointer turns null if the start
    // window has been destroyed, and the viewer then just closes.
    if (m_startWindow) {
        m_startWindow->show();
        m_startWindow->raise();
        m_startWindow->activateWindow();
    }
    event->accept();
}
