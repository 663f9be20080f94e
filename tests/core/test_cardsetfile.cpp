// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "socketfile.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks that card sets survive being saved, loaded and appended to, and that bad files or targets
// are refused without harm. The tests build a set in memory or write raw bytes into a temporary
// folder, call the read, write or append function, then compare the resulting bytes or texts with
// literal values. Qt Test runs init() before every test and every data row, so no row depends on
// files left by another. The helpers give each text its own number, so a shifted, lost or stale
// item shows up in a comparison.
const QByteArray Bom("\xEF\xBB\xBF");

// A set of n cards whose texts name their card: "<prefix> front 7", "<prefix> back 7".
std::unique_ptr<CardSet> numberedSet(int n, const QString& prefix = QStringLiteral("card")) {
    // CardSet objects are kept on the heap throughout these tests instead of being locals on the
    // stack.
    auto set = std::make_unique<CardSet>();
    set->header().setFront(prefix + QStringLiteral(" fronts"));
    set->header().setBack(prefix + QStringLiteral(" backs"));
    for (int i = 1; i <= n; ++i) {
        (*set)[i].setFront(QStringLiteral("%1 front %2").arg(prefix).arg(i));
        (*set)[i].setBack(QStringLiteral("%1 back %2").arg(prefix).arg(i));
    }
    // The count is set after the texts, so places beyond the current count can be written. Several
    // tests rely on the reverse as well: places above a lowered count still hold their old texts
    // and can be read.
    set->setCount(n);
    return set;
}

// The count and every text up to it, for comparing two sets in one go.
QStringList textsOf(const CardSet& set) {
    // The count comes first, so two sets with the same leading texts but different counts still
    // compare unequal. Place 0 holds the titles, which is why a one-card set gives five strings:
    // "1", two titles, a front and a back.
    QStringList texts{QString::number(set.count())};
    // The bound keeps the loop inside the set's places even if a faulty load left a negative or
    // huge count. With a negative count just the titles are listed.
    for (int i = 0; i <= qBound(0, set.count(), MaxCards); ++i)
        texts << set[i].trimmedFront() << set[i].trimmedBack();
    return texts;
}

