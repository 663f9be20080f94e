#include "core/files/fileentry.h"

#include <QCoreApplication>
#include <QFile>

std::optional<QString> notAFile(const QFileInfo& entry) {
    if (entry.isDir())
        return QCoreApplication::translate("FileEntry", "It is a folder, not a file.");
    if (entry.exists() && !entry.isFile())
        return QCoreApplication::translate("FileEntry", "It is not an ordinary file.");
    return std::nullopt;
}

QString nameCutToBytes(QString name, int bytes) {
    while (!name.isEmpty() && QFile::encodeName(name).size() > bytes)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    return name;
}
