// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/fuzzing.h"

#include "core/cards/codepoints.h"
#include "core/import/anycardsetfile.h"
#include "core/import/delimitedtextfile.h"
#include "core/import/importedcards.h"
#include "core/import/onelinetext.h"
#include "core/import/vocabularyfile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <memory>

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

namespace {

bool onOneLine(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(), breaksTheLine);
}

void checkTitle(const QString& title) {
    if (!onOneLine(title) || CodePoints::count(title) > ImportedTitleLength)
        fail("a title that the editor cannot take:", title);
}

// The reader the name stands for, so that each target fuzzes its own reader whatever the
// bytes look like (loading tells a file's kind from its content).
LoadResult readAsNamed(const QString& path, CardSet& set) {
    switch (kindOfName(path)) {
    case FileKind::TabSeparated:
        return readTabSeparatedFile(path, set);
    case FileKind::CommaSeparated:
        return readCommaSeparatedFile(path, set);
    case FileKind::Vocabulary:
        return readVocabularyFile(path, set);
    case FileKind::CardSet:
        break;
    }
    return readAnyCardSetFile(path, set);
}

// Loading as the windows load: whatever reader the content picks, a set in range or the
// set as it was.
void loadAsTheWindowsDo(const QString& path) {
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    const LoadResult result = readAnyCardSetFile(path, *set);
    if (result.ok && (set->count() < 1 || set->count() > MaxCards))
        fail("card count out of range:", QString::number(set->count()));
    if (!result.ok && set->count() != 1)
        fail("a refused file changed the set:", result.error);
}

} // namespace

void loadAsSet(const QString& name, QByteArrayView bytes) {
    const QString path = scratchFile(name, bytes);
    loadAsTheWindowsDo(path);
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    const auto before = std::make_unique<CardSet>(*set);
    const LoadResult result = readAsNamed(path, *set);
    if (!result.ok) {
        if (set->count() != before->count() ||
            (*set)[1].storedFront() != (*before)[1].storedFront() ||
            set->header().storedFront() != before->header().storedFront())
            fail("a refused file changed the set:", result.error);
        if (!result.notice.isEmpty())
            fail("a refused file told what did not fit:", result.notice);
        return;
    }
    if (set->count() < 1 || set->count() > MaxCards)
        fail("card count out of range:", QString::number(set->count()));
    checkTitle(set->header().trimmedFront());
    checkTitle(set->header().trimmedBack());
    for (int i = 1; i <= set->count(); ++i) {
        const QString front = (*set)[i].trimmedFront();
        const QString back = (*set)[i].trimmedBack();
        if (front.isEmpty() && back.isEmpty())
            fail("a card without text:", QString::number(i));
        if (!onOneLine(front) || !onOneLine(back))
            fail("a card text on more than one line:", front + QLatin1Char('|') + back);
    }
}

std::unique_ptr<CardSet> setFrom(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int count = input.ConsumeIntegralInRange<int>(1, MaxCards);
    const QList<QByteArray> texts =
        bytes(data, input.remaining_bytes()).toByteArray().split('\xFF');
    auto set = std::make_unique<CardSet>();
    for (int i = 0; i <= count; ++i) {
        (*set)[i].setFront(QString::fromUtf8(texts.value(2 * i)));
        (*set)[i].setBack(QString::fromUtf8(texts.value(2 * i + 1)));
    }
    set->setCount(count);
    return set;
}

QStringList textsAsWritten(const CardSet& set, int first, int last) {
    QStringList texts;
    for (int i = first; i <= last; ++i)
        texts << set[i].trimmedFront() << set[i].trimmedBack();
    for (QString& text : texts)
        text.replace(QChar(0), QChar::ReplacementCharacter);
    return texts;
}

void expectSame(const QStringList& written, const QStringList& read, bool quotesReplaced) {
    if (written.size() != read.size())
        fail("texts read:", QString::number(read.size()));
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (!sameText(written.at(i), read.at(i), quotesReplaced))
            fail(QStringLiteral("text %1 of the file changed:").arg(i),
                 written.at(i) + QStringLiteral(" -> ") + read.at(i));
    }
}

} // namespace Fuzzing
