#include "shell/programicon.h"

#include <QDir>

QIcon programIcon() {
    // Every size the icon is drawn in, so that the desktop never scales a small one up
    // (a 32-pixel icon at twice the scale takes the 64-pixel picture).
    QIcon icon;
    const QDir pictures(QStringLiteral(":/mnemocards/icons"));
    for (const QString& name : pictures.entryList(QDir::Files))
        icon.addFile(pictures.filePath(name));
    return icon;
}
