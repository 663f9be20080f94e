#include "viewer/frmshow.h"

#include "core/cardset.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "shell/appcontext.h"
#include "shell/cardsetcommands.h"
#include "shell/help.h"
#include "shell/twips.h"
#include "viewer/carddisplay.h"
#include "viewer/viewertexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The card display's font until a card font has been chosen.
QFont displayFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.8);
    font.setBold(true);
    return font;
}

// The card display's colour for a background of the drill: light grey, or the desktop's
// background of text areas.
QColor backgroundColour(BackgroundColour background) {
    if (background == BackgroundColour::WindowBackground)
        return QApplication::palette().color(QPalette::Base);
    return QColor(224, 224, 224);
}

} // namespace

frmShow::frmShow(AppContext& app, QWidget* startWindow, std::function<void()> openOptions)
    : m_app(app)
    , m_startWindow(startWindow)
    , m_openOptions(std::move(openOptions))
    , m_engine(app.cards, app.settings, app.platform.random())
    , CMDialog1(app.platform) {
    setObjectName(QStringLiteral("frmShow"));
    setWindowTitle(QStringLiteral("Mnemo Cards"));
    setWindowIcon(programIcon());

    buildMenus();
    buildControls();
    setBackground(QColor(192, 192, 192));
    placeForm(912, 1836, 5772, 4200, true);
}

void frmShow::buildMenus() {
    mnuLoad = menuBar()->addAction(QStringLiteral("&Load Set"));
    mnuLoad->setObjectName(QStringLiteral("mnuLoad"));
    connect(mnuLoad, &QAction::triggered, this, &frmShow::LoadSetCommand);

    mnuOpt = menuBar()->addAction(QStringLiteral("&Options"));
    mnuOpt->setObjectName(QStringLiteral("mnuOpt"));
    connect(mnuOpt, &QAction::triggered, this, &frmShow::OptionsCommand);

    AddHelpMenu(menuBar(), m_app.platform, this);
}

void frmShow::buildControls() {
    lblOrder = addLabel("lblOrder", QString(), 2040, 0, 3132, 252);
    lblTotCards = addLabel("lblTotCards", QString(), 600, 240, 3012, 252);
    lblFront = addLabel("lblFront", QString(), 2040, 480, 3132, 252);
    lblCard = addLabel("lblCard", QString(), 600, 840, 3012, 252);
    lblFace = addLabel("lblFace", QString(), 3600, 840, 1572, 252);
    lblFace->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label1 = new CardDisplay(client());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(600, 1200, 4584, 2412));
    Label1->setAutoFillBackground(true);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setLineWidth(1);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(displayFont());

    cmdPrev = addButton("cmdPrev", QStringLiteral("Prev."), 600, 3720, 492, 372);
    cmdNext = addButton("cmdNext", QStringLiteral("Next Card"), 1200, 3720, 972, 372);
    cmdFlip = addButton("cmdFlip", QStringLiteral("Flip Card"), 2280, 3720, 972, 372);
    cmdStart = addButton("cmdStart", QStringLiteral("Start Over"), 3480, 3720, 972, 372);
    cmdQuit = addButton("cmdQuit", QStringLiteral("Quit"), 4560, 3720, 612, 372);
    setTabOrder(cmdFlip, cmdNext);
    setTabOrder(cmdNext, cmdStart);
    setTabOrder(cmdStart, cmdQuit);
    setTabOrder(cmdQuit, cmdPrev);

    connect(cmdNext, &QPushButton::clicked, this, &frmShow::nextClicked);
    connect(cmdPrev, &QPushButton::clicked, this, &frmShow::previousClicked);
    connect(cmdFlip, &QPushButton::clicked, this, &frmShow::flipClicked);
    connect(cmdStart, &QPushButton::clicked, this, &frmShow::StartOverCommand);
    connect(cmdQuit, &QPushButton::clicked, this, &frmShow::close);
}

void frmShow::open() {
    RefreshViewerLabels();
    show();
    raise();
    activateWindow();
    StartOverCommand();
    cmdFlip->setFocus();
    // Coming on screen makes it the active window, which starts the pass the user sees.
    StartOverCommand();
}

void frmShow::ShowAgain() {
    show();
    raise();
    activateWindow();
    StartOverCommand();
}

void frmShow::StartOverCommand() {
    m_engine.StartOver();
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Text));
    Label1->setPalette(palette);
    DisplayCard();
    RefreshViewerLabels();
    cmdFlip->setFocus();
}

void frmShow::DisplayCard() {
    const ViewState& state = m_engine.state();
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, backgroundColour(state.CardBackground));
    Label1->setPalette(palette);
    showStepping();

    if (!m_engine.hasCard()) {
        // A set without cards: an empty display, and nothing to step to.
        Label1->clear();
        lblCard->clear();
        lblFace->clear();
        return;
    }
    const Card& card = m_app.cards[state.ViewCard];
    const bool front = state.Face == ViewFace::Front;
    const QString text = front ? card.front() : card.back();
    const QString title = front ? m_app.cards.header().front() : m_app.cards.header().back();
    Label1->setText(CardDisplayText(text));
    lblCard->setText(QStringLiteral("Card Number: ") + QString::number(state.ViewCard));
    lblFace->setText(title + QStringLiteral(" face"));
}

void frmShow::showStepping() {
    cmdNext->setEnabled(m_engine.state().NextAvailable);
    cmdPrev->setEnabled(m_engine.state().PreviousAvailable);
}

void frmShow::RefreshViewerLabels() {
    const Settings& settings = m_app.settings;
    lblTotCards->setText(QStringLiteral("Total Cards: ") +
                         QString::number(m_app.cards.header().Count));
    lblOrder->setText(CardOrderLabelText(settings.CardOrder));
    lblFront->setText(FaceOrderText(m_app.cards, settings.FaceOrder != 2));
    if (!settings.CardFont.isEmpty()) {
        QFont font = Label1->font();
        font.setFamily(settings.CardFont);
        Label1->setFont(font);
    }
}

void frmShow::nextClicked() {
    m_engine.NextCard();
    DisplayCard();
    cmdFlip->setFocus();
}

void frmShow::previousClicked() {
    m_engine.PreviousCard();
    DisplayCard();
    cmdFlip->setFocus();
}

void frmShow::flipClicked() {
    cmdFlip->setEnabled(false);
    m_engine.FlipCard();
    DisplayCard();
    cmdFlip->setEnabled(true);
    if (cmdNext->isEnabled())
        cmdNext->setFocus();
    else
        cmdStart->setFocus();
}

void frmShow::LoadSetCommand() {
    CMDialog1.DialogTitle.clear();
    CMDialog1.DefaultExt = QStringLiteral("crd");
    CMDialog1.Filter = CommonDialog::cardSetFilter();
    CMDialog1.Flags = CommonDialog::FileMustExist;
    if (CMDialog1.ShowOpen(this))
        LoadCardSet(m_app.platform, this, m_app.cards, CMDialog1.Filename);
    StartOverCommand();
}

void frmShow::OptionsCommand() {
    // Without the dialog there is nothing to come back from: stay on screen.
    if (!m_openOptions)
        return;
    m_openOptions();
    hide();
}

void frmShow::closeEvent(QCloseEvent* event) {
    if (m_startWindow) {
        m_startWindow->show();
        m_startWindow->raise();
        m_startWindow->activateWindow();
    }
    event->accept();
}
