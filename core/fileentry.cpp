#include "core/fileentry.h"

std::optional<QString> notAFile(const QFileInfo& entry) {
    if (entry.isDir())
        return QStringLiteral("It is a folder, not a file.");
    if (entry.exists() && !entry.isFile())
        return QStringLiteral("It is not an ordinary file.");
    return std::nullopt;
}
