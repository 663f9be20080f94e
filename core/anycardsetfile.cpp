#include "core/anycardsetfile.h"

#include "core/cardsetfile.h"
#include "core/delimitedtextfile.h"
#include "core/vocabularyfile.h"

#include <QCoreApplication>
#include <QFileInfo>

QString openCardSetFilter() {
    // The descriptions are the user's words; the patterns are the program's.
    return QCoreApplication::translate("AnyCardSetFile", "Card Sets (*.crd)") +
           QStringLiteral("|*.crd|") +
           QCoreApplication::translate("AnyCardSetFile", "Tab-Separated Text (*.txt *.tsv)") +
           QStringLiteral("|*.txt;*.tsv|") +
           QCoreApplication::translate("AnyCardSetFile", "Comma-Separated Values (*.csv)") +
           QStringLiteral("|*.csv|") +
           QCoreApplication::translate("AnyCardSetFile", "KDE Vocabulary Files (*.kvtml)") +
           QStringLiteral("|*.kvtml|") +
           QCoreApplication::translate("AnyCardSetFile", "All Files (*.*)") +
           QStringLiteral("|*.*");
}

LoadResult readAnyCardSetFile(const QString& path, CardSet& set) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"txt" || extension == u"tsv")
        return readTabSeparatedFile(path, set);
    if (extension == u"csv")
        return readCommaSeparatedFile(path, set);
    if (extension == u"kvtml")
        return readVocabularyFile(path, set);
    return readCardSetFile(path, set);
}
