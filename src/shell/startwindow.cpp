// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/startwindow.h"

#include "shell/appcontext.h"
#include "shell/help.h"
#include "shell/programicon.h"
#include "shell/settingsstore.h"
#include "shell/startcontrols.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// Builds the start window's menus, buttons and shortcuts, and ties each control either to one of
// the openers handed in or to the end of the program. Review, Library, Edit, View and Print go
// through open(), which hides this window; Statistics, Help and About leave it showing. The Exit
// button and the window's own closing both end in shutDown(), which writes the settings and leaves
// the event loop. The application state is held by reference, so it must outlive the window.
StartWindow::StartWindow(AppContext& app, Openers openers)
    : m_app(app)
    , m_openers(std::move(openers)) {
    setObjectName(QString::fromLatin1(StartControls::Window));
    setWindowTitle(tr("Mnemo Cards"));
    setWindowIcon(programIcon());

    QMenu* study = menuBar()->addMenu(tr("&Study"));
    study->setObjectName(QString::fromLatin1(StartControls::StudyMenu));
    study->menuAction()->setObjectName(QString::fromLatin1(StartControls::StudyMenu));
    QAction* review = study->addAction(tr("&Review Due Cards..."));
    review->setObjectName(QString::fromLatin1(StartControls::ReviewDueCardsItem));
    review->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(review, &QAction::triggered, this, [this]() { open(m_openers.openReviewWindow); });
    QAction* statistics = study->addAction(tr("&Statistics..."));
    statistics->setObjectName(QString::fromLatin1(StartControls::StatisticsItem));
    // A window beside the start window, which stays on show.
    connect(statistics, &QAction::triggered, this, [this]() {
        // Calls its opener directly, since open() would hide the start window, and so needs its
        // own check for an unset one.
        if (m_openers.openStatisticsWindow)
            m_openers.openStatisticsWindow(this);
    });
    QAction* library = study->addAction(tr("&Library..."));
    library->setObjectName(QString::fromLatin1(StartControls::LibraryItem));
    library->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(library, &QAction::triggered, this, [this]() { open(m_openers.openLibrary); });

    QMenu* help = addHelpMenu(menuBar(), app.platform, this);
    help->addSeparator()->setObjectName(QString::fromLatin1(StartControls::HelpBar));
    QAction* about = help->addAction(tr("&About Mnemo Cards"));
    about->setObjectName(QString::fromLatin1(StartControls::AboutItem));
    connect(about, &QAction::triggered, this, [this]() { showAbout(m_app.platform, this); });

    m_editButton = addButton(StartControls::EditSet, tr("Edit Set"), 840, 120, 972, 372);
    m_viewButton = addButton(StartControls::ViewSet, tr("View Set"), 840, 720, 972, 372);
    m_printButton = addButton(StartControls::PrintSet, tr("Print Set"), 840, 1320, 972, 372);
    m_exitButton = addButton(StartControls::Exit, tr("Exit"), 840, 2040, 972, 372);
    // The pairs form one chain, each starting where the one before ended, so Tab runs from Edit
    // Set down to Exit.
    setTabOrder(m_editButton, m_viewButton);
    setTabOrder(m_viewButton, m_printButton);
    setTabOrder(m_printButton, m_exitButton);
    connect(m_editButton, &QPushButton::clicked, this, [this]() { open(m_openers.openEditor); });
    connect(m_viewButton, &QPushButton::clicked, this, [this]() { open(m_openers.openViewer); });
    connect(m_printButton, &QPushButton::clicked, this,
            [this]() { open(m_openers.openPrintWindow); });
    connect(m_exitButton, &QPushButton::clicked, this, &StartWindow::shutDown);

    setBackground(GreyBackground);
    placeWindow(888, 1848, 2616, 2664, false);
    m_editButton->setFocus();
}

// An opener has to return while its window is still in use: if it waited until the user was done,
// the hide() after it would undo the showing of the start window.
void StartWindow::open(const std::function<void(QWidget*)>& opener) {
    // An empty std::function would throw when called; with no opener the click does nothing and
    // the window stays.
    if (!opener)
        return;
    opener(this);
    hide();
}

void StartWindow::shutDown() {
    if (m_ended)
        return;
    // Set before saving, because a failed save shows a message box, and a close request arriving
    // meanwhile would otherwise save and exit a second time.
    m_ended = true;
    // The result is not used: the program ends even when the settings could not be written.
    saveSettings(m_app.platform, this, m_app.settings);
    // Leave the event loop at once: the other windows are discarded without their own
    // closing steps (quit() would ask each of them to close first).
    QCoreApplication::exit(0);
}

void StartWindow::closeEvent(QCloseEvent* event) {
    shutDown();
    event->accept();
}
