// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/anycardsetfile.h"

#include "core/files/cardsetfile.h"
#include "core/files/fileentry.h"
#include "core/files/filereaddevice.h"
#include "core/import/binaryfile.h"
#include "core/import/delimitedtextfile.h"
#include "core/import/importnotice.h"
#include "core/import/vocabularyfile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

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
    // Each entry is a description and its patterns with a bar between, and a bar also parts the
    // entries. The five entries here make ten parts and nine bars; one bar too many or too few
    // would pair descriptions with the wrong patterns.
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

// The first bytes of the file, for telling its kind, and one more where the file goes
// on; nothing when there is no ordinary file to open (the reader then says why). A read
// that fails leaves the reason in error.
QByteArray headOf(const QString& path, FileOperations& files, QString* error = nullptr) {
    if (notAFile(QFileInfo(path)))
        return {};
    FileReadDevice file(files);
    if (!file.openFile(path))
        return {};
    QByteArray head(FileKindHeadSize + 1, Qt::Uninitialized);
    qint64 size = 0;
    while (size < head.size()) {
        const qint64 got = file.read(head.data() + size, head.size() - size);
        if (got < 0 && error)
            *error = file.errorString();
        if (got <= 0)
            break;
        size += got;
    }
    head.truncate(size);
    return head;
}

bool holdsNulCharacters(const CardSet& set) {
    for (int i = 0; i <= set.count(); ++i) {
        if (set[i].storedFront().contains(QChar(0)) || set[i].storedBack().contains(QChar(0)))
            return true;
    }
    return false;
}

} // namespace

FileKind kindOfFile(const QString& path, FileOperations& files) {
    return kindOfFile(path, headOf(path, files));
}

LoadResult readAnyCardSetFile(const QString& path, CardSet& set, FileOperations& files) {
    QString error;
    const QByteArray head = headOf(path, files, &error);
    if (!error.isEmpty())
        return FileResult::failure(error);
    // The readers refuse NUL bytes in what they read, after a size that is too large.
    if (const auto binary = signatureOf(head))
        return FileResult::failure(notACardSetMessage(*binary));
    switch (kindOfFile(path, head)) {
    case FileKind::TabSeparated:
        return readTabSeparatedFile(path, set, files);
    case FileKind::CommaSeparated:
        return readCommaSeparatedFile(path, set, files);
    case FileKind::Vocabulary:
        return readVocabularyFile(path, set, files);
    case FileKind::CardSet:
        break;
    }
    // A text file holds no NUL byte: neither where the kind was told nor in a card further
    // on. (The list readers look at every byte they read themselves.)
    const QString noText = notACardSetMessage(BinaryKind::NulBytes);
    if (head.contains('\0'))
        return FileResult::failure(noText);
    int cardsInFile = 0;
    auto loaded = std::make_unique<CardSet>(set);
    LoadResult result = readCardSetFile(path, *loaded, &cardsInFile, files);
    if (!result.ok)
        return result;
    if (holdsNulCharacters(*loaded))
        return FileResult::failure(noText);
    set = *loaded;
    result.cardsInFile = cardsInFile;
    if (cardsInFile > MaxCards)
        result.notice = importNotice({.cards = cardsInFile}, ImportUnit::Line);
    return result;
}

std::optional<QString> noTextIn(const QString& path, FileOperations& files) {
    if (const auto binary = binaryKindOf(headOf(path, files)))
        return notACardSetMessage(*binary);
    return std::nullopt;
}

bool isImportedFileName(const QString& path) {
    return kindOfName(path) != FileKind::CardSet;
}

QString cardSetFileName(const QString& path) {
    if (!isImportedFileName(path))
        return path;
    // The suffix is what follows the last dot, and that dot stays: "words.v2.csv" loses "csv" and
    // becomes "words.v2.crd".
    const QString extension = QFileInfo(path).suffix();
    return path.left(path.size() - extension.size()) + QStringLiteral("crd");
}