// The bytes are built by hand and not with writeCardSetFile, so the loading tests don't depend on
// the saving code. The result holds 2n + 2 items, and n = 0 gives the two titles alone.
QByteArray numberedFile(int n, const QByteArray& lineEnd = "\r\n") {
    QByteArray bytes = "file fronts" + lineEnd + "file backs" + lineEnd;
    for (int i = 1; i <= n; ++i)
        bytes += "file front " + QByteArray::number(i) + lineEnd + "file back " +
                 QByteArray::number(i) + lineEnd;
    return bytes;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot whose name ends in _data is no test itself: it fills the table for the slot
// of the same name, which then runs once per row.
class TestCardSetFile : public QObject {
    Q_OBJECT
private slots:
    void init();

    void textsRoundTrip_data();
    void textsRoundTrip();
    void defaultSetIsWrittenAsPlainLines();
    void windows1252TextsAreWrittenByteForByte();
    void textsOutsideWindows1252AreSavedAsUtf8();
    void titleThatBeginsLikeTheMarkSurvivesASave();
    void everySavedSetLoadsBack();

    void recordCounts_data();
    void recordCounts();
    void fileEndingAfterAFrontTextGivesAnEmptyBack();
    void fileWithoutRecordsIsRefused();
    void paddingAfterTheLastRecordIsNoCard_data();
    void paddingAfterTheLastRecordIsNoCard();
    void loadingKeepsShownMarksAndLaterPlaces();
    void longItemsKeepTheirFirst128Characters();
    void longTextsAreCutAsACardCutsThem_data();
    void longTextsAreCutAsACardCutsThem();
    void badInputNeverHurts_data();
    void badInputNeverHurts();
    void onlyOrdinaryFilesAreLoaded_data();
    void onlyOrdinaryFilesAreLoaded();
    void oversizedFilesAreRefused_data();
    void oversizedFilesAreRefused();

    void savingOverALongerFileLeavesNoTrace();
    void failuresLeaveEverythingAsItWas_data();
    void failuresLeaveEverythingAsItWas();
    void targetsThatAreNotFilesAreRefused_data();
    void targetsThatAreNotFilesAreRefused();

    void appendAddsCardsUnderTheFilesTitles_data();
    void appendAddsCardsUnderTheFilesTitles();
    void appendWritesTextsAsStored();
    void appendKeepsAUtf8File();
    void appendToAnEmptyFileKeepsTheMarksLetters();
    void appendToAFileOfTheUtf8MarkAlone();
    void appendRefusesWhatWindows1252CannotHold();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Owns the folder of the current test or row. QTemporaryDir deletes its folder when destroyed,
    // so replacing the pointer also removes the files of the row before.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCardSetFile::init() {
    // The new folder exists before the assignment destroys the old one, so the two never share a
    // path.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCardSetFile::textsRoundTrip_data() {
    QTest::addColumn<QString>("text");
    // What trimmedFront() or trimmedBack() must give after loading. It differs from the saved text
    // where trailing spaces are lost, since stored texts are padded with spaces, and where double
    // quotes had to be replaced.
    QTest::addColumn<QString>("loaded");
    // Whether the save must report that it changed quotes. A text that has to be quoted in the
    // file, because of a comma or a leading space for instance, can't also hold plain double
    // quotes.
    QTest::addColumn<bool>("quotesReplaced");
    QTest::newRow("plain") << "dog"
                           << "dog" << false;
    QTest::newRow("comma") << "dog, cat"
                           << "dog, cat" << false;
    QTest::newRow("leading spaces") << "   dog"
                                    << "   dog" << false;
    // A quote at the start would open a quoted item, so it must be replaced. The first quote of
    // the text becomes U+201C and the second U+201D.
    QTest::newRow("leading quote") << "\"Hi\" he said"
                                   << "\u201CHi\u201D he said" << true;
    // Quotes after the first character of a text that needs no quoting have no special meaning in
    // the file, so they stay as they are and nothing is reported.
    QTest::newRow("quotes inside") << "say \"hi\""
                                   << "say \"hi\"" << false;
    QTest::newRow("comma and quotes") << "a, \"b\""
                                      << "a, \u201Cb\u201D" << true;
    // The leading space forces quoting, so the inch mark is replaced too. As the first quote in
    // the text it turns into the opening form, U+201C, though nothing closes it.
    QTest::newRow("leading space and a quote") << " 5\" nail"
                                               << " 5\u201C nail" << true;
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("spaces only") << "    "
                                 << "" << false;
    QTest::newRow("trailing spaces") << "dog  "
                                     << "dog" << false;
    QTest::newRow("128 characters") << QString(128, u'w') << QString(128, u'w') << false;
    // 60 + 1 + 67 characters make exactly 128. The quotes that the comma calls for in the file
    // must not count towards that length, or the last letters would be lost.
    QTest::newRow("128 with a comma") << QString(60, u'a') + ',' + QString(67, u'b')
                                      << QString(60, u'a') + ',' + QString(67, u'b') << false;
    QTest::newRow("international") << "\u00E1\u00DF \u20AC"
                                   << "\u00E1\u00DF \u20AC" << false;
    QTest::newRow("outside Windows-1252") << "\u03A9 \u4E2D"
                                          << "\u03A9 \u4E2D" << false;
    QTest::newRow("line break") << "two\nlines"
                                << "two\nlines" << false;
    QTest::newRow("leading tab") << "\tx"
                                 << "\tx" << false;
    // Their Windows-1252 bytes are those of the UTF-8 byte-order mark.
    QTest::newRow("the mark's letters, then a quote") << "\u00EF\u00BB\u00BF\"Fr"
                                                      << "\u00EF\u00BB\u00BF\"Fr" << false;
    QTest::newRow("the mark's letters alone") << "\u00EF\u00BB\u00BF"
                                              << "\u00EF\u00BB\u00BF" << false;
    QTest::newRow("U+FEFF first") << QChar(0xFEFF) + QStringLiteral("x")
                                  << QChar(0xFEFF) + QStringLiteral("x") << false;
    QTest::newRow("DOS end-of-file byte") << "\x1A"
                                          << "\x1A" << false;
    QTest::newRow("U+FEFF first, then a Greek letter")
        << QChar(0xFEFF) + QStringLiteral("\u03A9") << QChar(0xFEFF) + QStringLiteral("\u03A9")
        << false;
    // Found by the round-trip fuzzer.
    QTest::newRow("leading byte-order mark in Windows-1252")
        << "\u00EF\u00BB\u00BFcaf\u00E9"
        << "\u00EF\u00BB\u00BFcaf\u00E9" << false;
}

void TestCardSetFile::textsRoundTrip() {
    QFETCH(QString, text);
    QFETCH(QString, loaded);
    QFETCH(bool, quotesReplaced);

    auto set = numberedSet(3);
    // The text is tried at three places: the very start of the file, where a byte-order mark would
    // be looked for, the middle, and the very end, where padding is dropped.
    set->header().setFront(text);
    (*set)[2].setFront(text);
    (*set)[3].setBack(text);
    const FileResult saved = writeCardSetFile(path("set.crd"), *set);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(saved.quotesReplaced, quotesReplaced);

    auto back = std::make_unique<CardSet>();
    const FileResult read = readCardSetFile(path("set.crd"), *back);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(back->count(), 3);
    QCOMPARE(back->header().trimmedFront(), loaded);
    // The neighbours of the three places are compared as well. If a text broke into two items, for
    // example at its comma or line break, all later items would move by one and these checks would
    // fail.
    QCOMPARE(back->header().trimmedBack(), QStringLiteral("card backs"));
    QCOMPARE((*back)[2].trimmedFront(), loaded);
    QCOMPARE((*back)[3].trimmedBack(), loaded);
    QCOMPARE((*back)[1].trimmedFront(), QStringLiteral("card front 1"));
    QCOMPARE((*back)[3].trimmedFront(), QStringLiteral("card front 3"));
}

void TestCardSetFile::defaultSetIsWrittenAsPlainLines() {
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    QVERIFY(writeCardSetFile(path("default.crd"), *set).ok);
    QCOMPARE(readBytes(path("default.crd")),
             QByteArray("English\r\nEnglish\r\nLoad a set of mnemo cards or enter text.\r\n"
                        "There is a limit of 200 cards per set.\r\n"));

    // The target starts with four cards, so a count of 1 afterwards shows that the load replaced
    // the count and didn't merely overwrite the first card.
    auto back = numberedSet(4);
    QVERIFY(readCardSetFile(path("default.crd"), *back).ok);
    QCOMPARE(back->count(), 1);
    QCOMPARE(back->header().trimmedFront(), QStringLiteral("English"));
    QCOMPARE((*back)[1].trimmedBack(), QStringLiteral("There is a limit of 200 cards per set."));
}

void TestCardSetFile::windows1252TextsAreWrittenByteForByte() {
    auto set = numberedSet(1);
    (*set)[1].setFront(QStringLiteral("caf\u00E9 \u20AC"));
    (*set)[1].setBack(QStringLiteral(" x, y"));
    QVERIFY(writeCardSetFile(path("cp.crd"), *set).ok);
    QCOMPARE(readBytes(path("cp.crd")),
             QByteArray("card fronts\r\ncard backs\r\ncaf\xE9 \x80\r\n\" x, y\"\r\n"));
}

void TestCardSetFile::textsOutsideWindows1252AreSavedAsUtf8() {
    auto set = numberedSet(1);
    (*set)[1].setBack(QStringLiteral("\u03A9mega"));
    QVERIFY(writeCardSetFile(path("utf8.crd"), *set).ok);
    const QByteArray bytes = readBytes(path("utf8.crd"));
    // One character that Windows-1252 lacks switches the whole file to UTF-8, and the mark at the
    // start is what tells the reader so. U+03A9 then takes the two bytes CE A9.
    QVERIFY(bytes.startsWith(Bom));
    QVERIFY(bytes.contains("\xCE\xA9mega\r\n"));
}

void TestCardSetFile::titleThatBeginsLikeTheMarkSurvivesASave() {
    // The first title is U+00EF U+00BB U+00BF "Fr, after a space the reader skips.
    QVERIFY(writeBytes(path("fr.crd"),
                       QByteArray::fromHex("20efbbbf2246720d0a44650d0a636861740d0a4b61747a650d0a"
                                           "636869656e0d0a48756e640d0a")));
    auto loaded = std::make_unique<CardSet>();
    QVERIFY(readCardSetFile(path("fr.crd"), *loaded).ok);
    QCOMPARE(textsOf(*loaded),
             (QStringList{"2", "\u00EF\u00BB\u00BF\"Fr", "De", "chat", "Katze", "chien", "Hund"}));

    // Loading dropped the space that kept the three letters away from the start of the file.
    // Written back as bare Windows-1252 bytes they would be taken for the mark, and the quote
    // after them would open a quoted item, so the save has to prevent both.
    QVERIFY(writeCardSetFile(path("again.crd"), *loaded).ok);
    auto reloaded = std::make_unique<CardSet>();
    QVERIFY(readCardSetFile(path("again.crd"), *reloaded).ok);
    QCOMPARE(textsOf(*reloaded), textsOf(*loaded));
}

void TestCardSetFile::everySavedSetLoadsBack() {
    // Random texts built from the pieces that the file's syntax treats specially.
    const QStringList pieces = {"a",
                                "\u00E9",
                                " ",
                                "  ",
                                ",",
                                "\"",
                                "\r\n",
                                "\r",
                                "\n",
                                "\t",
                                "\x1A",
                                "\u00EF\u00BB\u00BF",
                                QString(QChar(0xFEFF)),
                                "\u03A9",
                                QString::fromUcs4(U"\U0001F600")};
    // A fixed seed gives the same texts on every run, so a failing trial number can be reproduced.
    QRandomGenerator random(8);
    const auto randomText = [&] {
        QString text;
        // Zero to four pieces are joined, so empty texts occur too. The longest piece has three
        // characters, which keeps a text at 12 at most, far below the length at which a card would
        // cut it.
        for (int n = random.bounded(5); n > 0; --n)
            text += pieces.at(random.bounded(int(pieces.size())));
        return text;
    };
    for (int trial = 0; trial < 150; ++trial) {
        auto set = std::make_unique<CardSet>();
        set->setCount(1 + random.bounded(3));
        // Place 0 is included, so the titles get random texts as well.
        for (int i = 0; i <= set->count(); ++i) {
            (*set)[i].setFront(randomText());
            (*set)[i].setBack(randomText());
        }
        const FileResult saved = writeCardSetFile(path("random.crd"), *set);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        auto loaded = std::make_unique<CardSet>();
        QVERIFY(readCardSetFile(path("random.crd"), *loaded).ok);

        const QStringList expected = textsOf(*set);
        QStringList actual = textsOf(*loaded);
        // No piece contains a curly quote, so turning them back into plain ones can't hide any
        // other difference. Without a reported replacement the texts must match exactly.
        if (saved.quotesReplaced) {
            // The one change a save may make, and says it made.
            for (QString& text : actual)
                text.replace(QChar(0x201C), u'"').replace(QChar(0x201D), u'"');
        }
        // The texts are shown as hexadecimal UTF-8 because line ends, U+FEFF and control
        // characters would be invisible in the message. The loaded texts are taken afresh, before
        // the quotes were turned back.
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("trial %1: saved %2, loaded %3")
                                .arg(trial)
                                .arg(expected.join(u'|').toUtf8().toHex(),
                                     textsOf(*loaded).join(u'|').toUtf8().toHex())));
    }
}

