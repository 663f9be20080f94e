// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/cardsetcommands.h"

#include "core/files/cardsetfile.h"
#include "core/files/fileentry.h"
#include "core/files/recoverycopy.h"
#include "core/import/anycardsetfile.h"
#include "platform/dialogmemory.h"
#include "shell/messagetitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// failure: the whole message, with the file for %1 and the reason for %2.
bool report(Platform& platform, QWidget* parent, const FileResult& result, const QString& failure,
            const QString& path) {
    if (!result.ok) {
        platform.messageBox(parent, failure.arg(QDir::toNativeSeparators(path), result.error),
                            messageTitle(), MessageIcon::None, MessageButtons::Ok);
        return false;
    }
    if (result.quotesReplaced) {
        platform.messageBox(parent,
                            QCoreApplication::translate(
                                "CardSetCommands",
                                "A card text that begins with a space or a double quote, or holds "
                                "a comma or a line break, cannot keep its double quotes in a "
                                "card-set file.\n"
                                "Its double quotes were saved as \u201C and \u201D in %1.")
                                .arg(QDir::toNativeSeparators(path)),
                            messageTitle(), MessageIcon::None, MessageButtons::Ok);
    }
    return true;
}

// Records appended to another program's word list or vocabulary file would ruin it for
// that program; an empty file holds nothing to ruin.
bool isOtherProgramsFile(const QString& path) {
    return QFileInfo(path).size() > 0 && kindOfFile(path) != FileKind::CardSet;
}

FileResult refusedAppend() {
    return FileResult::failure(QCoreApplication::translate(
        "CardSetCommands",
        "It is another program's word list or vocabulary file, not a card-set file: cards "
        "are appended only to a card-set file."));
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A change in place that was cut short left the file's earlier content in a recovery
// copy: the user chooses between it and what the file holds now. A copy the file no
// longer needs goes without a word; one that is not taken as a copy is left alone, and
// the user told. False when the copy was to go back and could not.
bool offerRecoveryCopy(Platform& platform, QWidget* parent, const QString& path) {
    const RecoveryCopy::Found found = RecoveryCopy::find(path, bytesOf(path));
    FileOperations& files = systemFileOperations();
    switch (found.state) {
    case RecoveryCopy::Found::State::None:
        return true;
    case RecoveryCopy::Found::State::Settled:
        RecoveryCopy::discard(files, path);
        return true;
    case RecoveryCopy::Found::State::Untrusted:
        platform.messageBox(parent, found.why, messageTitle(), MessageIcon::Information,
                            MessageButtons::Ok);
        return true;
    case RecoveryCopy::Found::State::Kept:
        break;
    }
    const MessageAnswer answer = platform.messageBox(
        parent,
        QCoreApplication::translate(
            "CardSetCommands",
            "When %1 was last saved, the program was stopped before the file was complete, "
            "so it may have lost cards. A copy of what it held before was kept.\n\n"
            "Do you want to put that copy back into the file? No keeps the file as it is and "
            "deletes the copy.")
            .arg(QDir::toNativeSeparators(path)),
        messageTitle(), MessageIcon::None, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes &&
        !report(platform, parent, replaceFileContents(path, found.oldContent),
                QCoreApplication::translate("CardSetCommands",
                                            "The copy could not be put back into %1\n\n%2"),
                path))
        return false;
    RecoveryCopy::discard(files, path);
    return true;
}

} // namespace

bool loadCardSet(Platform& platform, QWidget* parent, CardSet& set, const QString& path,
                 SetOrigin* origin, bool offerRecovery) {
    if (offerRecovery && !offerRecoveryCopy(platform, parent, path))
        return false;
    const LoadResult result = readAnyCardSetFile(path, set);
    if (!report(platform, parent, result,
                QCoreApplication::translate("CardSetCommands",
                                            "The card set could not be loaded from %1\n\n%2"),
                path))
        return false;
    if (origin) {
        // Only a card-set file is the set's own: another program's file is never
        // replaced without a question.
        *origin = result.cardsInFile > 0 ? SetOrigin{path, result.cardsInFile, path}
                                         : SetOrigin{QString(), 0, path};
    }
    if (!result.notice.isEmpty()) {
        platform.messageBox(parent,
                            QCoreApplication::translate("CardSetCommands",
                                                        "Not all of %1 fit into a card set.\n\n%2")
                                .arg(QDir::toNativeSeparators(path), result.notice),
                            messageTitle(), MessageIcon::Information, MessageButtons::Ok);
    }
    return true;
}

bool saveCardSet(Platform& platform, QWidget* parent, const CardSet& set, const QString& path,
                 SetOrigin* origin) {
    const bool saved = report(platform, parent, writeCardSetFile(path, set),
                              QCoreApplication::translate(
                                  "CardSetCommands", "The card set could not be saved to %1\n\n%2"),
                              path);
    if (saved && origin)
        *origin = SetOrigin{path, set.count(), path};
    return saved;
}

bool mayReplace(Platform& platform, QWidget* parent, const SetOrigin& origin, const QString& path) {
    // A folder or device in the way is no file to lose: the save itself tells it fails.
    if (!QFileInfo(path).isFile())
        return true;
    QString question;
    if (origin.path.isEmpty() || !isSameFile(origin.path, path)) {
        question = QCoreApplication::translate("CardSetCommands",
                                               "%1 already exists. Do you want to replace it?")
                       .arg(QDir::toNativeSeparators(path));
    } else if (origin.cardsInFile > MaxCards) {
        question = QCoreApplication::translate(
                       "CardSetCommands",
                       "%1 holds %2 cards, of which only the first %3 were loaded. Saving the set "
                       "replaces it and keeps only those %3. Do you want to replace it?")
                       .arg(QDir::toNativeSeparators(path), QString::number(origin.cardsInFile),
                            QString::number(MaxCards));
    } else {
        return true;
    }
    return platform.messageBox(parent, question, messageTitle(), MessageIcon::None,
                               MessageButtons::YesNoDefaultNo) == MessageAnswer::Yes;
}

bool appendCardsToFile(Platform& platform, QWidget* parent, const CardSet& set,
                       const QString& path) {
    // Cards added to a file torn by a change cut short would land inside its last card.
    if (!offerRecoveryCopy(platform, parent, path))
        return false;
    const std::optional<QString> noText = noTextIn(path);
    const FileResult result = noText                      ? FileResult::failure(*noText)
                              : isOtherProgramsFile(path) ? refusedAppend()
                                                          : appendToCardSetFile(path, set);
    return report(platform, parent, result,
                  QCoreApplication::translate("CardSetCommands",
                                              "The cards could not be appended to %1\n\n%2"),
                  path);
}

QString chooseCardSetFile(DialogMemory& dialog, QWidget* parent, CardSetFileUse use,
                          const QString& title) {
    dialog.title = title;
    dialog.filter = use == CardSetFileUse::Load ? openCardSetFilter() : cardSetFilter();
    dialog.defaultExtension = QStringLiteral("crd");
    if (use != CardSetFileUse::Load)
        dialog.fileName = cardSetFileName(dialog.fileName);
    const bool save = use == CardSetFileUse::Save;
    dialog.flags = save ? DialogMemory::Flags() : DialogMemory::FileMustExist;
    const bool chosen = save ? dialog.showSave(parent) : dialog.showOpen(parent);
    return chosen ? dialog.fileName : QString();
}
