// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cp1252codec.h"

#include <QTest>

// Checks that Windows-1252 decoding gives each of the 256 bytes a character and that encodeExactly
// returns the same byte for it, or nothing for a text it can't represent in full. The round trip
// covers all bytes at once, while the rows pin single pairs that a matching error in both
// directions would hide.
class TestCp1252Codec : public QObject {
    Q_OBJECT
private slots:
    void everyByteRoundTrips();
    void knownCharacters_data();
    void knownCharacters();
    void charactersOutsideTheCodePage();
};

void TestCp1252Codec::everyByteRoundTrips() {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = Cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    const auto bytes = Cp1252::encodeExactly(text);
    // Has to come before the dereference below, as the optional may be empty.
    QVERIFY(bytes);
    QCOMPARE(*bytes, all);
}

void TestCp1252Codec::knownCharacters_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("a acute") << 0xE1 << 0x00E1;
    QTest::newRow("sharp s") << 0xDF << 0x00DF;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("left double quote") << 0x93 << 0x201C;
    QTest::newRow("right double quote") << 0x94 << 0x201D;
    QTest::newRow("y diaeresis") << 0x9F << 0x0178;
    // Bytes the code page leaves undefined map to the control character of the same number, so
    // they survive a round trip.
    QTest::newRow("undefined 0x81") << 0x81 << 0x0081;
    QTest::newRow("undefined 0x9D") << 0x9D << 0x009D;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("NUL") << 0x00 << 0x0000;
}

void TestCp1252Codec::knownCharacters() {
    QFETCH(int, byte);
    QFETCH(int, unicode);
    QCOMPARE(int(Cp1252::decode(static_cast<unsigned char>(byte)).unicode()), unicode);
    const QString text(QChar(static_cast<char16_t>(unicode)));
    // A refused text turns into "none", which can't equal a single byte.
    QCOMPARE(Cp1252::encodeExactly(text).value_or("none"), QByteArray(1, static_cast<char>(byte)));
}

void TestCp1252Codec::charactersOutsideTheCodePage() {
    // U+0080 is refused although byte 0x80 exists, because that byte belongs to U+20AC.
    for (const QString& text : {QStringLiteral("\u03A9"), QStringLiteral("\u0080"),
                                QStringLiteral("ok \u4E2D"), QString::fromUcs4(U"\U0001F600")}) {
        QVERIFY2(!Cp1252::encodeExactly(text), qPrintable(text));
    }
    // One character without a byte refuses the whole text.
    QVERIFY(!Cp1252::encodeExactly(QStringLiteral("a\u03A9b")));
}

QTEST_GUILESS_MAIN(TestCp1252Codec)
#include "test_cp1252codec.moc"
