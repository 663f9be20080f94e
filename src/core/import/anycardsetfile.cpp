#include "core/import/anycardsetfile.h"

#include "core/files/cardsetfile.h"
#include "core/import/delimitedtextfile.h"
#include "core/import/vocabularyfile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The descriptions are the user's words; the patterns are the program's.
QString cardSetsEntry() {
    return QCoreApplication::translate("AnyCardSetFile", "Card Sets (*.crd)") +
           QStringLiteral("|*.crd");
}

QString allFilesEntry() {
    return QCoreApplication::translate("AnyCardSetFile", "All Files (*.*)") +
           QStringLiteral("|*.*");
}

} // namespace

QString openCardSetFilter() {
    return cardSetsEntry() + QLatin1Char('|') +
           QCoreApplication::translate("AnyCardSetFile", "Tab-Separated Text (*.txt *.tsv)") +
           QStringLiteral("|*.txt;*.tsv|") +
           QCoreApplication::translate("AnyCardSetFile", "Comma-Separated Values (*.csv)") +
           QStringLiteral("|*.csv|") +
           QCoreApplication::translate("AnyCardSetFile", "KDE Vocabulary Files (*.kvtml)") +
           QStringLiteral("|*.kvtml|") + allFilesEntry();
}

QString cardSetFilter() {
    return cardSetsEntry() + QLatin1Char('|') + allFilesEntry();
}

namespace {

enum class FileKind { CardSet, TabSeparated, CommaSeparated, Vocabulary };

// Told by the name's extension, in any case.
FileKind kindOfFile(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"txt" || extension == u"tsv")
        return FileKind::TabSeparated;
    if (extension == u"csv")
        return FileKind::CommaSeparated;
    if (extension == u"kvtml")
        return FileKind::Vocabulary;
    return FileKind::CardSet;
}

} // namespace

LoadResult readAnyCardSetFile(const QString& path, CardSet& set) {
    switch (kindOfFile(path)) {
    case FileKind::TabSeparated:
        return readTabSeparatedFile(path, set);
    case FileKind::CommaSeparated:
        return readCommaSeparatedFile(path, set);
    case FileKind::Vocabulary:
        return readVocabularyFile(path, set);
    case FileKind::CardSet:
        break;
    }
    return readCardSetFile(path, set);
}

bool isImportedFileName(const QString& path) {
    return kindOfFile(path) != FileKind::CardSet;
}

QString cardSetFileName(const QString& path) {
    if (!isImportedFileName(path))
        return path;
    const QString extension = QFileInfo(path).suffix();
    return path.left(path.size() - extension.size()) + QStringLiteral("crd");
}