void TestCardSetFile::recordCounts_data() {
    QTest::addColumn<int>("cardsInFile");
    QTest::addColumn<int>("cardsLoaded");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("200 load completely") << 200 << 200;
    QTest::newRow("201 stop at 200") << 201 << 200;
    QTest::newRow("250 stop at 200") << 250 << 200;
    // A file with titles alone is accepted, and the set gets one blank card because a loaded set
    // has at least one. This differs from an empty file, which is refused.
    QTest::newRow("header only gives one blank card") << 0 << 1;
}

void TestCardSetFile::recordCounts() {
    QFETCH(int, cardsInFile);
    QFETCH(int, cardsLoaded);
    QVERIFY(writeBytes(path("n.crd"), numberedFile(cardsInFile)));
    // The old texts differ from those in the file, so a place the load failed to overwrite would
    // be noticed. This matters most for the header-only row, where card 1 must become blank and
    // not keep "old front 1".
    auto set = numberedSet(3, QStringLiteral("old"));
    QVERIFY(readCardSetFile(path("n.crd"), *set).ok);
    QCOMPARE(set->count(), cardsLoaded);
    QCOMPARE(set->header().trimmedFront(), QStringLiteral("file fronts"));
    QCOMPARE(set->header().trimmedBack(), QStringLiteral("file backs"));
    if (cardsInFile == 0) {
        QCOMPARE((*set)[1].trimmedFront(), QString());
        QCOMPARE((*set)[1].trimmedBack(), QString());
    } else {
        QCOMPARE((*set)[cardsLoaded].trimmedFront(),
                 QStringLiteral("file front %1").arg(cardsLoaded));
        QCOMPARE((*set)[cardsLoaded].trimmedBack(),
                 QStringLiteral("file back %1").arg(cardsLoaded));
    }
}

