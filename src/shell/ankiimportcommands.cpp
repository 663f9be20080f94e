// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ankiimportcommands.h"

#include "core/import/ankiimport.h"
#include "shell/messagetitle.h"

#include <QDir>
#include <QFileInfo>

// Leads the user through an import in a fixed order: package, target folder, the import itself,
// one closing message. An empty answer to either dialog ends it silently, before the import has
// started. A failed import also returns an empty list, but only after its error was shown, so
// callers need not report anything themselves.
QStringList AnkiImportCommands::importAsked(Platform& platform, QWidget* parent,
                                            const QString& proposedFolder,
                                            const QString& reviewLog) {
    FileDialogRequest packageRequest;
    packageRequest.kind = FileDialogRequest::Kind::Open;
    packageRequest.title = tr("Import Anki Package");
    packageRequest.filter = tr("Anki packages (*.apkg, *.colpkg)|*.apkg *.colpkg|All files (*)|*");
    packageRequest.fileMustExist = true;
    // The slash marks the proposal as a folder to open in, not a file name: "/home/decks" becomes
    // "/home/decks/". An empty proposal stays empty, since a lone slash would mean the root
    // folder.
    packageRequest.fileName = proposedFolder.isEmpty() ? QString() : proposedFolder + u'/';
    const QString package = platform.fileDialog(parent, packageRequest);
    if (package.isEmpty())
        return {};

    FileDialogRequest folderRequest;
    folderRequest.kind = FileDialogRequest::Kind::Folder;
    folderRequest.title = tr("Folder for the Card Sets");
    folderRequest.fileName = proposedFolder;
    const QString folder = platform.fileDialog(parent, folderRequest);
    if (folder.isEmpty())
        return {};

    const QString name = QFileInfo(package).fileName();
    AnkiImportResult imported;
    {
        // The enclosing block ends the progress report before either message box opens. The
        // callback borrows it by reference, so it has to outlive the run.
        const std::unique_ptr<ProgressReport> progress =
            platform.showProgress(parent, tr("Importing %1...").arg(name));
        imported = AnkiImport::run(package, folder, reviewLog,
                                   [&progress](int percent) { progress->setPercent(percent); });
    }
    if (!imported.result.ok) {
        platform.messageBox(parent,
                            tr("%1 could not be imported.\n%2\nNothing was written.")
                                .arg(QDir::toNativeSeparators(package), imported.result.error),
                            messageTitle(), MessageIcon::None, MessageButtons::Ok);
        return {};
    }
    platform.messageBox(parent, AnkiImport::summary(imported.counts, name), messageTitle(),
                        MessageIcon::Information, MessageButtons::Ok);
    return imported.files;
}
