// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printwindow.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "platform/dialogmemory.h"
#include "platform/platform.h"
#include "printing/alignmentsheet.h"
#include "printing/jobname.h"
#include "printing/papermenu.h"
#include "printing/printcards.h"
#include "printing/printcontrols.h"
#include "printing/sheetlayout.h"
#include "shell/appcontext.h"
#include "shell/cardsetcommands.h"
#include "shell/filedrops.h"
#include "shell/fontchoice.h"
#include "shell/help.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

// Builds the print window and carries a print request from the chosen side and outline style
// through the printer dialog to a print job. Choosing a file and dropping one both end in
// loadCardSet, and cards and alignment sheet both go through printThroughDialog. The side is read
// from the radio buttons when it is needed, whereas the outline style is kept in m_outlineStyle by
// the click handlers. The set, its origin, the font and the dialog memory belong to the shared
// AppContext, so refreshCaptions rereads the titles and the font after a step that may have
// changed them.
PrintWindow::PrintWindow(AppContext& app, QWidget* startWindow)
    : m_app(app)
    , m_startWindow(startWindow) {
    setObjectName(QString::fromLatin1(PrintControls::Window));
    setWindowTitle(tr("Print Card Set"));
    buildMenus();
    buildControls();
    // The outline options may hold their captions up to the inside of their frame.
    const QRect outlines = m_outlinesFrame->geometry();
    // The options are placed on the window like the frame itself, so both use the same
    // coordinates. QRect::right() is left + width − 1: a frame starting at 8 and 160 pixels wide
    // gives 167, and the captions may reach 166.
    for (QRadioButton* option : {m_bordersOption, m_cornersOption, m_noOutlinesOption})
        widenToCaption(option, outlines.right() - 1);
    setBackground(GreyBackground);
    placeWindow(828, 1860, 5100, 3564, false);
    m_frontOption->setFocus();
    refreshCaptions();
    new FileDrops(this, [this](const QString& path) { loadDroppedSet(path); });
}

void PrintWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QString::fromLatin1(PrintControls::FileMenu));
    // A menu and its menuAction() are separate objects, so a lookup by name finds the action only
    // if it is named too.
    file->menuAction()->setObjectName(QString::fromLatin1(PrintControls::FileMenu));
    QAction* open = file->addAction(tr("&Load Set"));
    open->setObjectName(QString::fromLatin1(PrintControls::OpenSetItem));
    connect(open, &QAction::triggered, this, &PrintWindow::loadSet);

    // A command on the menu bar itself.
    QAction* font = menuBar()->addAction(tr("Font"));
    font->setObjectName(QString::fromLatin1(PrintControls::SetFontItem));
    connect(font, &QAction::triggered, this, [this]() {
        chooseCardFont(m_app, this);
        refreshCaptions();
    });

    // The callback reads the side, the outlines and the file name at the moment it is called, so
    // the menu keeps no copy that could go stale. It must not be called before buildControls has
    // run, because m_frontOption is still null here.
    m_paperMenu = new PaperMenu(m_app, this, [this]() {
        return PaperMenu::WindowChoices{m_frontOption->isChecked() ? CardFace::Front
                                                                   : CardFace::Back,
                                        m_outlineStyle, m_app.origin.readFrom};
    });
    menuBar()->addMenu(m_paperMenu);
    connect(m_paperMenu, &PaperMenu::alignmentSheetChosen, this, &PrintWindow::printAlignmentSheet);

    addHelpMenu(menuBar(), m_app.platform, this);
}

