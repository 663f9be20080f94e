// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KDE vocabulary files, versions 1 and 2: any file must load without a crash, a hang or runaway
// memory, as a set the windows can show; a file that is refused leaves the set alone.
#include "fuzz/fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::loadAsSet(QStringLiteral("words.kvtml"), Fuzzing::bytes(data, size));
    return 0;
}
