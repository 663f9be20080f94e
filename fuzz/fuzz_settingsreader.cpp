// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any settings file must load without a crash, a hang or runaway memory, and what it
// gave must come back the same from the file the program writes at its end.
#include "core/files/settingsfile.h"
#include "fuzz/fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path =
        Fuzzing::scratchFile(QStringLiteral("read.ini"), Fuzzing::bytes(data, size));
    Settings read;
    readSettingsFile(path, read);

    const QString written = Fuzzing::scratchFile(QStringLiteral("written.ini"), {});
    const FileResult result = writeSettingsFile(written, read);
    if (!result.ok)
        Fuzzing::fail("settings not written:", result.error);
    Settings again;
    readSettingsFile(written, again);
    if (again.cardOrder != read.cardOrder || again.faceOrder != read.faceOrder ||
        again.colourChanges != read.colourChanges)
        Fuzzing::fail("numbers changed on the way back");
    if (!Fuzzing::sameText(read.cardFont, again.cardFont, true))
        Fuzzing::fail("card font changed on the way back:",
                      read.cardFont + QStringLiteral(" -> ") + again.cardFont);
    return 0;
}
