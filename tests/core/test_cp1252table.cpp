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

QTEST_GUILESS_MAIN(TestCp1252Table)
#include "test_cp1252table.moc"