void TestCardSetFile::fileEndingAfterAFrontTextGivesAnEmptyBack() {
    // The comma in the first line separates two items just as a line end does, so this one line
    // holds both titles.
    QVERIFY(writeBytes(path("short.crd"), "titles,backs\r\nfront 1\r\nback 1\r\nfront 2\r\n"));
    auto set = numberedSet(5, QStringLiteral("old"));
    QVERIFY(readCardSetFile(path("short.crd"), *set).ok);
    QCOMPARE(set->count(), 2);
    QCOMPARE(set->header().trimmedBack(), QStringLiteral("backs"));
    QCOMPARE((*set)[2].trimmedFront(), QStringLiteral("front 2"));
    // The missing back must be cleared. Left alone, it would still read "old back 2".
    QCOMPARE((*set)[2].trimmedBack(), QString());
}

void TestCardSetFile::fileWithoutRecordsIsRefused() {
    QVERIFY(writeBytes(path("empty.crd"), {}));
    auto set = numberedSet(4);
    const FileResult result = readCardSetFile(path("empty.crd"), *set);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    // A refused load must leave the caller's set as it was, both its count and its texts.
    QCOMPARE(set->count(), 4);
    QCOMPARE((*set)[4].trimmedFront(), QStringLiteral("card front 4"));
}

// The rows set the limits of one rule: a last front with no back after it is dropped if it is
// empty, blank or just an end-of-file byte. A back after it, even an empty one, or any other
// character in it makes it a card.
void TestCardSetFile::paddingAfterTheLastRecordIsNoCard_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts"); // the count, then the titles and the cards
    const QByteArray oneCard = "t1\r\nt2\r\nf1\r\nb1\r\n";
    const QStringList asOneCard = {"1", "t1", "t2", "f1", "b1"};
    const QStringList twoCards = {"2", "t1", "t2", "f1", "b1"};
    QTest::newRow("an empty line") << oneCard + "\r\n" << asOneCard;
    QTest::newRow("spaces") << oneCard + "   " << asOneCard;
    QTest::newRow("spaces and a line end") << oneCard + "  \r\n" << asOneCard;
    QTest::newRow("DOS end-of-file byte") << oneCard + "\x1A" << asOneCard;
    QTest::newRow("end-of-file byte after spaces, then a line end") << oneCard + "  \x1A\r\n"
                                                                    << asOneCard;
    QTest::newRow("empty quotes") << oneCard + "\"\"" << asOneCard;
    QTest::newRow("end-of-file byte in a UTF-8 file")
        << "\xEF\xBB\xBF" + oneCard + "\x1A" << asOneCard;
    // The empty line is dropped as padding, which leaves a file of titles alone. That still gives
    // one blank card, hence a count of 1 with two empty texts.
    QTest::newRow("titles only, then an empty line")
        << QByteArray("t1\r\nt2\r\n\r\n") << QStringList{"1", "t1", "t2", "", ""};

    // The first empty line is the front and the second is its back, so the record is complete and
    // counts as a card.
    QTest::newRow("two empty lines are a blank card") << oneCard + "\r\n\r\n"
                                                      << twoCards + QStringList{"", ""};
    QTest::newRow("a front without its back is a card") << oneCard + "f2\r\n"
                                                        << twoCards + QStringList{"f2", ""};
    QTest::newRow("an end-of-file byte with a back is a card")
        << oneCard + "\x1A\r\nb2\r\n"
        << twoCards + QStringList{"\x1A", "b2"};
    QTest::newRow("an end-of-file byte inside a text is kept")
        << oneCard + "f\x1A\r\n"
        << twoCards + QStringList{"f\x1A", ""};
}

