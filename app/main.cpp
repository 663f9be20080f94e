#include "app/program.h"
#include "platform/qtplatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    Program::prepareApplication();
    QApplication application(argc, argv);
    Program::configureApplication();
    QtPlatform desktop;
    Program program(desktop);
    program.startUp();
    program.show();
    return QApplication::exec();
}
