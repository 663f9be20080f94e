// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The collection of an Anki package, as SQLite bytes from anywhere: it must be read or
// refused without a crash, a hang or runaway memory, and every card it gives must make
// texts from its templates.
#include "core/import/ankicardtexts.h"
#include "core/import/ankicollection.h"
#include "fuzz/fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AnkiCollection collection;
    if (!AnkiCollectionReader::read(
             QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)),
             collection)
             .ok)
        return 0;
    for (const AnkiCard& card : collection.cards) {
        const auto note = collection.notes.constFind(card.noteId);
        if (note == collection.notes.cend())
            continue;
        const auto type = collection.noteTypes.constFind(note->typeId);
        if (type == collection.noteTypes.cend())
            continue;
        const AnkiCardTexts texts = ankiCardTexts(*type, *note, card.ord);
        if (texts.leftOut.images < 0 || texts.leftOut.sounds < 0)
            Fuzzing::fail(QStringLiteral("a negative count of what was left out"));
    }
    return 0;
}