void TestCardSetFile::paddingAfterTheLastRecordIsNoCard() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QVERIFY(writeBytes(path("padded.crd"), bytes));
    auto set = numberedSet(4);
    QVERIFY(readCardSetFile(path("padded.crd"), *set).ok);
    QCOMPARE(textsOf(*set), texts);
    // The place after the last card was not written.
    QCOMPARE((*set)[set->count() + 1].trimmedFront(),
             QStringLiteral("card front %1").arg(set->count() + 1));
}

void TestCardSetFile::loadingKeepsShownMarksAndLaterPlaces() {
    QVERIFY(writeBytes(path("two.crd"), numberedFile(2)));
    auto set = numberedSet(5);
    (*set)[1].setShown(true);
    // Loading replaces texts and the count, nothing else: the shown mark on card 1 stays, and the
    // fifth place keeps its text although the count falls to 2.
    QVERIFY(readCardSetFile(path("two.crd"), *set).ok);
    QCOMPARE(set->count(), 2);
    QVERIFY((*set)[1].isShown());
    QCOMPARE((*set)[5].trimmedFront(), QStringLiteral("card front 5"));
}

void TestCardSetFile::longItemsKeepTheirFirst128Characters() {
    // The first 128 characters are a's and the other 172 are b's, so the result tells which part
    // was kept. Had the rest of the line been carried over as a new item, the back would start
    // with b.
    const QByteArray line300 = QByteArray(128, 'a') + QByteArray(172, 'b');
    QVERIFY(writeBytes(path("long.crd"), "t1\r\nt2\r\n" + line300 + "\r\n\"" + line300 + "\"\r\n"));
    auto set = std::make_unique<CardSet>();
    QVERIFY(readCardSetFile(path("long.crd"), *set).ok);
    QCOMPARE(set->count(), 1);
    QCOMPARE((*set)[1].trimmedFront(), QString(128, u'a'));
    QCOMPARE((*set)[1].trimmedBack(), QString(128, u'a'));
}

void TestCardSetFile::longTextsAreCutAsACardCutsThem_data() {
    QTest::addColumn<QString>("text");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString letters(CardTextLength - 1, u'a');
    QString emojis;
    // Each emoji is a surrogate pair, two QChars, so the 200 emojis have 400. A cut at 128 falls
    // exactly between two pairs, after the 64th emoji.
    for (int i = 0; i < 200; ++i)
        emojis += emoji;
    // 127 letters put the first half of the pair at position 128 and the second at 129, so a plain
    // cut at 128 would split the emoji.
    QTest::newRow("emoji at character 128") << letters + emoji + "bcd";
    QTest::newRow("emoji at character 129") << letters + "b" + emoji + "cd";
    QTest::newRow("200 emojis") << emojis;
    QTest::newRow("accented letter across character 128") << letters + "e\u0301";
    // The single letter in front moves every pair by one, so a pair again lies across positions
    // 128 and 129. left(300) takes whole emojis, 150 of them.
    QTest::newRow("Windows-1252 letters and emojis") << "\u00E9" + emojis.left(300);
}

void TestCardSetFile::longTextsAreCutAsACardCutsThem() {
    QFETCH(QString, text);
    // A card filled directly gives the expected text, so the test holds the reader to the same cut
    // as Card::setFront without repeating its rule here.
    Card typed;
    typed.setFront(text);
    QVERIFY(writeBytes(path("long.crd"),
                       Bom + "t1\r\nt2\r\n" + text.toUtf8() + "\r\n\"" + text.toUtf8() + "\"\r\n"));
    auto set = std::make_unique<CardSet>();
    QVERIFY(readCardSetFile(path("long.crd"), *set).ok);
    QCOMPARE((*set)[1].trimmedFront(), typed.trimmedFront());
    QCOMPARE((*set)[1].trimmedBack(), typed.trimmedFront());
    // A high surrogate at the end would be half a character. This check would catch a wrong cut
    // even if the reader and the card both made it.
    QVERIFY(!(*set)[1].trimmedFront().back().isHighSurrogate());
}

