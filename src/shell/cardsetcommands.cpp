#include "shell/cardsetcommands.h"

#include "core/import/anycardsetfile.h"
#include "core/files/cardsetfile.h"
#include "core/files/recoverycopy.h"
#include "platform/dialogmemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString messageTitle() {
    return QCoreApplication::translate("CardSetCommands", "Mnemo Cards");
}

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

// A card-set file under a name the program reads as another program's file would not
// load again as the set, and cards appended to such a file would ruin it for its program.
FileResult refusedName(const QString& path, bool appending) {
    if (appending)
        return FileResult::failure(QCoreApplication::translate(
            "CardSetCommands",
            "It is another program's word list or vocabulary file, not a card-set file: cards "
            "are appended only to a card-set file."));
    return FileResult::failure(
        QCoreApplication::translate(
            "CardSetCommands",
            "A file ending in .%1 is read as another program's word list or "
            "vocabulary file, not as a card set. Save the set under a name ending "
            "in .crd.")
            .arg(QFileInfo(path).suffix()));
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A save in place that was cut short left the file's earlier content in a recovery copy:
// the user chooses between it and what the file holds now. False when the copy was to go
// back and could not.
bool offerRecoveryCopy(Platform& platform, QWidget* parent, const QString& path) {
    const std::optional<QByteArray> copy = RecoveryCopy::find(path);
    if (!copy)
        return true;
    FileOperations& files = systemFileOperations();
    if (*copy == bytesOf(path)) { // the change was undone, or never began
        RecoveryCopy::discard(files, path);
        return true;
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
        !report(platform, parent, replaceFileContents(path, *copy),
                QCoreApplication::translate("CardSetCommands",
                                            "The copy could not be put back into %1\n\n%2"),
                path))
        return false;
    RecoveryCopy::discard(files, path);
    return true;
}

} // namespace

bool loadCardSet(Platform& platform, QWidget* parent, CardSet& set, const QString& path,
                 bool offerRecovery) {
    if (offerRecovery && !offerRecoveryCopy(platform, parent, path))
        return false;
    const LoadResult result = readAnyCardSetFile(path, set);
    if (!report(platform, parent, result,
                QCoreApplication::translate("CardSetCommands",
                                            "The card set could not be loaded from %1\n\n%2"),
                path))
        return false;
    if (!result.notice.isEmpty()) {
        platform.messageBox(parent,
                            QCoreApplication::translate("CardSetCommands",
                                                        "Not all of %1 fit into a card set.\n\n%2")
                                .arg(QDir::toNativeSeparators(path), result.notice),
                            messageTitle(), MessageIcon::Information, MessageButtons::Ok);
    }
    return true;
}

bool saveCardSet(Platform& platform, QWidget* parent, const CardSet& set, const QString& path) {
    const FileResult result =
        isImportedFileName(path) ? refusedName(path, false) : writeCardSetFile(path, set);
    return report(platform, parent, result,
                  QCoreApplication::translate("CardSetCommands",
                                              "The card set could not be saved to %1\n\n%2"),
                  path);
}

bool appendCardsToFile(Platform& platform, QWidget* parent, const CardSet& set,
                       const QString& path) {
    const FileResult result =
        isImportedFileName(path) ? refusedName(path, true) : appendToCardSetFile(path, set);
    return report(platform, parent, result,
                  QCoreApplication::translate("CardSetCommands",
                                              "The cards could not be appended to %1\n\n%2"),
                  path);
}

QString chooseCardSetFile(DialogMemory& dialog, QWidget* parent, CardSetFileUse use,
                          const QString& title) {
    dialog.title = title;
    // The descriptions are the user's words; the patterns are the program's.
    dialog.filter = use == CardSetFileUse::Load
                        ? openCardSetFilter()
                        : QCoreApplication::translate("CardSetCommands", "Card Sets (*.crd)") +
                              QStringLiteral("|*.crd|") +
                              QCoreApplication::translate("CardSetCommands", "All Files (*.*)") +
                              QStringLiteral("|*.*");
    dialog.defaultExtension = QStringLiteral("crd");
    if (use != CardSetFileUse::Load)
        dialog.fileName = cardSetFileName(dialog.fileName);
    const bool save = use == CardSetFileUse::Save;
    dialog.flags = save ? 0 : DialogMemory::FileMustExist;
    const bool chosen = save ? dialog.showSave(parent) : dialog.showOpen(parent);
    return chosen ? dialog.fileName : QString();
}
