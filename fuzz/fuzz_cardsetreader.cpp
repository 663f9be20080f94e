// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any file must load without a crash, a hang or runaway memory. What loads is a set the
// windows can show; a file that is refused leaves the set in memory as it was.
#include "core/files/cardsetfile.h"
#include "fuzz/fuzzing.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path =
        Fuzzing::scratchFile(QStringLiteral("set.crd"), Fuzzing::bytes(data, size));
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    const auto before = std::make_unique<CardSet>(*set);
    const FileResult result = readCardSetFile(path, *set);
    if (result.ok && (set->count() < 1 || set->count() > MaxCards))
        Fuzzing::fail("card count out of range:", QString::number(set->count()));
    if (!result.ok &&
        (set->count() != before->count() || (*set)[1].storedFront() != (*before)[1].storedFront()))
        Fuzzing::fail("a refused file changed the set:", result.error);
    return 0;
}
