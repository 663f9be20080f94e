#include "shell/frmstart.h"

#include "core/cardset.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "shell/appcontext.h"
#include "shell/help.h"
#include "shell/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

frmStart::frmStart(AppContext& app, Windows windows)
    : m_app(app)
    , m_windows(std::move(windows)) {
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Mnemo Cards"));
    setWindowIcon(programIcon());

    QMenu* help = AddHelpMenu(menuBar(), app.platform, this);
    help->addSeparator()->setObjectName(QStringLiteral("mnuBreak"));
    QAction* about = help->addAction(QStringLiteral("&About Mnemo Cards"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, [this]() { ShowAbout(m_app.platform, this); });

    cmdEdit = addButton("cmdEdit", QStringLiteral("Edit Set"), 840, 120, 972, 372);
    cmdBegin = addButton("cmdBegin", QStringLiteral("View Set"), 840, 720, 972, 372);
    cmdPrintSet = addButton("cmdPrintSet", QStringLiteral("Print Set"), 840, 1320, 972, 372);
    cmdQuit = addButton("cmdQuit", QStringLiteral("Exit"), 840, 2040, 972, 372);
    setTabOrder(cmdEdit, cmdBegin);
    setTabOrder(cmdBegin, cmdPrintSet);
    setTabOrder(cmdPrintSet, cmdQuit);
    connect(cmdEdit, &QPushButton::clicked, this, [this]() { open(m_windows.openEditor); });
    connect(cmdBegin, &QPushButton::clicked, this, [this]() { open(m_windows.openViewer); });
    connect(cmdPrintSet, &QPushButton::clicked, this, [this]() { open(m_windows.openPrint); });
    connect(cmdQuit, &QPushButton::clicked, this, &frmStart::shutDown);

    setBackground(QColor(192, 192, 192));
    placeForm(888, 1848, 2616, 2664, false);
    cmdEdit->setFocus();

    startUp();
}

void frmStart::startUp() {
    NewCardSet(m_app.cards);
    LoadSettings(m_app.platform, m_app.settings);
    ShowAbout(m_app.platform, nullptr);
    m_app.platform.random().seed(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
    if (m_windows.normalizeViewingOptions)
        m_windows.normalizeViewingOptions();
    else
        NormalizeViewingOptionValues(m_app.settings);
}

void frmStart::open(const std::function<void(QWidget*)>& opener) {
    if (!opener)
        return;
    opener(this);
    hide();
}

void frmStart::shutDown() {
    if (m_ended)
        return;
    m_ended = true;
    SaveSettings(m_app.platform, this, m_app.settings);
    // Leave the event loop at once: the other windows are discarded without their own
    // closing steps (quit() would ask each of them to close first).
    QCoreApplication::exit(0);
}

void frmStart::closeEvent(QCloseEvent* event) {
    shutDown();
    event->accept();
}