void TestCardSetFile::badInputNeverHurts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("lastBack");

    QByteArray binary(1 << 20, Qt::Uninitialized);
    QRandomGenerator random(42);
    random.fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / 4);
    // A count of -1 means that no particular result is expected of random bytes: the load must
    // succeed and keep the limits that hold for any set.
    QTest::newRow("binary") << binary << -1 << QString();

    // The explicit length is needed because a QByteArray made from a plain literal would end at
    // its first NUL.
    QTest::newRow("NUL bytes") << QByteArray("t\0\r\nu\r\na\0b\r\nc\r\n", 14) << 1 << "c";
    // The quoted item runs on to the end of the file, line ends included. It becomes the front of
    // card 1, and no back is left.
    QTest::newRow("unterminated quote")
        << QByteArray("t1\r\nt2\r\n\"never closed\r\nmore\r\n") << 1 << "";
    QTest::newRow("invalid UTF-8 after the mark")
        << QByteArray("\xEF\xBB\xBFt1\r\nt2\r\n\xC3\x28\xFF\r\nok\r\n") << 1 << "ok";

    // Found by the short-read fuzzer: a Windows-1252 letter in a UTF-8 file, as the last
    // byte of the reader's first 64 KiB block, takes the line end after it along.
    QByteArray strayByte = "\xEF\xBB\xBFt1\nt2\nfront\n";
    // The filling makes E9 byte number 65,536. If the line end after it were lost, "front 2" would
    // join the x's and "last" would become the front of card 2. The count would still be 2, so it
    // is the expected last back that tells the cases apart.
    strayByte += QByteArray(64 * 1024 - 1 - strayByte.size(), 'x') + "\xE9\nfront 2\nlast\n";
    QTest::newRow("stray byte at the end of a block") << strayByte << 2 << "last";
}

void TestCardSetFile::badInputNeverHurts() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QString, lastBack);
    QVERIFY(writeBytes(path("bad.crd"), bytes));
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    QVERIFY(readCardSetFile(path("bad.crd"), *set).ok);
    QVERIFY(set->count() >= 1 && set->count() <= MaxCards);
    for (int i = 0; i <= set->count(); ++i) {
        // Stored texts have a fixed length, padding included. Other code may count on that, so
        // even damaged input must not leave a shorter or longer one, in the titles or in any card.
        QCOMPARE((*set)[i].storedFront().size(), CardTextLength);
        QCOMPARE((*set)[i].storedBack().size(), CardTextLength);
    }
    if (count >= 0) {
        QCOMPARE(set->count(), count);
        QCOMPARE((*set)[count].trimmedBack(), lastBack);
    }
}

void TestCardSetFile::onlyOrdinaryFilesAreLoaded_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a pipe") << "pipe.crd";
    QTest::newRow("a link to a pipe") << "to-pipe.crd";
    QTest::newRow("a socket") << "socket.crd";
    QTest::newRow("a link to a socket") << "to-socket.crd";
}

void TestCardSetFile::onlyOrdinaryFilesAreLoaded() {
    QFETCH(QString, name);
    QCOMPARE(mkfifo(QFile::encodeName(path("pipe.crd")).constData(), 0600), 0);
    QVERIFY(QFile::link(path("pipe.crd"), path("to-pipe.crd")));
    QVERIFY(makeSocketFile(path("socket.crd")));
    QVERIFY(QFile::link(path("socket.crd"), path("to-socket.crd")));
    auto set = numberedSet(3);

    // Opening the pipe would wait for a writer: should the load try, the alarm ends this
    // program instead of hanging the suite.
    alarm(10);
    const FileResult result = readCardSetFile(path(name), *set);
    // Cancels the alarm. Left running, it would end the program during some later test.
    alarm(0);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("It is not an ordinary file."));
    QCOMPARE(textsOf(*set), textsOf(*numberedSet(3)));
}

void TestCardSetFile::oversizedFilesAreRefused_data() {
    // Files made of head, then NUL bytes (left as holes, so that the test stays fast),
    // then tail, size bytes in all.
    QTest::addColumn<QByteArray>("head");
    // qint64 is needed here and in the rows: 2 << 30 is 2,147,483,648, one more than a 32-bit int
    // can hold.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("count"); // -1: refused
    QTest::addColumn<QString>("lastBack");
    const QByteArray titles = "t1\r\nt2\r\n";
    const QByteArray lastBack = "\r\nb1\r\n";
    const qint64 limit = TextItemReader::ReadLimit;
    QTest::newRow("2 GB") << titles << (qint64(2) << 30) << lastBack << -1 << QString();
    QTest::newRow("a 30 MB line") << titles << qint64(30) * 1024 * 1024 << lastBack << -1
                                  << QString();
    QTest::newRow("one byte beyond the limit")
        << titles << limit + 1 << lastBack << -1 << QString();
    // With 8 bytes of titles and a tail of 6, the NUL bytes fill limit - 14. They form the front
    // of card 1, and the tail ends that line and gives the back "b1".
    QTest::newRow("the limit") << titles << limit << lastBack << 1 << "b1";
    // The limit applies to what has to be read, not to the size of the file. Reading stops once
    // 200 cards are complete, so the 2 GB behind them don't matter.
    QTest::newRow("all the records within the limit, 2 GB in all")
        << numberedFile(MaxCards) << (qint64(2) << 30) << QByteArray("never read") << MaxCards
        << "file back 200";
}

