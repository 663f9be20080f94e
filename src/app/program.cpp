#include "app/program.h"

#include "shell/cardsetcommands.h"
#include "shell/help.h"
#include "shell/programicon.h"
#include "shell/programinfo.h"
#include "shell/settingsstore.h"

#include <QApplication>
#include <QDateTime>

void Program::prepareApplication() {
    // Qt's own file dialogs behave the same on every desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void Program::nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("mnemocards"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramInfo::Version));
}

void Program::configureApplication() {
    nameApplication();
    // Lets the desktop match the windows with the program's menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramInfo::DesktopId));
    // The program ends through the start window alone; hiding it to open another
    // window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());
}

Program::Program(Platform& platform)
    : m_platform(platform)
    , m_sharedDialog(platform)
    , m_app{m_cards, m_settings, platform, m_sharedDialog}
    , m_viewer(m_app)
    , m_printing(m_app)
    , m_editor(m_app)
    , m_review(m_app)
    , m_startWindow(m_app, openers()) {}

StartWindow::Openers Program::openers() {
    StartWindow::Openers openers;
    openers.openEditor = [this](QWidget* start) {
        m_editor.open(start);
    };
    openers.openViewer = [this](QWidget* start) {
        m_viewer.open(start);
    };
    openers.openPrintWindow = [this](QWidget* start) {
        m_printing.open(start);
    };
    openers.openReviewWindow = [this](QWidget* start) {
        m_review.open(start);
    };
    return openers;
}

void Program::startUp(const QString& setFile) {
    newCardSet(m_cards);
    loadSettings(m_platform, m_settings);
    showAbout(m_platform, nullptr);
    m_platform.random().seed(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
    m_viewer.normalizeViewingOptions();
    if (!setFile.isEmpty())
        loadCardSet(m_platform, nullptr, m_cards, setFile);
}

void Program::show() {
    m_startWindow.show();
}
