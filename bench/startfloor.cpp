// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Floor: the start-up's windows, icon and About box made by bare Qt, and no more.
//
// The floor of the start-up benchmark: a bare Qt program with the start window's four
// buttons and its Study and Help menus, in its 8-point face on its grey, the program's icon
// in the same picture files, and the About box, shown in the same order as the program
// shows them, driven by the same ScriptedRun.

#include "scriptedrun.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

namespace {

void addMenus(QMainWindow& window) {
    QMenu* study = window.menuBar()->addMenu(QStringLiteral("&Study"));
    study->addAction(QStringLiteral("&Review Due Cards..."))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    for (const char* caption :
         {"&Entering Cards", "&International Characters", "&Viewing Cards", "&Printing Cards"})
        help->addAction(QString::fromLatin1(caption));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Mnemo Cards"));
}

// The buttons where the start window has them (840, 120 + 600 k twips, 972 × 372 at 96
// dots per inch), Exit ending the program.
void addButtons(QWidget* client) {
    struct Button {
        const char* caption;
        int top;
    };
    for (const Button& button : {Button{"Edit Set", 8}, Button{"View Set", 48},
                                 Button{"Print Set", 88}, Button{"Exit", 136}}) {
        auto* pushButton = new QPushButton(QString::fromLatin1(button.caption), client);
        pushButton->setGeometry(56, button.top, 65, 25);
        if (qstrcmp(button.caption, "Exit") == 0)
            QObject::connect(pushButton, &QPushButton::clicked,
                             []() { QCoreApplication::exit(0); });
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ScriptedRun run;
    application.installEventFilter(&run);
    QIcon icon;
    const QDir icons(QStringLiteral(":/mnemocards/icons"));
    for (const QString& name : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(name));
    QApplication::setWindowIcon(icon);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Mnemo Cards"));
    QFont face = window.font();
    face.setPointSize(8);
    window.setFont(face);
    addMenus(window);
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    addButtons(client);
    for (QWidget* widget : {static_cast<QWidget*>(&window), client}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    window.menuBar()->setPalette(QPalette());
    window.setFixedSize(174, 198);
    window.move(59, 123);

    QMessageBox::information(nullptr, QStringLiteral("About Mnemo Cards"),
                             QStringLiteral("Mnemo Cards ver. 1.4"));
    window.show();
    return QApplication::exec();
}
