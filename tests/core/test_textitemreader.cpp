// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/textitemreader.h"
#include "tests/core/shortreaddevice.h"

#include "core/cards/cardset.h"

#include <QBuffer>
#include <QTest>

namespace {

// The reader takes a file for UTF-8 only behind these three bytes; test bytes without them are
// read as Windows-1252.
const QByteArray Bom("\xEF\xBB\xBF");
const QString Emoji = QString::fromUcs4(U"\U0001F600");
// Made from its code: QString drops a leading U+FEFF of a char literal as a mark.
const QString ZeroWidthNoBreakSpace(QChar(0xFEFF));

// Drains a reader over the device. Asking atEnd() before each item is what makes a file with
// nothing but the mark give an empty list and not one empty item.
QStringList readAll(QIODevice& device, FileEncoding* encoding = nullptr,
                    qint64 blockSize = TextItemReader::DefaultBlockSize) {
    TextItemReader reader(device, blockSize);
    QStringList items;
    while (!reader.atEnd())
        items << reader.readItem();
    if (encoding)
        *encoding = reader.encoding();
    return items;
}

QStringList readAll(const QByteArray& bytes, FileEncoding* encoding = nullptr,
                    qint64 blockSize = TextItemReader::DefaultBlockSize) {
    QBuffer buffer;
    // The order matters: QBuffer ignores setData() once it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readAll(buffer, encoding, blockSize);
}

} // namespace

// A slot with a _data partner runs once per row of it. The tables of syntax and encodings spell
// out the expected items; the tests on block ends then deliver bytes in other portions, through a
// small block size, a 64 KiB boundary or a device with short reads, and the items must not change.
// A new rule of the format needs a row in both kinds, since a reader can be right on one buffer
// and wrong where a block ends.
class TestTextItemReader : public QObject {
    Q_OBJECT
private slots:
    void itemSyntax_data();
    void itemSyntax();
    void encodings_data();
    void encodings();
    void stopsAreFoundAtEveryOffset_data();
    void stopsAreFoundAtEveryOffset();
    void lineEndSplitAcrossBlocks();
    void textDoesNotDependOnWhereBlocksEnd_data();
    void textDoesNotDependOnWhereBlocksEnd();
    void damagedByteAtTheEndOfABlockShiftsNothing();
    void longItemsKeepOneCodePointMoreThanACard_data();
    void longItemsKeepOneCodePointMoreThanACard();
    void shortReadsGiveWhatOneBufferGives_data();
    void shortReadsGiveWhatOneBufferGives();
    void readingPastTheEndGivesEmptyItems();
};

// The rows carry no mark and hold ASCII alone, so only the syntax is at stake. A line end closes
// an item and does not open another: a, CR LF, b, CR LF gives two items, not three.
void TestTextItemReader::itemSyntax_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed line ends")
        << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    // The first CR ends the line of a; the second pairs with the LF and ends a line with nothing
    // in it. Taking all three as one line end would lose the empty item.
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
    // The length 5 is given because QByteArray would otherwise stop at the NUL and the row would
    // test the letter a alone.
    QTest::newRow("NUL bytes are characters")
        << QByteArray("a\0b\r\n", 5) << QStringList{QStringLiteral("a") + QChar(0) + "b"};
}

void TestTextItemReader::itemSyntax() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    QCOMPARE(readAll(bytes), items);
}

void TestTextItemReader::stopsAreFoundAtEveryOffset_data() {
    QTest::addColumn<QByteArray>("stop");
    QTest::addColumn<bool>("quoted");
    QTest::newRow("comma") << QByteArray(",") << false;
    QTest::newRow("CR LF") << QByteArray("\r\n") << false;
    QTest::newRow("lone LF") << QByteArray("\n") << false;
    QTest::newRow("lone CR") << QByteArray("\r") << false;
    // The CR LF belongs to this stop: what follows a closing quote is skipped up to the line end,
    // so without it the next text would be dropped.
    QTest::newRow("closing quote") << QByteArray("\"\r\n") << true;
}