void PrintWindow::buildControls() {
    // The side options are children of this frame, so their positions count from its corner: 120,
    // 240 inside a frame at 2640, 480 comes to 2760, 720 on the window, level with the first
    // outline option.
    m_sideFrame = addGroupBox(PrintControls::SideFrame, tr("Side"), 2640, 480, 2292, 1332);
    m_frontOption = addRadioButton(PrintControls::FrontSide, tr("Front Side"), 120, 240, 2052, 252,
                                   m_sideFrame);
    m_backOption =
        addRadioButton(PrintControls::BackSide, tr("Back Side"), 120, 600, 2052, 252, m_sideFrame);
    m_printButton = addButton(PrintControls::Print, tr("Print"), 3960, 2880, 972, 372);
    m_cancelButton = addButton(PrintControls::Cancel, tr("Cancel"), 2040, 3000, 972, 372);
    m_loadButton = addButton(PrintControls::LoadSet, tr("Load Set"), 120, 2880, 972, 372);
    m_outlinesFrame =
        addGroupBox(PrintControls::OutlinesFrame, tr("Card Outlines"), 120, 480, 2412, 1332);
    // These lie on the window over the frame's area, in front of it, and form one group.
    m_bordersOption = addRadioButton(PrintControls::CompleteBorders, tr("Print complete borders"),
                                     240, 720, 2172, 252);
    m_cornersOption = addRadioButton(PrintControls::CornersOnly, tr("Indicate corners only"), 240,
                                     1080, 2052, 252);
    m_noOutlinesOption = addRadioButton(PrintControls::NoOutlines, tr("Do not print outlines"), 240,
                                        1440, 1932, 252);
    m_fontLabel = addLabel(PrintControls::FontLabel, QString(), 120, 120, 3852, 252);
    m_fontLabel->setAutoFillBackground(false);

    // Qt looks for the other options of a group among all buttons below the parent,
    // those inside the side frame too, and then keeps two checked; explicit groups keep each
    // set exclusive.
    auto* sides = new QButtonGroup(this);
    sides->addButton(m_frontOption);
    sides->addButton(m_backOption);
    auto* outlines = new QButtonGroup(this);
    outlines->addButton(m_bordersOption);
    outlines->addButton(m_cornersOption);
    outlines->addButton(m_noOutlinesOption);
    m_frontOption->setChecked(true);
    // setChecked emits no clicked signal, so the handlers below would not see it. This choice has
    // to agree with the initial value of m_outlineStyle, and code that checks another option must
    // set the style as well.
    m_bordersOption->setChecked(true);

    // Each call puts its second control right after its first, so the pairs have to follow one
    // another as a chain. Load Set comes before the outline options here, although they stand
    // above it on the window.
    setTabOrder(m_frontOption, m_backOption);
    setTabOrder(m_backOption, m_printButton);
    setTabOrder(m_printButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_loadButton);
    setTabOrder(m_loadButton, m_bordersOption);
    setTabOrder(m_bordersOption, m_cornersOption);
    setTabOrder(m_cornersOption, m_noOutlinesOption);

    connect(m_bordersOption, &QRadioButton::clicked, this,
            [this]() { m_outlineStyle = OutlineStyle::CompleteBorders; });
    connect(m_cornersOption, &QRadioButton::clicked, this,
            [this]() { m_outlineStyle = OutlineStyle::CornersOnly; });
    connect(m_noOutlinesOption, &QRadioButton::clicked, this,
            [this]() { m_outlineStyle = OutlineStyle::NoOutlines; });
    connect(m_loadButton, &QPushButton::clicked, this, &PrintWindow::loadSet);
    connect(m_printButton, &QPushButton::clicked, this, &PrintWindow::print);
    connect(m_cancelButton, &QPushButton::clicked, this, &PrintWindow::leave);
}

// The side captions carry the set's face titles, the label the card font.
void PrintWindow::refreshCaptions() {
    const Card& header = m_app.cards.header();
    // The titles are the user's text, and a button takes an ampersand in its caption as a shortcut
    // mark, hence literalCaption. A header card with the front "Word" gives "Word Side".
    m_frontOption->setText(literalCaption(tr("%1 Side").arg(header.trimmedFront())));
    m_backOption->setText(literalCaption(tr("%1 Side").arg(header.trimmedBack())));
    const QString& font = m_app.settings.cardFont;
    m_fontLabel->setText(tr("Font:  %1").arg(font.isEmpty() ? tr("Undefined") : font));
    update();
}

void PrintWindow::showEvent(QShowEvent* event) {
    FixedLayoutWindow::showEvent(event);
    // The set and the font are shared with the other windows and may have changed while this one
    // was hidden.
    refreshCaptions();
}

// Disabling the focused button would hand the focus on to the next control, where Enter
// would then press another button; the focus comes back with the button.
void PrintWindow::enableAgain(QPushButton* button, bool hadFocus) {
    // The button must be enabled first, since a disabled widget does not accept the focus.
    button->setEnabled(true);
    if (hadFocus)
        button->setFocus();
}