void TestCardSetFile::oversizedFilesAreRefused() {
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(QByteArray, tail);
    QFETCH(int, count);
    QFETCH(QString, lastBack);
    {
        QFile file(path("big.crd"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(head), head.size());
        // Growing the file first creates the hole, then the tail is written behind it, so the file
        // ends at exactly the wanted size. The block closes the file, and so flushes it, before
        // its size is checked and it is loaded.
        QVERIFY(file.resize(size - tail.size()));
        QVERIFY(file.seek(size - tail.size()));
        QCOMPARE(file.write(tail), tail.size());
    }
    QCOMPARE(QFileInfo(path("big.crd")).size(), size);

    auto set = numberedSet(3);
    const FileResult result = readCardSetFile(path("big.crd"), *set);
    if (count < 0) {
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("It is not a card set: it is far larger than a "
                                              "set of 200 cards can be."));
        QCOMPARE(textsOf(*set), textsOf(*numberedSet(3)));
    } else {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(set->count(), count);
        QCOMPARE((*set)[count].trimmedBack(), lastBack);
    }
}

void TestCardSetFile::savingOverALongerFileLeavesNoTrace() {
    // The old file has ten cards and the new set one, so any bytes left over from the old content
    // would follow the new text and fail the comparison.
    QVERIFY(writeBytes(path("over.crd"), numberedFile(10)));
    auto set = numberedSet(1, QStringLiteral("new"));
    QVERIFY(writeCardSetFile(path("over.crd"), *set).ok);
    QCOMPARE(readBytes(path("over.crd")),
             QByteArray("new fronts\r\nnew backs\r\nnew front 1\r\nnew back 1\r\n"));
}

void TestCardSetFile::failuresLeaveEverythingAsItWas_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("in a folder that does not exist") << "missing/set.crd";
    QTest::newRow("below a file") << "plain.txt/set.crd";
    QTest::newRow("a file that does not exist") << "absent.crd";
}

void TestCardSetFile::failuresLeaveEverythingAsItWas() {
    QFETCH(QString, name);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(writeBytes(path("plain.txt"), "keep me"));
    auto set = numberedSet(3);

    const FileResult load = readCardSetFile(path(name), *set);
    QVERIFY(!load.ok);
    QVERIFY(!load.error.isEmpty());
    QCOMPARE(set->count(), 3);
    QCOMPARE((*set)[3].trimmedBack(), QStringLiteral("card back 3"));

    // Saving to a name that doesn't exist yet is ordinary use, so the absent file is a failure for
    // loading alone. The other three names can't be written either.
    if (name != QStringLiteral("absent.crd")) {
        const FileResult save = writeCardSetFile(path(name), *set);
        QVERIFY(!save.ok);
        QVERIFY(!save.error.isEmpty());
        const FileResult append = appendToCardSetFile(path(name), *set);
        QVERIFY(!append.ok);
    }
    QCOMPARE(readBytes(path("plain.txt")), QByteArray("keep me"));
    QVERIFY(QFileInfo(path("folder")).isDir());
}

void TestCardSetFile::targetsThatAreNotFilesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a FIFO") << "link";
}

