#include "app/program.h"

#include "core/cardset.h"
#include "shell/formwindow.h"
#include "shell/frmstart.h"
#include "shell/programinfo.h"

#include <QApplication>

void Program::prepareApplication() {
    // Qt's own file dialogs behave the same on every desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void Program::configureApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("mnemocards"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramInfo::Version));
    // Lets the desktop match the windows with the program's menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramInfo::DesktopId));
    // The program ends through the start window alone; hiding it to open another
    // window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(FormWindow::programIcon());
}

Program::Program()
    : m_cards(std::make_unique<CardSet>())
    , m_startDialog(m_platform)
    , m_app{*m_cards, m_settings, m_platform, m_startDialog}
    , m_viewer(m_app)
    , m_printing(m_app)
    , m_editor(m_app) {
    // The other main windows, opened from the start window.
    frmStart::Windows windows;
    windows.openViewer = [this](QWidget* start) {
        m_viewer.open(start);
    };
    windows.normalizeViewingOptions = [this]() {
        m_viewer.NormalizeViewingOptions();
    };
    windows.openPrint = [this](QWidget* start) {
        m_printing.open(start);
    };
    windows.openEditor = [this](QWidget* start) {
        m_editor.open(start);
    };
    m_startWindow = std::make_unique<frmStart>(m_app, windows);
}

Program::~Program() = default;

void Program::show() {
    m_startWindow->show();
}