void PrintWindow::loadSet() {
    // Read before the button is disabled, which takes the focus away. When the menu started the
    // command, the button may not have had the focus, and then it is not given any.
    const bool hadFocus = m_loadButton->hasFocus();
    m_loadButton->setEnabled(false);
    const QString path = chooseCardSetFile(m_app.sharedDialog, this, CardSetFileUse::Load);
    if (!path.isEmpty())
        loadCardSet(m_app.platform, this, m_app.cards, path, &m_app.origin);
    // Reached after a cancelled dialog as well, so the button cannot stay disabled.
    enableAgain(m_loadButton, hadFocus);
    refreshCaptions();
}

void PrintWindow::loadDroppedSet(const QString& path) {
    m_app.sharedDialog.fileName = path; // the next file dialog starts with it
    loadCardSet(m_app.platform, this, m_app.cards, path, &m_app.origin);
    refreshCaptions();
}

void PrintWindow::print() {
    printThroughDialog(false);
}

void PrintWindow::printAlignmentSheet() {
    printThroughDialog(true);
}

void PrintWindow::printThroughDialog(bool alignmentSheet) {
    const bool hadFocus = m_printButton->hasFocus();
    m_printButton->setEnabled(false);
    const CardFace face = m_frontOption->isChecked() ? CardFace::Front : CardFace::Back;
    const int count = m_app.cards.count();

    DialogMemory& dialog = m_app.sharedDialog;
    // The range of the cards printed last, which Export PDF writes, outlives the sheet.
    const int cardsFrom = dialog.fromPage;
    const int cardsTo = dialog.toPage;
    dialog.minimum = 1;
    // The alignment sheet is one sheet, whatever the set.
    dialog.maximum = alignmentSheet ? 1 : count;
    // The dialog opens with the whole range selected: 1 to 30 for a set of 30 cards, 1 to 1 for
    // the alignment sheet.
    dialog.fromPage = 1;
    dialog.toPage = dialog.maximum;
    dialog.flags = DialogMemory::PrinterDisablePrintToFile | DialogMemory::PrinterNoSelection |
                   DialogMemory::PrinterUseDriverCopies;
    const bool chosen = dialog.showPrinter(this);
    // Copied before the earlier range is put back below. Only the printing of cards uses the two
    // numbers.
    const int first = dialog.fromPage;
    const int last = dialog.toPage;
    // Done before the check for a cancelled dialog, so that the earlier range returns in that case
    // too.
    if (alignmentSheet) {
        dialog.fromPage = cardsFrom;
        dialog.toPage = cardsTo;
    }
    if (!chosen) {
        enableAgain(m_printButton, hadFocus);
        return;
    }

    // The dialog's "pages" are card numbers. A printer that prints both sides gets both
    // faces in one job, whichever side is chosen here.
    const PrintedFaces faces = dialog.twoSided           ? PrintedFaces::Both
                               : face == CardFace::Front ? PrintedFaces::Front
                                                         : PrintedFaces::Back;
    m_paperMenu->notePrinter(dialog.printerName);
    const SheetChoices choices = m_paperMenu->sheetChoices(
        dialog.printerName,
        alignmentSheet ? alignmentJobName(faces) : printJobName(m_app.origin.readFrom, faces));
    // twoSided is an optional: holding a value at all selected both faces above, and the value
    // tells along which edge the sheet is turned. Without one a single face is printed, and
    // LongSide merely fills the argument.
    const SheetFlip flip = dialog.twoSided.value_or(SheetFlip::LongSide);
    bool printed = false;
    // If no job can be started, printed stays false and the user gets the same message as for a
    // job that failed. The leading :: below picks the free function, which the member of the same
    // name would otherwise hide.
    if (auto job = m_app.platform.startPrintJob()) {
        printed = alignmentSheet ? ::printAlignmentSheet(*job, m_app.settings.cardFont, faces,
                                                         m_outlineStyle, flip, choices)
                                 : printFaces(*job, m_app.cards, m_app.settings.cardFont, first,
                                              last, faces, m_outlineStyle, flip, choices);
    }
    if (!printed)
        m_paperMenu->tellPrintingFailed();
    enableAgain(m_printButton, hadFocus);
    refreshCaptions();
}

void PrintWindow::leave() {
    // The pointer is null if no start window was given or it has been destroyed. It is shown
    // before this window hides, so that one of the two is on screen throughout.
    if (m_startWindow)
        m_startWindow->show();
    hide();
}

void PrintWindow::closeEvent(QCloseEvent* event) {
    // The close box takes the same way back as Cancel; accepting the event then lets the close go
    // ahead.
    leave();
    event->accept();
}
