#include "shell/cardsetcommands.h"

#include "core/cardsetfile.h"
#include "platform/dialogmemory.h"

#include <QDir>

namespace {

const QString MessageTitle = QStringLiteral("Mnemo Cards");

bool report(Platform& platform, QWidget* parent, const FileResult& result, const QString& what,
            const QString& path) {
    if (!result.ok) {
        platform.messageBox(
            parent,
            QStringLiteral("%1 %2\n\n%3").arg(what, QDir::toNativeSeparators(path), result.error),
            MessageTitle, MessageIcon::None, MessageButtons::Ok);
        return false;
    }
    if (result.quotesReplaced) {
        platform.messageBox(
            parent,
            QStringLiteral("A card text that begins with a space or a double quote, or holds "
                           "a comma or a line break, cannot keep its double quotes in a "
                           "card-set file.\n"
                           "Its double quotes were saved as \u201C and \u201D in %1.")
                .arg(QDir::toNativeSeparators(path)),
            MessageTitle, MessageIcon::None, MessageButtons::Ok);
    }
    return true;
}

} // namespace

bool loadCardSet(Platform& platform, QWidget* parent, CardSet& set, const QString& path) {
    return report(platform, parent, readCardSetFile(path, set),
                  QStringLiteral("The card set could not be loaded from"), path);
}

bool saveCardSet(Platform& platform, QWidget* parent, const CardSet& set, const QString& path) {
    return report(platform, parent, writeCardSetFile(path, set),
                  QStringLiteral("The card set could not be saved to"), path);
}

bool appendCardsToFile(Platform& platform, QWidget* parent, const CardSet& set,
                       const QString& path) {
    return report(platform, parent, appendToCardSetFile(path, set),
                  QStringLiteral("The cards could not be appended to"), path);
}

QString chooseCardSetFile(DialogMemory& dialog, QWidget* parent, FileDialogRequest::Kind kind,
                          const QString& title) {
    dialog.title = title;
    dialog.filter = QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*");
    dialog.defaultExtension = QStringLiteral("crd");
    const bool open = kind == FileDialogRequest::Kind::Open;
    dialog.flags = open ? DialogMemory::FileMustExist : 0;
    const bool chosen = open ? dialog.showOpen(parent) : dialog.showSave(parent);
    return chosen ? dialog.fileName : QString();
}
