#include "core/anycardsetfile.h"

#include "core/cardsetfile.h"
#include "core/delimitedtextfile.h"
#include "core/vocabularyfile.h"

#include <QFileInfo>

QString openCardSetFilter() {
    return QStringLiteral("Card Sets (*.crd)|*.crd|"
                          "Tab-Separated Text (*.txt *.tsv)|*.txt;*.tsv|"
                          "Comma-Separated Values (*.csv)|*.csv|"
                          "KDE Vocabulary Files (*.kvtml)|*.kvtml|"
                          "All Files (*.*)|*.*");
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
