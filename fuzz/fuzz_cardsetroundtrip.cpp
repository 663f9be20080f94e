// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A set saved and loaded again is the same set: the same titles, the same number of
// cards, and every text the same as the windows show it (trailing spaces removed),
// except for the double quotes the writer says it turned into typographic ones. Cards
// appended to the saved file load after its own cards, the same way.
//
// Input: the last byte gives the number of cards (1 to 200); the bytes before it are
// texts separated by 0xFF, each read as UTF-8. They fill the titles, then the cards'
// front and back texts; the texts of cards beyond them are empty.
#include "core/files/cardsetfile.h"
#include "fuzz/fuzzing.h"

#include <memory>

namespace {

using Fuzzing::expectSame;
using Fuzzing::textsAsWritten;

std::unique_ptr<CardSet> load(const QString& path) {
    auto set = std::make_unique<CardSet>();
    const FileResult result = readCardSetFile(path, *set);
    if (!result.ok)
        Fuzzing::fail("saved file not read:", result.error);
    return set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto set = Fuzzing::setFrom(data, size);
    const int count = set->count();
    const QStringList texts = textsAsWritten(*set, 0, count);
    const QString path = Fuzzing::scratchFile(QStringLiteral("set.crd"), {});

    const FileResult saved = writeCardSetFile(path, *set);
    if (!saved.ok)
        Fuzzing::fail("set not saved:", saved.error);
    const auto loaded = load(path);
    if (loaded->count() != count)
        Fuzzing::fail("card count changed:", QString::number(loaded->count()));
    expectSame(texts, textsAsWritten(*loaded, 0, count), saved.quotesReplaced);

    const FileResult appended = appendToCardSetFile(path, *set);
    if (!appended.ok)
        Fuzzing::fail("set not appended:", appended.error);
    const auto combined = load(path);
    const int total = qMin(2 * count, MaxCards);
    if (combined->count() != total)
        Fuzzing::fail("card count after appending:", QString::number(combined->count()));
    expectSame(texts, textsAsWritten(*combined, 0, count), saved.quotesReplaced);
    expectSame(texts.mid(2, 2 * (total - count)), textsAsWritten(*combined, count + 1, total),
               appended.quotesReplaced);
    return 0;
}