// A write must never put a renamed file where a FIFO or a device was.
void TestCardSetFile::targetsThatAreNotFilesAreRefused() {
    QFETCH(QString, name);
    QCOMPARE_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    // Through the link, a write that replaces its target by renaming could destroy the link
    // itself, so both the link and the FIFO behind it are checked at the end.
    QVERIFY(QFile::link(path("fifo"), path("link")));
    auto set = numberedSet(2);

    const FileResult save = writeCardSetFile(path(name), *set);
    QVERIFY(!save.ok);
    QCOMPARE(save.error, QStringLiteral("It is not an ordinary file."));
    const FileResult append = appendToCardSetFile(path(name), *set);
    QVERIFY(!append.ok);
    QCOMPARE(append.error, QStringLiteral("It is not an ordinary file."));

    struct stat info {};
    // lstat() looks at the entry itself and doesn't follow links, so a link or a regular file put
    // in place of the FIFO would be noticed.
    QCOMPARE_EQ(::lstat(QFile::encodeName(path("fifo")).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QVERIFY(QFileInfo(path("link")).isSymLink());
}

void TestCardSetFile::appendAddsCardsUnderTheFilesTitles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("ends with CR LF") << numberedFile(2);
    // chopped(2) takes off the last CR LF. The append then has to add a line end first, or "mine
    // front 1" would run on from "file back 2" as one item.
    QTest::newRow("ends without a line end") << numberedFile(2).chopped(2);
    QTest::newRow("LF line ends") << numberedFile(2, "\n");
    QTest::newRow("ends without a line end, LF file") << numberedFile(2, "\n").chopped(1);
    QTest::newRow("CR line ends") << numberedFile(2, "\r");
    QTest::newRow("ends without a line end, CR file") << numberedFile(2, "\r").chopped(1);
}

void TestCardSetFile::appendAddsCardsUnderTheFilesTitles() {
    QFETCH(QByteArray, file);
    QVERIFY(writeBytes(path("target.crd"), file));
    auto set = numberedSet(3, QStringLiteral("mine"));
    const FileResult result = appendToCardSetFile(path("target.crd"), *set);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Appending may add bytes at the end but must not change what is there, not even line ends
    // that differ from those it writes itself.
    QVERIFY(readBytes(path("target.crd")).startsWith(file));

    auto loaded = std::make_unique<CardSet>();
    QVERIFY(readCardSetFile(path("target.crd"), *loaded).ok);
    // Two cards from the file and three from the set. If the set's own titles had been written
    // too, they would load as a further card and the count would be 6.
    QCOMPARE(loaded->count(), 5);
    QCOMPARE(loaded->header().trimmedFront(), QStringLiteral("file fronts"));
    QCOMPARE(loaded->header().trimmedBack(), QStringLiteral("file backs"));
    QCOMPARE((*loaded)[2].trimmedBack(), QStringLiteral("file back 2"));
    QCOMPARE((*loaded)[3].trimmedFront(), QStringLiteral("mine front 1"));
    QCOMPARE((*loaded)[5].trimmedBack(), QStringLiteral("mine back 3"));
}

void TestCardSetFile::appendWritesTextsAsStored() {
    QVERIFY(writeBytes(path("target.crd"), "a\r\nb\r\n"));
    auto set = numberedSet(1);
    (*set)[1].setFront(QStringLiteral("dog"));
    (*set)[1].setBack(QStringLiteral("  leading, comma"));
    QVERIFY(appendToCardSetFile(path("target.crd"), *set).ok);
    // Unlike a save, an append keeps the padding to 128 characters: "dog" gets 125 spaces and the
    // 16 characters of the back get 112. The padding lies inside the quotes.
    const QByteArray expected = "a\r\nb\r\ndog" + QByteArray(125, ' ') + "\r\n\"  leading, comma" +
                                QByteArray(112, ' ') + "\"\r\n";
    QCOMPARE(readBytes(path("target.crd")), expected);
}

void TestCardSetFile::appendKeepsAUtf8File() {
    QVERIFY(writeBytes(path("utf8.crd"), Bom + "t\xC3\xA9\r\nu\r\n"));
    auto set = numberedSet(1);
    (*set)[1].setFront(QStringLiteral("\u03A9 and caf\u00E9"));
    QVERIFY(appendToCardSetFile(path("utf8.crd"), *set).ok);
    auto loaded = std::make_unique<CardSet>();
    QVERIFY(readCardSetFile(path("utf8.crd"), *loaded).ok);
    QCOMPARE(loaded->count(), 1);
    QCOMPARE(loaded->header().trimmedFront(), QStringLiteral("t\u00E9"));
    QCOMPARE((*loaded)[1].trimmedFront(), QStringLiteral("\u03A9 and caf\u00E9"));
}

void TestCardSetFile::appendToAnEmptyFileKeepsTheMarksLetters() {
    QVERIFY(writeBytes(path("empty.crd"), {}));
    auto set = numberedSet(2);
    (*set)[1].setFront(QStringLiteral("\u00EF\u00BB\u00BF\"Fr"));
    QVERIFY(appendToCardSetFile(path("empty.crd"), *set).ok);
    // Without a header of its own, the file's first card gives the titles.
    auto loaded = std::make_unique<CardSet>();
    QVERIFY(readCardSetFile(path("empty.crd"), *loaded).ok);
    QCOMPARE(textsOf(*loaded), (QStringList{"1", "\u00EF\u00BB\u00BF\"Fr", "card back 1",
                                            "card front 2", "card back 2"}));
}

// The mark alone is a UTF-8 file with nothing in it yet: the cards follow it straight away.
void TestCardSetFile::appendToAFileOfTheUtf8MarkAlone() {
    QVERIFY(writeBytes(path("mark.crd"), Bom));
    auto set = numberedSet(2);
    (*set)[1].setFront(QStringLiteral("\u03A9"));
    QVERIFY(appendToCardSetFile(path("mark.crd"), *set).ok);
    const QByteArray bytes = readBytes(path("mark.crd"));
    // The space after CE A9 is the padding of the stored text. A line end between the mark and the
    // text would be read as an empty first title and move every item by one.
    QVERIFY2(bytes.startsWith(Bom + "\xCE\xA9 "), bytes.left(8).toHex().constData());
    auto loaded = std::make_unique<CardSet>();
    QVERIFY(readCardSetFile(path("mark.crd"), *loaded).ok);
    QCOMPARE(textsOf(*loaded),
             (QStringList{"1", "\u03A9", "card back 1", "card front 2", "card back 2"}));
}

void TestCardSetFile::appendRefusesWhatWindows1252CannotHold() {
    // Without its last line end, the file would also show whether the append added one before it
    // found the letter it can't write. The letter is in the second card, so all texts must be
    // checked before the first byte is written.
    const QByteArray before = numberedFile(2).chopped(2);
    QVERIFY(writeBytes(path("cp.crd"), before));
    auto set = numberedSet(2);
    (*set)[2].setBack(QStringLiteral("\u03A9"));
    const FileResult result = appendToCardSetFile(path("cp.crd"), *set);
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains(QStringLiteral("Windows-1252")));
    QCOMPARE(readBytes(path("cp.crd")), before);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCardSetFile)
#include "test_cardsetfile.moc"
