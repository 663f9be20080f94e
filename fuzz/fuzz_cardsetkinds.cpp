// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every set the program saves loads back as the same set under every name a user may give
// the file, a word list's, a list of values' and a vocabulary file's among them: the open
// takes it for a card set (it counts the file's cards), with the same titles and cards,
// but for the double quotes the writer says it turned into typographic ones.
//
// Input: as for fuzz_cardsetroundtrip (see Fuzzing::setFrom).
#include "core/files/cardsetfile.h"
#include "core/import/anycardsetfile.h"
#include "fuzz/fuzzing.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto set = Fuzzing::setFrom(data, size);
    const int count = set->count();
    const QStringList texts = Fuzzing::textsAsWritten(*set, 0, count);
    for (const char* name : {"set.crd", "set.txt", "set.tsv", "set.csv", "set.kvtml"}) {
        const QString path = Fuzzing::scratchFile(QString::fromLatin1(name), {});
        const FileResult saved = writeCardSetFile(path, *set);
        if (!saved.ok)
            Fuzzing::fail("set not saved:", saved.error);
        auto loaded = std::make_unique<CardSet>();
        const LoadResult result = readAnyCardSetFile(path, *loaded);
        if (!result.ok)
            Fuzzing::fail(QStringLiteral("%1 not loaded:").arg(name), result.error);
        if (result.cardsInFile != count)
            Fuzzing::fail(QStringLiteral("%1 not loaded as a card set:").arg(name),
                          QString::number(result.cardsInFile));
        if (loaded->count() != count)
            Fuzzing::fail(QStringLiteral("%1: card count changed:").arg(name),
                          QString::number(loaded->count()));
        Fuzzing::expectSame(texts, Fuzzing::textsAsWritten(*loaded, 0, count),
                            saved.quotesReplaced);
    }
    return 0;
}
