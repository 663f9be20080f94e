// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The items of a file do not depend on how the device hands out its bytes: read in short
// reads of any sizes, a file gives the items, the encoding and the end that one buffer
// gives. Input: the file, followed by the read sizes (1 to 8 of them, 1 to 4096 bytes
// each) taken from its last bytes.
#include "core/files/textitemreader.h"
#include "fuzz/fuzzing.h"
#include "tests/core/shortreaddevice.h"

#include <QBuffer>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

struct Items {
    QStringList items;
    FileEncoding encoding;
    bool failed;
};

Items readAll(QIODevice& device) {
    TextItemReader reader(device);
    QStringList items;
    while (!reader.atEnd())
        items << reader.readItem();
    return {items, reader.encoding(), reader.failed()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    QList<qint64> readSizes(input.ConsumeIntegralInRange<int>(1, 8));
    for (qint64& readSize : readSizes)
        readSize = input.ConsumeIntegralInRange<qint64>(1, 4096);
    const QByteArray file = Fuzzing::bytes(data, input.remaining_bytes()).toByteArray();

    QBuffer whole;
    whole.setData(file);
    whole.open(QIODevice::ReadOnly);
    const Items expected = readAll(whole);
    ShortReadDevice device(file, readSizes);
    const Items got = readAll(device);

    if (got.encoding != expected.encoding)
        Fuzzing::fail("the encoding depends on the read sizes");
    if (got.failed != expected.failed)
        Fuzzing::fail("short reads were taken for a failure");
    if (got.items != expected.items)
        Fuzzing::fail("the items depend on the read sizes:",
                      expected.items.join(u'|') + QStringLiteral(" -> ") + got.items.join(u'|'));
    return 0;
}
