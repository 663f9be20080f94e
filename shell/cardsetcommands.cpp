#include "shell/cardsetcommands.h"

#include "core/cardsetfile.h"
#include "platform/dialogmemory.h"

#include <QCoreApplication>
#include <QDir>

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
                                "a comma, cannot keep its double quotes in a card-set file.\n"
                                "Its double quotes were saved as \u201C and \u201D in %1.")
                                .arg(QDir::toNativeSeparators(path)),
                            messageTitle(), MessageIcon::None, MessageButtons::Ok);
    }
    return true;
}

} // namespace

bool loadCardSet(Platform& platform, QWidget* parent, CardSet& set, const QString& path) {
    return report(platform, parent, readCardSetFile(path, set),
                  QCoreApplication::translate("CardSetCommands",
                                              "The card set could not be loaded from %1\n\n%2"),
                  path);
}

bool saveCardSet(Platform& platform, QWidget* parent, const CardSet& set, const QString& path) {
    return report(platform, parent, writeCardSetFile(path, set),
                  QCoreApplication::translate("CardSetCommands",
                                              "The card set could not be saved to %1\n\n%2"),
                  path);
}

bool appendCardsToFile(Platform& platform, QWidget* parent, const CardSet& set,
                       const QString& path) {
    return report(platform, parent, appendToCardSetFile(path, set),
                  QCoreApplication::translate("CardSetCommands",
                                              "The cards could not be appended to %1\n\n%2"),
                  path);
}

QString chooseCardSetFile(DialogMemory& dialog, QWidget* parent, FileDialogRequest::Kind kind,
                          const QString& title) {
    dialog.title = title;
    // The descriptions are the user's words; the patterns are the program's.
    dialog.filter = QCoreApplication::translate("CardSetCommands", "Card Sets (*.crd)") +
                    QStringLiteral("|*.crd|") +
                    QCoreApplication::translate("CardSetCommands", "All Files (*.*)") +
                    QStringLiteral("|*.*");
    dialog.defaultExtension = QStringLiteral("crd");
    const bool open = kind == FileDialogRequest::Kind::Open;
    dialog.flags = open ? DialogMemory::FileMustExist : 0;
    const bool chosen = open ? dialog.showOpen(parent) : dialog.showSave(parent);
    return chosen ? dialog.fileName : QString();
}
