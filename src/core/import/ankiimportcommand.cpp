// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/ankiimportcommand.h"

#include "core/import/ankiimport.h"
#include "library/librarysettings.h"

#include <QDir>
#include <QFileInfo>

// Runs an import from the command line and turns its outcome into text and an exit code. An empty
// folder is replaced by the first library folder, or by the current folder where the library lists
// none. A failure prints its reason and a closing line on errors; success prints a summary on
// output.
int AnkiImportCommand::run(const QString& package, const QString& folder, const QString& reviewLog,
                           std::FILE* output, std::FILE* errors) {
    const QString into = folder.isEmpty() ? defaultFolder() : folder;
    const AnkiImportResult imported = AnkiImport::run(package, into, reviewLog);
    if (!imported.result.ok) {
        std::fprintf(errors, "mnemocards: %s\n%s\n",
                     imported.result.error.toLocal8Bit().constData(),
                     tr("Nothing was written.").toLocal8Bit().constData());
        return 1;
    }
    // The temporary from toLocal8Bit lives until the call ends, so the pointer stays valid.
    std::fprintf(output, "%s\n",
                 AnkiImport::summary(imported.counts, QFileInfo(package).fileName())
                     .toLocal8Bit()
                     .constData());
    return 0;
}

QString AnkiImportCommand::defaultFolder() {
    // Into the library, where the sets will be studied; the current folder without one.
    const QStringList folders = loadLibrarySettings().folders;
    return folders.isEmpty() ? QDir::currentPath() : folders.first();
}