void TestTextItemReader::stopsAreFoundAtEveryOffset() {
    // The scan takes several units at a time: a stop at any offset of a run, before or
    // after a whole step, must end the item there. The filler holds the units next to the
    // stops' (+ - for the comma, ! # for the quote, LF+1, CR+1) and one with a stop's low byte
    // (U+012C), so that a near miss taken for a hit shows.
    QFETCH(QByteArray, stop);
    QFETCH(bool, quoted);
    // 47 units, more than the largest offset of 33, so both cuts below have their full length at
    // every offset. No unit is a space or a quote, which would be trimmed or open quoted text.
    const QString filler = QString::fromUtf8("+-!#\x0B\x0E\xC4\xAC") + QString(40, u'x');
    for (qsizetype offset = 0; offset <= 33; ++offset) {
        const QString before = filler.left(offset);
        const QString after = filler.mid(3, 21);
        const QByteArray opening = quoted ? "\"" : "";
        // The mark is needed because U+012C has no place in Windows-1252. At offset 2 with a comma
        // the bytes are the mark, +-, the comma, then # and the rest, and the items must be "+-"
        // and the 21 units from # on.
        const QByteArray bytes = Bom + opening + before.toUtf8() + stop + after.toUtf8() + "\r\n";
        QVERIFY2(readAll(bytes) == (QStringList{before, after}),
                 qPrintable(QStringLiteral("stop at offset %1").arg(offset)));
    }
}

void TestTextItemReader::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n\x80\r\n")
                                  << QStringList{"caf\u00E9", "\u20AC"} << false;
    QTest::newRow("UTF-8 without a mark is read as Windows-1252")
        << QByteArray("caf\xC3\xA9\r\n") << QStringList{"caf\u00C3\u00A9"} << false;
    // The literal is in two parts because c, a and f are hex digits and would be read into the
    // \xBF escape.
    QTest::newRow("UTF-8 behind the mark") << QByteArray("\xEF\xBB\xBF"
                                                         "caf\xC3\xA9\r\n\xCE\xA9\r\n")
                                           << QStringList{"caf\u00E9", "\u03A9"} << true;
    QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << QStringList{} << true;
    // Each bad byte becomes one U+FFFD, and the file stays UTF-8: damage does not make the reader
    // fall back to Windows-1252.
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
    // After 65535 letters the CR is the last byte of the first block and the LF the first of the
    // second.
    bytes += "\r\nnext\r\n";
    const QStringList items = readAll(bytes);
    // An LF taken for a line end of its own would add an empty item and make three. The first item
    // is not compared, as the reader cuts long items short.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(1), QStringLiteral("next"));
}

void TestTextItemReader::textDoesNotDependOnWhereBlocksEnd_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("lone lead byte before a comma") << Bom + "a\xC3,b\r\nc\r\n"
                                                   << QStringList{"a\uFFFD", "b", "c"};
    // One U+FFFD for each byte of a cut sequence, not one for the sequence as a whole; the rows
    // below count on the same rule.
    QTest::newRow("cut three-byte sequence before a comma") << Bom + "\xE2\x82,x\r\n"
                                                            << QStringList{"\uFFFD\uFFFD", "x"};
    QTest::newRow("cut four-byte sequence before a line end")
        << Bom + "\xF0\x9F\x98\r\nz" << QStringList{"\uFFFD\uFFFD\uFFFD", "z"};
    QTest::newRow("stray continuation bytes")
        << Bom + "\x80\x80\x80\x80\x80,q" << QStringList{QString(5, QChar(0xFFFD)), "q"};
    QTest::newRow("whole sequences of every length")
        << Bom + "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80,\xCE\xA9"
        << QStringList{"\u00E9\u20AC" + Emoji, "\u03A9"};
    QTest::newRow("overlong forms and encoded surrogates")
        << Bom + "\xC0\xAF,\xED\xA0\x80,\xE0\x80\xAF,ok"
        << QStringList{"\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD", "ok"};
    QTest::newRow("lead byte at the end of the file")
        << Bom + "x\r\n\xE2\x82" << QStringList{"x", "\uFFFD\uFFFD"};
    QTest::newRow("U+FEFF after the mark is text")
        << Bom + Bom + "x\r\n" + Bom + "y"
        << QStringList{ZeroWidthNoBreakSpace + "x", ZeroWidthNoBreakSpace + "y"};
    // With a block of two bytes the reader has just 0xEF 0xBB in hand and must see the third byte
    // before it settles on an encoding.
    QTest::newRow("Windows-1252 that starts like the mark")
        << QByteArray("\xEF\xBB,\xBF\xE9") << QStringList{"\u00EF\u00BB", "\u00BF\u00E9"};
    QTest::newRow("mark only") << Bom << QStringList{};
}

