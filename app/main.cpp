#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    Program::prepareApplication();
    QApplication application(argc, argv);
    Program::configureApplication();
    Program program;
    program.show();
    return QApplication::exec();
}
