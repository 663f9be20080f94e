#include "printing/frmprint.h"

#include "core/cardset.h"
#include "core/settings.h"
#include "platform/commondialog.h"
#include "platform/platform.h"
#include "printing/printcards.h"
#include "printing/sheetlayout.h"
#include "shell/appcontext.h"
#include "shell/cardsetcommands.h"
#include "shell/fontchoice.h"
#include "shell/help.h"
#include "shell/twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

frmPrint::frmPrint(AppContext& app)
    : m_app(app) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print Card Set"));
    buildMenus();
    buildControls();
    // The outline options may hold their captions up to the inside of their frame.
    const QRect outlines = Frame2->geometry();
    for (QRadioButton* option : {Option1, Option2, Option3})
        widenToCaption(option, outlines.right() - 1);
    setBackground(QColor(192, 192, 192));
    placeForm(828, 1860, 5100, 3564, false);
    optFront->setFocus();
    refreshCaptions();
}

void frmPrint::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    QAction* open = file->addAction(QStringLiteral("&Load Set"));
    open->setObjectName(QStringLiteral("mnuOpen"));
    connect(open, &QAction::triggered, this, &frmPrint::loadSet);

    // A command on the menu bar itself.
    QAction* font = menuBar()->addAction(QStringLiteral("Font"));
    font->setObjectName(QStringLiteral("mnuFont"));
    connect(font, &QAction::triggered, this, [this]() {
        ChooseCardFont(m_app, this);
        refreshCaptions();
    });

    AddHelpMenu(menuBar(), m_app.platform, this);
}

void frmPrint::buildControls() {
    Frame1 = addFrame("Frame1", QStringLiteral("Side"), 2640, 480, 2292, 1332);
    optFront = addOption("optFront", QStringLiteral("Front Side"), 120, 240, 2052, 252, Frame1);
    optBack = addOption("optBack", QStringLiteral("Back Side"), 120, 600, 2052, 252, Frame1);
    cmdPrint = addButton("cmdPrint", QStringLiteral("Print"), 3960, 2880, 972, 372);
    cmdCancel = addButton("cmdCancel", QStringLiteral("Cancel"), 2040, 3000, 972, 372);
    cmdLoad = addButton("cmdLoad", QStringLiteral("Load Set"), 120, 2880, 972, 372);
    Frame2 = addFrame("Frame2", QStringLiteral("Card Outlines"), 120, 480, 2412, 1332);
    // These lie on the window over the frame's area, in front of it, and form one group.
    Option1 = addOption("Option1", QStringLiteral("Print complete borders"), 240, 720, 2172, 252);
    Option2 = addOption("Option2", QStringLiteral("Indicate corners only"), 240, 1080, 2052, 252);
    Option3 = addOption("Option3", QStringLiteral("Do not print outlines"), 240, 1440, 1932, 252);
    lblFont = addLabel("lblFont", QString(), 120, 120, 3852, 252);
    lblFont->setAutoFillBackground(false);

    // Qt looks for the other options of a group among all buttons below the parent,
    // those inside Frame1 too, and then keeps two checked; explicit groups keep each
    // set exclusive.
    auto* sides = new QButtonGroup(this);
    sides->addButton(optFront);
    sides->addButton(optBack);
    auto* outlines = new QButtonGroup(this);
    outlines->addButton(Option1);
    outlines->addButton(Option2);
    outlines->addButton(Option3);
    optFront->setChecked(true);
    Option1->setChecked(true);

    setTabOrder(optFront, optBack);
    setTabOrder(optBack, cmdPrint);
    setTabOrder(cmdPrint, cmdCancel);
    setTabOrder(cmdCancel, cmdLoad);
    setTabOrder(cmdLoad, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);

    connect(Option1, &QRadioButton::clicked, this, [this]() { OutlineStyle = CompleteBorders; });
    connect(Option2, &QRadioButton::clicked, this, [this]() { OutlineStyle = CornersOnly; });
    connect(Option3, &QRadioButton::clicked, this, [this]() { OutlineStyle = NoOutlines; });
    connect(cmdLoad, &QPushButton::clicked, this, &frmPrint::loadSet);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::print);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::leave);
}

// The side captions carry the set's face titles, the label the card font.
void frmPrint::refreshCaptions() {
    const Card& header = m_app.cards.header();
    optFront->setText(header.front() + QStringLiteral(" Side"));
    optBack->setText(header.back() + QStringLiteral(" Side"));
    const QString& font = m_app.settings.CardFont;
    lblFont->setText(QStringLiteral("Font:  ") +
                     (font.isEmpty() ? QStringLiteral("Undefined") : font));
    update();
}

void frmPrint::changeEvent(QEvent* event) {
    FormWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshCaptions();
}

void frmPrint::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    refreshCaptions();
}

// Disabling the focused button would hand the focus on to the next control, where Enter
// would then press another button; the focus comes back with the button.
void frmPrint::enableAgain(QPushButton* button, bool hadFocus) {
    button->setEnabled(true);
    if (hadFocus)
        button->setFocus();
}

void frmPrint::loadSet() {
    const bool hadFocus = cmdLoad->hasFocus();
    cmdLoad->setEnabled(false);
    CommonDialog& dialog = m_app.CMDialog2;
    dialog.Filter = CommonDialog::cardSetFilter();
    dialog.DefaultExt = QStringLiteral("crd");
    dialog.Flags = CommonDialog::FileMustExist;
    if (dialog.ShowOpen(this))
        LoadCardSet(m_app.platform, this, m_app.cards, dialog.Filename);
    enableAgain(cmdLoad, hadFocus);
    refreshCaptions();
}

void frmPrint::print() {
    const bool hadFocus = cmdPrint->hasFocus();
    cmdPrint->setEnabled(false);
    const int face = optFront->isChecked() ? 1 : 2;
    const int count = m_app.cards.count();

    CommonDialog& dialog = m_app.CMDialog2;
    dialog.CancelError = true;
    dialog.Min = 1;
    dialog.Max = count;
    dialog.FromPage = 1;
    dialog.ToPage = count;
    dialog.Flags = CommonDialog::PrinterDisablePrintToFile | CommonDialog::PrinterNoSelection |
                   CommonDialog::PrinterUseDriverCopies;
    if (!dialog.ShowPrinter(this)) {
        enableAgain(cmdPrint, hadFocus);
        return;
    }

    // The dialog's "pages" are card numbers.
    if (auto job = m_app.platform.startPrintJob()) {
        PrintCardRange(*job, m_app.cards, m_app.settings.CardFont, dialog.FromPage, dialog.ToPage,
                       face, OutlineStyle);
    }
    enableAgain(cmdPrint, hadFocus);
    refreshCaptions();
}

void frmPrint::leave() {
    if (m_startWindow)
        m_startWindow->show();
    hide();
}

void frmPrint::closeEvent(QCloseEvent* event) {
    leave();
    event->accept();
    emit closed();
}
