#include "core/cardset.h"
#include "core/settings.h"
#include "editor/editorlauncher.h"
#include "platform/commondialog.h"
#include "platform/qtplatform.h"
#include "printing/printlauncher.h"
#include "shell/appcontext.h"
#include "shell/formwindow.h"
#include "shell/frmstart.h"
#include "shell/programinfo.h"
#include "viewer/viewerlauncher.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    // Qt's own file dialogs behave the same on every desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mnemocards"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramInfo::Version));
    // Lets the desktop match the windows with the program's menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramInfo::DesktopId));
    // The program ends through the start window alone; hiding it to open another
    // window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(FormWindow::programIcon());

    auto cards = std::make_unique<CardSet>();
    Settings settings;
    QtPlatform platform;
    CommonDialog cmDialog2(platform);
    AppContext app{*cards, settings, platform, cmDialog2};

    // The other main windows, opened from the start window.
    frmStart::Windows windows;
    ViewerLauncher viewer(app);
    windows.openViewer = [&viewer](QWidget* start) {
        viewer.open(start);
    };
    windows.normalizeViewingOptions = [&viewer]() {
        viewer.NormalizeViewingOptions();
    };
    PrintLauncher printing(app);
    windows.openPrint = [&printing](QWidget* start) {
        printing.open(start);
    };
    EditorLauncher editor(app);
    windows.openEditor = [&editor](QWidget* start) {
        editor.open(start);
    };
    frmStart start(app, windows);
    start.show();
    return QApplication::exec();
}
