#include "fuzz/fuzzing.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzzing {

QString scratchFile(const QString& name, QByteArrayView bytes) {
    static QTemporaryDir folder;
    if (!folder.isValid())
        fail("no scratch folder", folder.errorString());
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        fail("cannot write the scratch file", file.errorString());
    return path;
}

void fail(const QString& what, const QString& detail) {
    // QDebug quotes the text and escapes what cannot be printed.
    QString shown;
    QDebug(&shown) << detail;
    std::fprintf(stderr, "FINDING: %s %s\n", qUtf8Printable(what), qUtf8Printable(shown));
    std::abort();
}

bool sameText(const QString& written, const QString& read, bool quotesReplaced) {
    if (written == read)
        return true;
    if (!quotesReplaced || written.size() != read.size())
        return false;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QChar w = written.at(i);
        const QChar r = read.at(i);
        const bool typographic = r == QChar(0x201C) || r == QChar(0x201D);
        if (w != r && !(w == QLatin1Char('"') && typographic))
            return false;
    }
    return true;
}

} // namespace Fuzzing
