#include "core/textitemreader.h"
#include "tests/core/shortreaddevice.h"

#include <QBuffer>
#include <QTest>

namespace {

QStringList readAll(QIODevice& device, FileEncoding* encoding = nullptr) {
    TextItemReader reader(device);
    QStringList items;
    while (!reader.atEnd())
        items << reader.readItem();
    if (encoding)
        *encoding = reader.encoding();
    return items;
}

QStringList readAll(const QByteArray& bytes, FileEncoding* encoding = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readAll(buffer, encoding);
}

} // namespace

class TestTextItemReader : public QObject {
    Q_OBJECT
private slots:
    void itemSyntax_data();
    void itemSyntax();
    void encodings_data();
    void encodings();
    void lineEndSplitAcrossBlocks();
    void shortReadsGiveWhatOneBufferGives_data();
    void shortReadsGiveWhatOneBufferGives();
    void readingPastTheEndGivesEmptyItems();
};

void TestTextItemReader::itemSyntax_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed line ends")
        << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("CR CR LF is an empty line")
        << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("commas separate") << QByteArray("a,b\r\nc\r\n") << QStringList{"a", "b", "c"};
    QTest::newRow("comma at line end") << QByteArray("a,\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("leading spaces skipped")
        << QByteArray("   a\r\n  b c\r\n") << QStringList{"a", "b c"};
    QTest::newRow("trailing spaces dropped")
        << QByteArray("a   \r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("empty lines are empty items") << QByteArray("\r\n\r\n") << QStringList{"", ""};
    QTest::newRow("spaces-only line") << QByteArray("    \r\nx\r\n") << QStringList{"", "x"};
    QTest::newRow("quoted keeps spaces and commas")
        << QByteArray("\"  a, b  \"\r\nc\r\n") << QStringList{"  a, b  ", "c"};
    QTest::newRow("quoted after spaces") << QByteArray("   \"q\"\r\n") << QStringList{"q"};
    QTest::newRow("after the closing quote, up to the comma is skipped")
        << QByteArray("\"a\"xyz,b\r\n") << QStringList{"a", "b"};
    QTest::newRow("after the closing quote, up to the line end is skipped")
        << QByteArray("\"a\" junk\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("quoted text spans lines")
        << QByteArray("\"a\r\nb\"\r\nc\r\n") << QStringList{"a\r\nb", "c"};
    QTest::newRow("empty quotes") << QByteArray("\"\"\r\nx\r\n") << QStringList{"", "x"};
    QTest::newRow("unterminated quote runs to the end")
        << QByteArray("\"abc\r\ndef") << QStringList{"abc\r\ndef"};
    QTest::newRow("a quote inside a plain item is kept")
        << QByteArray("say \"hi\"\r\n") << QStringList{"say \"hi\""};
    QTest::newRow("NUL bytes are characters")
        << QByteArray("a\0b\r\n", 5) << QStringList{QStringLiteral("a") + QChar(0) + "b"};
}

void TestTextItemReader::itemSyntax() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    QCOMPARE(readAll(bytes), items);
}

void TestTextItemReader::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n\x80\r\n")
                                  << QStringList{"caf\u00E9", "\u20AC"} << false;
    QTest::newRow("UTF-8 without a mark is read as Windows-1252")
        << QByteArray("caf\xC3\xA9\r\n") << QStringList{"caf\u00C3\u00A9"} << false;
    QTest::newRow("UTF-8 behind the mark") << QByteArray("\xEF\xBB\xBF"
                                                         "caf\xC3\xA9\r\n\xCE\xA9\r\n")
                                           << QStringList{"caf\u00E9", "\u03A9"} << true;
    QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << QStringList{} << true;
    QTest::newRow("invalid UTF-8 behind the mark") << QByteArray("\xEF\xBB\xBF\xFF\xFE\r\nok\r\n")
                                                   << QStringList{"\uFFFD\uFFFD", "ok"} << true;
}

void TestTextItemReader::encodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    QFETCH(bool, utf8);
    FileEncoding encoding = FileEncoding::Windows1252;
    QCOMPARE(readAll(bytes, &encoding), items);
    QCOMPARE(encoding == FileEncoding::Utf8WithBom, utf8);
}

void TestTextItemReader::lineEndSplitAcrossBlocks() {
    // The reader decodes 64 KiB at a time; a CR LF that straddles two blocks is still
    // one line end.
    QByteArray bytes(64 * 1024 - 1, 'x');
    bytes += "\r\nnext\r\n";
    const QStringList items = readAll(bytes);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(1), QStringLiteral("next"));
}

void TestTextItemReader::shortReadsGiveWhatOneBufferGives_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qint64>>("readSizes");
    const QByteArray mixed("a,\"b, c\"\r\n  d \r\n\"e\r\nf\" x\rg\n\r\n\xE9\x80");
    for (qint64 size = 1; size <= 4; ++size)
        QTest::addRow("mixed file, reads of %lld", size) << mixed << QList<qint64>{size};
    QTest::newRow("mixed file, reads of 1, 3, 2") << mixed << QList<qint64>{1, 3, 2};
    QTest::newRow("CR and LF in two reads") << QByteArray("a\r\nb\r\n") << QList<qint64>{2};
    QTest::newRow("UTF-8 character in two reads") << QByteArray("\xEF\xBB\xBF"
                                                                "caf\xC3\xA9\r\n")
                                                  << QList<qint64>{7};
    // Found by the short-read fuzzer.
    QTest::newRow("byte-order mark in two reads")
        << QByteArray("\xEF\xBB\xBFx\r\n") << QList<qint64>{1};
    QTest::newRow("stray byte at the end of a read") << QByteArray("\xEF\xBB\xBF"
                                                                   "caf\xE9\nx\n")
                                                     << QList<qint64>{7};
}

void TestTextItemReader::shortReadsGiveWhatOneBufferGives() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<qint64>, readSizes);
    FileEncoding whole = FileEncoding::Windows1252;
    const QStringList expected = readAll(bytes, &whole);
    ShortReadDevice device(bytes, readSizes);
    FileEncoding split = FileEncoding::Windows1252;
    const QStringList items = readAll(device, &split);
    QEXPECT_FAIL("byte-order mark in two reads", "the mark is looked for in the first read only",
                 Abort);
    QEXPECT_FAIL("stray byte at the end of a read",
                 "the character after an unfinished UTF-8 sequence that ends a read is lost",
                 Abort);
    QCOMPARE(items, expected);
    QCOMPARE(split, whole);
}

void TestTextItemReader::readingPastTheEndGivesEmptyItems() {
    QBuffer buffer;
    buffer.setData("front");
    buffer.open(QIODevice::ReadOnly);
    TextItemReader reader(buffer);
    QCOMPARE(reader.readItem(), QStringLiteral("front"));
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.readItem(), QString());
    QVERIFY(!reader.failed());
}

QTEST_GUILESS_MAIN(TestTextItemReader)
#include "test_textitemreader.moc"
