#include "shell/cardsetcommands.h"

#include "core/files/cardsetfile.h"
#include "core/import/anycardsetfile.h"
#include "platform/dialogmemory.h"
#include "shell/messagetitle.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace

bool loadCardSet(Platform& platform, QWidget* parent, CardSet& set, const QString& path) {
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
    dialog.filter = use == CardSetFileUse::Load ? openCardSetFilter() : cardSetFilter();
    dialog.defaultExtension = QStringLiteral("crd");
    if (use != CardSetFileUse::Load)
        dialog.fileName = cardSetFileName(dialog.fileName);
    const bool save = use == CardSetFileUse::Save;
    dialog.flags = save ? DialogMemory::Flags() : DialogMemory::FileMustExist;
    const bool chosen = save ? dialog.showSave(parent) : dialog.showOpen(parent);
    return chosen ? dialog.fileName : QString();
}
