#include "core/files/fileentry.h"

#include <QCoreApplication>

std::optional<QString> notAFile(const QFileInfo& entry) {
    if (entry.isDir())
        return QCoreApplication::translate("FileEntry", "It is a folder, not a file.");
    if (entry.exists() && !entry.isFile())
        return notAnOrdinaryFile();
    return std::nullopt;
}

QString notAnOrdinaryFile() {
    return QCoreApplication::translate("FileEntry", "It is not an ordinary file.");
}
