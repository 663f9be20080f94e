// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cp1252codec.h"

#include <QTest>

// The code page as a whole: a buffer decodes byte by byte as each byte does alone, and
// exactly the characters that some byte decodes to can be encoded, each to that byte;
// encoding exactly gives those bytes or, for any other character, nothing.
class TestCp1252Table : public QObject {
    Q_OBJECT
private slots:
    void bufferDecodesAsItsBytes();
    void everyCharacterEncodesToItsOwnByteOrNone();
    void theUpperControlRangeIsWindowsOwn();
};

void TestCp1252Table::bufferDecodesAsItsBytes() {
    QByteArray bytes;
    for (int round = 0; round < 3; ++round) {
        for (int byte = 255; byte >= 0; --byte)
            bytes.append(static_cast<char>(byte));
    }
    const QString text = Cp1252::decode(bytes);
    QCOMPARE(text.size(), bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        QCOMPARE(text.at(i), Cp1252::decode(static_cast<unsigned char>(bytes.at(i))));
}

void TestCp1252Table::everyCharacterEncodesToItsOwnByteOrNone() {
    QHash<char16_t, char> byteOf;
    for (int byte = 0; byte < 256; ++byte)
        byteOf.insert(Cp1252::decode(static_cast<unsigned char>(byte)).unicode(), char(byte));
    QCOMPARE(byteOf.size(), 256); // no two bytes share a character

    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const QString text(QChar(static_cast<char16_t>(unit)));
        const auto known = byteOf.constFind(static_cast<char16_t>(unit));
        const bool encodable = known != byteOf.constEnd();
        const auto single = Cp1252::encodeExactly(text);
        QVERIFY2(single.has_value() == encodable, qPrintable(QString::number(unit, 16)));
        if (single)
            QCOMPARE(*single, QByteArray(1, *known));
        const auto exactly = Cp1252::encodeExactly(QStringLiteral("ab") + text);
        QCOMPARE(exactly.has_value(), encodable);
        if (exactly)
            QCOMPARE(*exactly, QByteArray("ab") + *known);
    }
}

// 0x80 to 0x9F, where Windows-1252 differs from Latin-1, against the code page as its
// maker publishes it (the bytes it leaves undefined stand for the C1 controls of the same
// number), written out here on its own rather than taken from the codec.
void TestCp1252Table::theUpperControlRangeIsWindowsOwn() {
    const char16_t reference[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
    };
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        const char16_t expected = reference[byte - 0x80];
        QCOMPARE(int(Cp1252::decode(static_cast<unsigned char>(byte)).unicode()), int(expected));
        QCOMPARE(Cp1252::encodeExactly(QString(QChar(expected))), QByteArray(1, char(byte)));
    }
}

QTEST_GUILESS_MAIN(TestCp1252Table)
#include "test_cp1252table.moc"