void TestTextItemReader::textDoesNotDependOnWhereBlocksEnd() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    FileEncoding whole = FileEncoding::Windows1252;
    QCOMPARE(readAll(bytes, &whole), items);
    // Every block size up to the whole puts block ends at every offset of the bytes.
    for (qint64 blockSize = 1; blockSize <= bytes.size(); ++blockSize) {
        FileEncoding encoding = FileEncoding::Windows1252;
        const QStringList split = readAll(bytes, &encoding, blockSize);
        QVERIFY2(split == items, qPrintable(QStringLiteral("block size %1").arg(blockSize)));
        QCOMPARE(encoding, whole);
    }
}

void TestTextItemReader::damagedByteAtTheEndOfABlockShiftsNothing() {
    // A lone lead byte as the last byte of the first 64 KiB block, then a comma.
    QByteArray bytes = Bom + "t1\r\nt2\r\n";
    // 11 bytes stand before the letters, so 65524 letters and then 0xC3 fill the block to its last
    // byte.
    bytes += QByteArray(TextItemReader::DefaultBlockSize - 1 - bytes.size(), 'a');
    bytes += "\xC3,back 1\r\nfront 2\r\nback 2\r\n";
    // The U+FFFD lies far beyond the kept part of the third item, so what counts is the items
    // after it: with the comma swallowed, "back 1" would vanish into the long item.
    QCOMPARE(readAll(bytes), (QStringList{"t1", "t2", QString(CardTextLength + 1, u'a'), "back 1",
                                          "front 2", "back 2"}));
}

void TestTextItemReader::longItemsKeepOneCodePointMoreThanACard_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("item");
    const QString letters(CardTextLength - 1, u'a');
    QString emojis;
    for (int i = 0; i < 200; ++i)
        emojis += Emoji;
    QTest::newRow("300 letters") << QString(300, u'b') << QString(CardTextLength + 1, u'b');
    // 127 letters, the emoji as the 128th character and x as the 129th are kept: 129 code points
    // but 130 UTF-16 units.
    QTest::newRow("emoji at character 128") << letters + Emoji + "xyz" << letters + Emoji + "x";
    QTest::newRow("emoji at character 129")
        << letters + "x" + Emoji + "yz" << letters + "x" + Emoji;
    QTest::newRow("emoji at character 130") << letters + "xy" + Emoji << letters + "xy";
    QTest::newRow("200 emojis") << emojis << emojis.left(2 * (CardTextLength + 1));
    QTest::newRow("200 emojis quoted")
        << "\"" + emojis + "\"" << emojis.left(2 * (CardTextLength + 1));
}

void TestTextItemReader::longItemsKeepOneCodePointMoreThanACard() {
    QFETCH(QString, text);
    QFETCH(QString, item);
    // The item "next" shows that the part beyond the limit is read past and does not come back as
    // an item.
    QCOMPARE(readAll(Bom + text.toUtf8() + "\r\nnext\r\n"), (QStringList{item, "next"}));
}

void TestTextItemReader::shortReadsGiveWhatOneBufferGives_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qint64>>("readSizes");
    // Seven items: a; "b, c"; d; e CR LF f; g; an empty one; and two Windows-1252 characters. The
    // final 0xE9 0x80 would begin a three-byte sequence in UTF-8, so the missing mark must be
    // noticed too, however the reads fall.
    const QByteArray mixed("a,\"b, c\"\r\n  d \r\n\"e\r\nf\" x\rg\n\r\n\xE9\x80");
    for (qint64 size = 1; size <= 4; ++size)
        QTest::addRow("mixed file, reads of %lld", size) << mixed << QList<qint64>{size};
    QTest::newRow("mixed file, reads of 1, 3, 2") << mixed << QList<qint64>{1, 3, 2};
    QTest::newRow("CR and LF in two reads") << QByteArray("a\r\nb\r\n") << QList<qint64>{2};
    // Seven bytes are the mark, c, a, f and 0xC3; the 0xA9 that completes the character comes with
    // the next read.
    QTest::newRow("UTF-8 character in two reads") << QByteArray("\xEF\xBB\xBF"
                                                                "caf\xC3\xA9\r\n")
                                                  << QList<qint64>{7};
    // Found by the short-read fuzzer.
    QTest::newRow("byte-order mark in two reads")
        << QByteArray("\xEF\xBB\xBFx\r\n") << QList<qint64>{1};
    // 0xE9 calls for two more bytes, but the next read starts with LF. The LF must still end the
    // line and 0xE9 become one U+FFFD.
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
    // Reading on past the end is no error; failed() must stay false.
    QVERIFY(!reader.failed());
}

QTEST_GUILESS_MAIN(TestTextItemReader)
#include "test_textitemreader.moc"
