// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/anycardsetfile.h"
#include "tests/support/testfiles.h"

#include "core/files/cardsetfile.h"
#include "core/files/textitemreader.h"
#include "kvtmlfixtures.h"
#include "loadedsets.h"
#include "socketfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A set of n cards whose texts name their card, with every card marked as shown.
std::unique_ptr<CardSet> numberedSet(int n) {
    // All MaxCards places get old texts and a shown mark, though just the first n will count as
    // cards. A load into this set therefore meets old content in each place, and a text that
    // wrongly survives or changes can be recognised by its number.
    auto set = std::make_unique<CardSet>();
    set->header().setFront(QStringLiteral("old fronts"));
    set->header().setBack(QStringLiteral("old backs"));
    for (int i = 1; i <= MaxCards; ++i) {
        (*set)[i].setFront(QStringLiteral("old front %1").arg(i));
        (*set)[i].setBack(QStringLiteral("old back %1").arg(i));
        (*set)[i].setShown(true);
    }
    set->setCount(n);
    return set;
}

// QFINDTESTDATA gives an empty string when it finds no such file. Tests that load a fixture by its
// bare name check for that first, so that a missing fixture is reported under its own name and not
// as a failed load.
QString fixture(const QString& name) {
    return QFINDTESTDATA(QStringLiteral("import/") + name);
}

} // namespace

class TestAnyCardSetFile : public QObject {
    Q_OBJECT
private slots:
    void init();

    void fixtures_data();
    void fixtures();
    void filesThatAreRefusedLeaveTheSetAlone_data();
    void filesThatAreRefusedLeaveTheSetAlone();
    void utf16FilesAreNoBinaryFiles_data();
    void utf16FilesAreNoBinaryFiles();
    void loadingKeepsShownMarksAndLaterPlaces();
    void extensionPicksTheReader_data();
    void extensionPicksTheReader();
    void savedSetsLoadBackUnderAnyName_data();
    void savedSetsLoadBackUnderAnyName();
    void quotesGiveWayWhereNothingElseKeepsTheFileACardSet_data();
    void quotesGiveWayWhereNothingElseKeepsTheFileACardSet();
    void cardSetNameDecidesWhereBothReadingsHold_data();
    void cardSetNameDecidesWhereBothReadingsHold();
    void kindIsToldFromTheFirst64KiB_data();
    void kindIsToldFromTheFirst64KiB();
    void doctypeTellsAVocabularyFileBeforeItsRoot();
    void quotesInsideATextOpenNoQuotedText_data();
    void quotesInsideATextOpenNoQuotedText();
    void cardSetFilesLoadAsBeforeUnderAnyName_data();
    void cardSetFilesLoadAsBeforeUnderAnyName();
    void listsAreToldByTheirContent_data();
    void listsAreToldByTheirContent();
    void cardsBeyondASetAreCountedAndTold();
    void onlyOrdinaryFilesAreLoaded_data();
    void onlyOrdinaryFilesAreLoaded();
    void oversizedFilesAreRefused_data();
    void oversizedFilesAreRefused();
    void aFileOfTheLargestSizeIsRead();
    void filterOffersEveryReaderBetweenCardSetsAndAllFiles();
    void setsFromOtherProgramsAreSavedAsCardSetFiles_data();
    void setsFromOtherProgramsAreSavedAsCardSetFiles();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every row of a data-driven test, not just once per function. Assigning
// the new folder destroys the QTemporaryDir of the row before, which removes its files, so rows
// may reuse names such as target.txt.
void TestAnyCardSetFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Where a file supplies no column titles the expected ones are "Front" and "Back". The notice is
// compared whole, with one line for each kind of loss, and an empty one means that nothing was
// left out or cut.
void TestAnyCardSetFile::fixtures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("texts"); // titles, then front and back of every card
    QTest::addColumn<QString>("notice");

    QTest::newRow("notes exported with HTML, identifiers, note types, decks and tags")
        << "anki-notes.txt"
        << QStringList{"Front",
                       "Back",
                       "der Hund",
                       "the dog",
                       "die Katze (pl. die Katzen)",
                       "the cat",
                       "Brot & Butter Käse",
                       "bread & butter, cheese",
                       "der Apfel",
                       "the apple, an apple (fruit)",
                       "[…] müde",
                       "Ich bin müde I am tired",
                       "3 < 5",
                       "drei ist kleiner als fünf"}
        << "";
    // The line break inside a quoted field comes back as one space, doubled quotes as single ones,
    // and the markup in the last card stays as typed, since nothing in this file asks for HTML.
    QTest::newRow("quoted fields with a tab, a line break and quotes; column titles")
        << "quoted-fields.tsv" << QStringList{"English",       "Deutsch",
                                              "dog",           "der Hund",
                                              "tab here",      "first line second line",
                                              "say \"hello\"", "sag \"hallo\"",
                                              "<b>bold</b>",   "keine HTML-Auswertung"}
        << "1 line held more texts than a front and a back; the others were left out.";
    // Three kinds of loss in one file give three notice lines, joined by line breaks, with
    // singular and plural wording chosen by each count.
    QTest::newRow("cloze notes with a hint, sounds and a picture; a third field")
        << "anki-cloze-and-media.txt"
        << QStringList{"Front",
                       "Back",
                       "[…] bellt.",
                       "Der Hund bellt.",
                       "[Gebäude] ist […].",
                       "Das Haus ist groß. The house is big.",
                       "das Haus",
                       "the house",
                       "der Baum",
                       "the tree"}
        << "1 line held more texts than a front and a back; the others were left out.\n"
           "2 sounds were left out: a card holds only text.\n"
           "1 picture was left out: a card holds only text.";
    // The separator may also occur inside a text: "Katze; die" has to stay one front and not
    // become a front and a back.
    QTest::newRow("semicolons, as a spreadsheet writes them in German")
        << "semicolon.csv"
        << QStringList{"Front", "Back",      "Hund",   "dog",    "Katze; die", "cat",
                       "Baum",  "tree, the", "Straße", "street", "Haus",       "house"}
        << "1 line held no card text and was skipped.";
    // A line with one field still makes a card, "lonely" with an empty back, and is not mentioned
    // in the notice. Only the line with a third field is.
    QTest::newRow("commas, a line with one field and one with three")
        << "words.csv"
        << QStringList{"Front",
                       "Back",
                       "dog",
                       "Hund",
                       "to go, went, gone",
                       "gehen, ging, gegangen",
                       "5\" nail",
                       "Nagel von 5 Zoll",
                       "lonely",
                       "",
                       "cat",
                       "Katze"}
        << "1 line held more texts than a front and a back; the others were left out.";
    // The euro sign and the curly quotes are the telling characters here: Windows-1252 has them at
    // bytes where Latin-1 has control codes, so decoding as Latin-1 would pass the accented
    // letters but fail on these.
    QTest::newRow("Windows-1252") << "windows-1252.tsv"
                                  << QStringList{"Front",       "Back",   "café",
                                                 "Café",        "€ 5",    "fünf Euro",
                                                 "Straße",      "street", "\u201Cquoted\u201D",
                                                 "Gänsefüßchen"}
                                  << "";
    // The smile lies beyond the basic plane and takes two UTF-16 units, so the row also shows that
    // surrogate pairs come through whole.
    QTest::newRow("UTF-16, as a spreadsheet saves Unicode text")
        << "unicode-text.txt" << QStringList{"Front",
                                             "Back",
                                             "dog",
                                             "Hund",
                                             "\u03A9mega",
                                             "Omega",
                                             QString::fromUcs4(U"\U0001F600 smile"),
                                             "Lächeln"}
        << "";
    QStringList first200{"Front", "Back"};
    for (int i = 1; i <= MaxCards; ++i)
        first200 << QStringLiteral("front %1").arg(i) << QStringLiteral("back %1").arg(i);
    QTest::newRow("250 lines") << "250-cards.txt" << first200
                               << "Kept the first 200 of the 250 cards: a set holds at most 200.";
    QTest::newRow("vocabulary, version 1")
        << "vocabulary-v1.kvtml"
        << QStringList{"English",      "German",         "dog",   "der Hund", "cat", "die Katze",
                       "fish & chips", "Fisch & Pommes", "whale", "der Wal"}
        << "";
    QTest::newRow("more fields than a front and a back, a separator at a line's end")
        << "more-fields.csv"
        << QStringList{"Front", "Back", "to be; or not", "sein", "Hund", "dog", "Katze", "cat"}
        << "1 line held more texts than a front and a back; the others were left out.";
    // With no second language, the hint serves as the back. "zebra" has none, so it is the 1 card
    // that the notice counts.
    QTest::newRow("vocabulary of one language, a hint with each word")
        << "one-language.kvtml"
        << QStringList{"English", "Animals",    "bear",  "Large heavy animal with thick fur",
                       "dolphin", "Sea mammal", "zebra", ""}
        << "The file holds words of one language: 1 card has no back, as its entry holds no "
           "other text.";
    // An entry with a text in one language is kept with an empty back, as "bread & butter" is, and
    // gets no mention. The notice counts just the entry without any text.
    QTest::newRow("vocabulary, version 2")
        << "vocabulary-v2.kvtml"
        << QStringList{"English",  "Français", "the house", "la maison",      "the dog",
                       "le chien", "to be",    "être",      "bread & butter", ""}
        << "1 entry held no card text and was skipped.";
}

// Each fixture is loaded through the routine the windows call.
void TestAnyCardSetFile::fixtures() {
    QFETCH(QString, file);
    QFETCH(QStringList, texts);
    QFETCH(QString, notice);
    QVERIFY2(!fixture(file).isEmpty(), qPrintable(file));

    auto set = numberedSet(3);
    // The set is passed by reference, so verifyLoaded sees it as the load left it, in whatever
    // order the compiler evaluates the arguments.
    verifyLoaded(readAnyCardSetFile(fixture(file), *set), *set, texts, notice);
}

void TestAnyCardSetFile::filesThatAreRefusedLeaveTheSetAlone_data() {
    QTest::addColumn<QString>("file");     // a fixture, or a name in the test's folder
    QTest::addColumn<QByteArray>("bytes"); // what that file holds, for the latter
    QTest::addColumn<QString>("error");

    QTest::newRow("vocabulary that is not well-formed")
        << fixture("not-well-formed.kvtml") << QByteArray()
        << "It is not a well-formed vocabulary file. Line 11: Opening and ending tag "
           "mismatch.";
    QTest::newRow("vocabulary that declares entities")
        << fixture("entity-declarations.kvtml") << QByteArray()
        << "It declares entities of its own, which vocabulary files never do, so it was not "
           "read.";
    QTest::newRow("empty word list") << "empty.txt" << QByteArray("") << "The file holds no cards.";
    QTest::newRow("settings lines only")
        << "header.txt" << QByteArray("#separator:tab\n#html:true\n") << "The file holds no cards.";
    QTest::newRow("empty lines and separators only")
        << "blank.csv" << QByteArray("\r\n;\r\n ; \r\n") << "The file holds no cards.";
    QTest::newRow("vocabulary without entries")
        << "none.kvtml" << QByteArray("<kvtml version=\"2.0\"><entries/></kvtml>")
        << "The file holds no cards.";
    QTest::newRow("empty card-set file")
        << "empty.crd" << QByteArray("") << "The file holds no cards.";
    QTest::newRow("no such file") << "missing.csv" << QByteArray()
                                  << "The file could not be opened: No such file or directory.";

    // Files that hold no text, told by their first bytes whatever their name.
    const QByteArray pdf("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\n");
    QTest::newRow("a PDF document")
        << "cards.pdf" << pdf << "It is not a card set: it is a PDF document.";
    QTest::newRow("a PDF document under a card set's name")
        << "cards.crd" << pdf << "It is not a card set: it is a PDF document.";
    QTest::newRow("a PNG picture")
        << "words.txt" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20)
        << "It is not a card set: it is a PNG picture.";
    QTest::newRow("a JPEG picture") << "words.csv" << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11)
                                    << "It is not a card set: it is a JPEG picture.";
    QTest::newRow("a GIF picture, 87a") << "words" << QByteArray("GIF87a\x01\0\x01\0", 10)
                                        << "It is not a card set: it is a GIF picture.";
    QTest::newRow("a GIF picture, 89a") << "words.kvtml" << QByteArray("GIF89a\x01\0\x01\0", 10)
                                        << "It is not a card set: it is a GIF picture.";
    const QString zip = "It is not a card set: it is a zip archive (an Anki package can be "
                        "brought in with the library's Anki import).";
    QTest::newRow("a zip archive, as Anki packages are")
        << "deck.apkg" << QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10) << zip;
    QTest::newRow("an empty zip archive")
        << "deck.crd" << QByteArray("PK\x05\x06" + QByteArray(18, '\0')) << zip;
    QTest::newRow("a gzip-compressed file")
        << "words.txt" << QByteArray("\x1F\x8B\x08\0\0\0\0\0", 8)
        << "It is not a card set: it is a gzip-compressed file.";
    QTest::newRow("a program") << "mnemocards"
                               << QByteArray("\x7F"
                                             "ELF\x02\x01\x01\0",
                                             8)
                               << "It is not a card set: it is a program or a library.";
    const QString nul = "It is not a card set: it holds NUL bytes, which no text file holds.";
    QTest::newRow("NUL bytes in a card set")
        << "words.crd" << QByteArray("English\r\nGer\0man\r\n", 18) << nul;
    QTest::newRow("NUL bytes in a word list")
        << "words.txt" << QByteArray("dog\tHund\r\n\0\0\0\0", 14) << nul;
    // Past the first 64 KiB that tell the kind: the readers look at every byte they read.
    QByteArray longLines;
    for (int i = 0; i < 300; ++i)
        longLines += QByteArray(250, 'x') + "\r\n";
    QTest::newRow("a NUL byte in a card past the first 64 KiB")
        << "long.crd" << QByteArray(longLines + QByteArray("x\0y\r\nz\r\n", 8)) << nul;
    QByteArray longList;
    for (int i = 0; i < 20'000; ++i)
        longList += "a\tb\n";
    QTest::newRow("a NUL byte in a word list past the first 64 KiB")
        << "long.txt" << QByteArray(longList + QByteArray("c\0\td\n", 5)) << nul;
}

void TestAnyCardSetFile::filesThatAreRefusedLeaveTheSetAlone() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    // A relative name marks a file of the test's own. A fixture path must not go through path(),
    // because QTemporaryDir::filePath refuses absolute names and returns an empty string.
    const bool ownFile = QFileInfo(file).isRelative();
    if (ownFile && !bytes.isNull())
        QVERIFY(writeBytes(path(file), bytes));
    const QString target = ownFile ? path(file) : file;

    auto set = numberedSet(3);
    const LoadResult result = readAnyCardSetFile(target, *set);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    QVERIFY(result.notice.isEmpty());
    // The listing runs up to the set's count, so comparing it with a fresh numberedSet(3) covers
    // the titles, the three cards and the count itself. A reader that filled the set before
    // finding the error would fail here.
    QCOMPARE(titlesAndCards(*set), titlesAndCards(*numberedSet(3)));
}

namespace {

QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                              : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

} // namespace

// UTF-16 holds NUL bytes in nearly every character: such files are text, and read.
void TestAnyCardSetFile::utf16FilesAreNoBinaryFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QString list = QStringLiteral("dog\tHund\r\ncat\tKatze\r\n");
    QTest::newRow("little-endian behind its mark")
        << "words.txt" << QByteArray("\xFF\xFE" + utf16(list, true));
    QTest::newRow("big-endian behind its mark")
        << "words.txt" << QByteArray("\xFE\xFF" + utf16(list, false));
    QTest::newRow("little-endian without a mark") << "words.tsv" << utf16(list, true);
    QTest::newRow("big-endian without a mark") << "words.csv" << utf16(list, false);
    QTest::newRow("under a card set's name") << "words.crd" << utf16(list, true);
    QTest::newRow("under no name a list has")
        << "words" << QByteArray("\xFF\xFE" + utf16(list, true));
}

void TestAnyCardSetFile::utf16FilesAreNoBinaryFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QVERIFY(writeBytes(path(name), bytes));
    auto set = numberedSet(3);
    verifyLoaded(readAnyCardSetFile(path(name), *set), *set,
                 {"Front", "Back", "dog", "Hund", "cat", "Katze"}, QString());
}

// A load writes the texts of the cards it found and sets the count, and leaves all else in the set
// as it was. Two cards loaded over five bring the count to 2, while places 3 to 5 keep their old
// texts beyond it.
void TestAnyCardSetFile::loadingKeepsShownMarksAndLaterPlaces() {
    QVERIFY(writeBytes(path("two.tsv"), "a\tb\nc\td\n"));
    auto set = numberedSet(5);
    QVERIFY(readAnyCardSetFile(path("two.tsv"), *set).ok);
    QCOMPARE(set->count(), 2);
    // The mark comes from numberedSet. It outlives the load although the card's texts were
    // replaced.
    QCOMPARE((*set)[1].isShown(), true);
    QCOMPARE((*set)[3].trimmedFront(), QStringLiteral("old front 3"));
    QCOMPARE((*set)[5].trimmedBack(), QStringLiteral("old back 5"));
}

void TestAnyCardSetFile::extensionPicksTheReader_data() {
    // Bytes whose lines neither all hold a tab nor are all one card text: only the name
    // can tell, and the same bytes read as a card-set file, a tab- or comma-separated
    // list give different sets.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    // Here commas and line ends both separate records, two records to a card: "a" and "b" become
    // the titles, the tab stays inside "c\td", and "g" is left without a back.
    const QStringList asCardSet{"a", "b", "c\td", "e;f", "g", ""};
    // Each of the four lines is a card and a tab divides front from back, so just the second line
    // has a back. The titles are the default ones.
    const QStringList asTabs{"Front", "Back", "a,b", "", "c", "d", "e;f", "", "g", ""};
    // Now the first line splits at its comma, and the tab, being no separator here, turns into a
    // space: "c d".
    const QStringList asCommas{"Front", "Back", "a", "b", "c d", "", "e;f", "", "g", ""};
    QTest::newRow(".crd") << "set.crd" << asCardSet;
    QTest::newRow("unknown extension") << "set.dat" << asCardSet;
    QTest::newRow("no extension") << "set" << asCardSet;
    QTest::newRow(".txt") << "list.txt" << asTabs;
    QTest::newRow(".tsv") << "list.tsv" << asTabs;
    // The two names with capitals show that the case of an extension makes no difference.
    QTest::newRow(".TXT") << "LIST.TXT" << asTabs;
    QTest::newRow(".csv") << "list.csv" << asCommas;
    QTest::newRow(".Csv") << "list.Csv" << asCommas;
}

void TestAnyCardSetFile::extensionPicksTheReader() {
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    QVERIFY(writeBytes(path(name), "a,b\nc\td\ne;f\ng\n"));
    auto set = numberedSet(3);
    const LoadResult result = readAnyCardSetFile(path(name), *set);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(titlesAndCards(*set), texts);
}

namespace {

// Every name a set may be saved under, a word list's and a vocabulary file's included.
const QStringList AnyNames{"set.crd",   "set.txt", "SET.TSV", "set.csv",
                           "set.kvtml", "set",     "set.dat"};

// Builds a set from a flat list: titles first, then front and back of each card. Six texts give a
// count of 6 / 2 - 1 = 2, and the pair starting at index i goes to place i / 2, so place 0 takes
// the titles. The list needs at least four texts for one card, and a text left over without a
// partner is ignored.
CardSet setOf(const QStringList& texts) {
    CardSet set;
    newCardSet(set);
    set.setCount(int(texts.size() / 2) - 1);
    for (int i = 0; i + 1 < texts.size(); i += 2) {
        set[i / 2].setFront(texts.at(i));
        set[i / 2].setBack(texts.at(i + 1));
    }
    return set;
}

} // namespace

// Whatever the user names a file, the set saved to it comes back.
void TestAnyCardSetFile::savedSetsLoadBackUnderAnyName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts"); // titles, then front and back of every card
    const QList<std::pair<const char*, QStringList>> sets{
        {"plain", {"English", "German", "dog", "Hund", "cat", "Katze"}},
        {"titles only", {"English", "German", "", ""}},
        {"commas and quotes",
         {"Verbs, irregular", "Verben", "to go, went, gone", "gehen", "\u201Chi\u201D", "x, y"}},
        {"blanks and a tab in one text", {"English", "German", "", "", "tab\there", "no tab"}},
        {"XML-looking text", {"<kvtml>", "</kvtml>", "<e>", "<o>"}},
        {"a settings-looking title", {"#deck:x", "Back", "a", "b"}},
        {"Unicode", {"\u65E5\u672C", "\u03A9", QString::fromUcs4(U"\U0001F600"), "e\u0301"}},
        // Texts that would make the file look like another kind of file to the open.
        {"a tab in every text",
         {"Eng\tlish", "Ger\tman", "dog\tcat", "Hund\tKatze", "red\tblue", "rot\tblau"}},
        {"an export's settings lines for titles", {"#separator:tab", "#html:true", "a", "b"}},
        {"columns named in the first title", {"#columns:a", "b", "c", "d"}},
        {"a vocabulary file's root around the texts", {"<kvtml>", "English", "dog", "</kvtml>"}},
        {"an XML declaration first", {"<?xml version='1.0'?>", "<kvtml>", "a", "</kvtml>"}},
        {"semicolons everywhere", {"a;b", "c;d", "e;f", "g;h"}},
        {"a semicolon in every line but a blank one", {"a;b", "c;d", "e;f", ""}},
        {"every text blank", {"", "", "", ""}},
        // Texts that begin the way files of no text do.
        {"a PDF's start", {"%PDF-1.4", "b", "c", "d"}},
        {"a GIF's start", {"GIF89a", "b", "c", "d"}},
        {"a JPEG's start in Windows-1252", {"\u00FF\u00D8\u00FF", "b", "c", "d"}},
    };
    for (const QString& name : AnyNames) {
        for (const auto& [what, texts] : sets)
            QTest::addRow("%s, %s", what, qPrintable(name)) << name << texts;
    }
}

// Writes the set under the row's name and loads it back through the general routine. The name may
// say word list or vocabulary, so the content has to overrule it.
void TestAnyCardSetFile::savedSetsLoadBackUnderAnyName() {
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    const CardSet saved = setOf(texts);
    QVERIFY(writeCardSetFile(path(name), saved).ok);
    auto set = numberedSet(3);
    const LoadResult result = readAnyCardSetFile(path(name), *set);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Both sides are listed by the same function, so any padding or trimming of stored texts
    // affects them alike.
    QCOMPARE(titlesAndCards(*set), titlesAndCards(saved));
    QCOMPARE(result.notice, QString());
    // Also tells which reader was at work: a card-set file reports its number of cards, while
    // lists and vocabulary files leave this at 0, as listsAreToldByTheirContent checks.
    QCOMPARE(result.cardsInFile, saved.count());
}

// Where a text's own quotes keep it from being quoted, and every line would look like a
// list's without quotes, the first text is quoted with its quotes made typographic (as
// the save tells): the set comes back that way under every name, the rest unchanged.
void TestAnyCardSetFile::quotesGiveWayWhereNothingElseKeepsTheFileACardSet_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("firstTitle"); // as it loads
    QTest::newRow("a tab and a quote in every text")
        << QStringList{"a\t\"b\"", "c\t\"d\"", "e\t\"f\"", "g\t\"h\""} << "a\t\u201Cb\u201D";
    QTest::newRow("a semicolon and a quote in every text")
        << QStringList{"say \"hi\"; bye", "x;\"y\"", "1;\"2\"", "3;\"4\""}
        << "say \u201Chi\u201D; bye";
    QTest::newRow("a vocabulary file with an attribute and an element")
        << QStringList{"<kvtml version=\"2.0\">", "English", "dog", "<e a=\"1\"/></kvtml>"}
        << "<kvtml version=\u201C2.0\u201D>";
    QTest::newRow("settings lines with quotes")
        << QStringList{"#columns:\"a\"", "#html:true", "c", "d"} << "#columns:\u201Ca\u201D";
}

void TestAnyCardSetFile::quotesGiveWayWhereNothingElseKeepsTheFileACardSet() {
    QFETCH(QStringList, texts);
    QFETCH(QString, firstTitle);
    QStringList expected = texts;
    expected[0] = firstTitle;
    for (const QString& name : AnyNames) {
        const FileResult saved = writeCardSetFile(path(name), setOf(texts));
        QVERIFY(saved.ok);
        QVERIFY(saved.quotesReplaced);
        auto set = numberedSet(3);
        const LoadResult result = readAnyCardSetFile(path(name), *set);
        QVERIFY2(result.ok, qPrintable(name + QStringLiteral(": ") + result.error));
        QCOMPARE(titlesAndCards(*set), expected);
    }
}

// Files older versions wrote without quotes, with texts that another kind of file could
// hold too: under a card set's name they are card sets.
void TestAnyCardSetFile::cardSetNameDecidesWhereBothReadingsHold_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("a tab in every text")
        << QByteArray("Eng\tlish\r\nGer\tman\r\ndog\tcat\r\nHund\tKatze\r\n")
        << QStringList{"Eng\tlish", "Ger\tman", "dog\tcat", "Hund\tKatze"};
    QTest::newRow("an export's settings line for the first title")
        << QByteArray("#separator:tab\r\n#html:true\r\ndog\r\nHund\r\n")
        << QStringList{"#separator:tab", "#html:true", "dog", "Hund"};
    QTest::newRow("a vocabulary file's root around the texts")
        << QByteArray("<kvtml>\r\nEnglish\r\ndog\r\n</kvtml>\r\n")
        << QStringList{"<kvtml>", "English", "dog", "</kvtml>"};
    QTest::newRow("a word list renamed, every line one text")
        << QByteArray("front 1\tback 1\nfront 2\tback 2\n")
        << QStringList{"front 1\tback 1", "front 2\tback 2", "", ""};
}

void TestAnyCardSetFile::cardSetNameDecidesWhereBothReadingsHold() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    for (const char* name : {"set.crd", "SET.CRD"}) {
        QVERIFY(writeBytes(path(name), bytes));
        auto set = numberedSet(3);
        const LoadResult result = readAnyCardSetFile(path(name), *set);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(titlesAndCards(*set), texts);
        QCOMPARE(result.cardsInFile, 1);
    }
}

// The kind is told from the first 64 KiB: a file of just that size is seen whole, so
// that its last line counts even without a line end; one byte more and it lies beyond.
void TestAnyCardSetFile::kindIsToldFromTheFirst64KiB_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<FileKind>("kind");
    QTest::newRow("64 KiB less a byte") << qsizetype(FileKindHeadSize - 1) << FileKind::CardSet;
    QTest::newRow("64 KiB") << qsizetype(FileKindHeadSize) << FileKind::CardSet;
    QTest::newRow("64 KiB and a byte") << qsizetype(FileKindHeadSize + 1) << FileKind::TabSeparated;
}

void TestAnyCardSetFile::kindIsToldFromTheFirst64KiB() {
    QFETCH(qsizetype, size);
    QFETCH(FileKind, kind);
    // Lines with a tab up to 64 KiB less 3 bytes, then a last line of one text without
    // its line end, which the third row makes one byte longer than the head.
    QByteArray bytes;
    while (bytes.size() + 4 <= FileKindHeadSize - 3)
        bytes += "a\tb\n";
    bytes += QByteArray(size - bytes.size(), 'c');
    QCOMPARE(bytes.size(), size);
    QVERIFY(writeBytes(path("words.dat"), bytes));
    QCOMPARE(kindOfFile(path("words.dat")), kind);
}

// A DOCTYPE naming kvtml tells a vocabulary file even where the first 64 KiB end before
// its root element.
void TestAnyCardSetFile::doctypeTellsAVocabularyFileBeforeItsRoot() {
    const QByteArray vocabulary = twoLanguageVocabulary(vocabularyEntry("dog", "Hund"));
    const qsizetype root = vocabulary.indexOf("<kvtml");
    const QByteArray bytes = vocabulary.first(root) +
                             "<!DOCTYPE kvtml SYSTEM \"kvtml2.dtd\">\n<!-- " +
                             QByteArray(70 * 1024, 'x') + " -->\n" + vocabulary.sliced(root);
    for (const char* name : {"words.xml", "words"}) {
        QVERIFY(writeBytes(path(name), bytes));
        QCOMPARE(kindOfFile(path(name)), FileKind::Vocabulary);
        auto set = numberedSet(3);
        verifyLoaded(readAnyCardSetFile(path(name), *set), *set,
                     {"English", "German", "dog", "Hund"}, QString());
    }
}

// A double quote opens a quoted text only where a field begins: inside a text (an inch
// sign, a quotation) it hides no tab of its line and no later line.
void TestAnyCardSetFile::quotesInsideATextOpenNoQuotedText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts"); // as the tab reader gives them
    QTest::newRow("an inch sign") << QByteArray("5\" nail\tNagel\ncat\tKatze\ndog\tHund\n")
                                  << QStringList{"Front", "Back",  "5\" nail", "Nagel",
                                                 "cat",   "Katze", "dog",      "Hund"};
    QTest::newRow("a quotation around a tab")
        << QByteArray("say \"hi\tthere\"\ndog\tHund\n")
        << QStringList{"Front", "Back", "say \"hi", "there\"", "dog", "Hund"};
}

void TestAnyCardSetFile::quotesInsideATextOpenNoQuotedText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QVERIFY(writeBytes(path("words"), bytes));
    QCOMPARE(kindOfFile(path("words")), FileKind::TabSeparated);
    auto set = numberedSet(3);
    verifyLoaded(readAnyCardSetFile(path("words"), *set), *set, texts, QString());
}

// A card-set file written by hand or by older versions loads under any name as it does
// as a .crd file.
void TestAnyCardSetFile::cardSetFilesLoadAsBeforeUnderAnyName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The Windows-1252 literal is broken after \xdf on purpose: a hex escape takes in every hex
    // digit that follows, so the "e" of "Straße" would otherwise become part of it.
    const QList<std::pair<const char*, QByteArray>> files{
        {"CR LF", "English\r\nGerman\r\ndog\r\nHund\r\n"},
        {"LF, quoted texts", "English\n\"German, formal\"\n\"dog, the\"\nHund\n"},
        {"padded records as appended", "t1\r\nt2\r\na       \r\nb      \r\n"},
        {"CR only", "t1\rt2\ra\rb\r"},
        {"DOS end-of-file byte", "t1\r\nt2\r\na\r\nb\r\n\x1a"},
        {"Windows-1252", "caf\xe9\r\n\x80 5\r\nStra\xdf"
                         "e\r\nstreet\r\n"},
    };
    for (const QString& name : AnyNames) {
        for (const auto& [what, bytes] : files)
            QTest::addRow("%s, %s", what, qPrintable(name)) << name << bytes;
    }
}

// The same bytes are loaded twice: as reference.crd by the card-set reader directly, and under the
// row's name by the routine that has to choose. The reference name is not among AnyNames, so
// neither file overwrites the other.
void TestAnyCardSetFile::cardSetFilesLoadAsBeforeUnderAnyName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QVERIFY(writeBytes(path(name), bytes));
    QVERIFY(writeBytes(path("reference.crd"), bytes));
    auto expected = numberedSet(3);
    QVERIFY(readCardSetFile(path("reference.crd"), *expected).ok);
    // Starts from the same old content as the reference set, so a difference afterwards can come
    // only from the reading.
    auto set = numberedSet(3);
    const LoadResult result = readAnyCardSetFile(path(name), *set);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(titlesAndCards(*set), titlesAndCards(*expected));
}

// The word lists and vocabulary files whose content tells what they are load the same
// under a card set's name or none.
void TestAnyCardSetFile::listsAreToldByTheirContent_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    // A list whose every line is one text by the card-set rules is a card set under a
    // card set's name (see cardSetNameDecidesWhereBothReadingsHold); the others are not.
    for (const char* file :
         {"anki-notes.txt", "quoted-fields.tsv", "250-cards.txt", "unicode-text.txt",
          "windows-1252.tsv", "vocabulary-v1.kvtml", "vocabulary-v2.kvtml"}) {
        const bool oneTextALine =
            qstrcmp(file, "250-cards.txt") == 0 || qstrcmp(file, "windows-1252.tsv") == 0;
        for (const char* name : {"copy.crd", "copy", "copy.txt"}) {
            if (!oneTextALine || qstrcmp(name, "copy.crd") != 0)
                QTest::addRow("%s as %s", file, name) << file << name;
        }
    }
}

// Loading the fixture under its own name gives the expected texts and notice, so this test holds
// no copy of them; the fixtures test checks those in full.
void TestAnyCardSetFile::listsAreToldByTheirContent() {
    QFETCH(QString, file);
    QFETCH(QString, name);
    QVERIFY2(!fixture(file).isEmpty(), qPrintable(file));
    auto expected = numberedSet(3);
    const LoadResult asNamed = readAnyCardSetFile(fixture(file), *expected);
    QVERIFY2(asNamed.ok, qPrintable(asNamed.error));
    // QFile::copy does not overwrite, so this relies on init having made a new folder for the row.
    QVERIFY(QFile::copy(fixture(file), path(name)));
    auto set = numberedSet(3);
    const LoadResult result = readAnyCardSetFile(path(name), *set);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(titlesAndCards(*set), titlesAndCards(*expected));
    QCOMPARE(result.notice, asNamed.notice);
    // Stays 0 even for 250-cards.txt, where the notice gives the number instead. A value above 0
    // would mean that the file had been taken for a card-set file.
    QCOMPARE(result.cardsInFile, 0);
}

// A card-set file may hold more cards than a set (appending makes such files): the
// first 200 are loaded, and the load says how many there were.
void TestAnyCardSetFile::cardsBeyondASetAreCountedAndTold() {
    QByteArray bytes = "Fronts\r\nBacks\r\n";
    // With the two title lines this makes 502 records, which is 250 cards and 50 more than fit.
    for (int i = 1; i <= 250; ++i)
        bytes += "front " + QByteArray::number(i) + "\r\nback " + QByteArray::number(i) + "\r\n";
    QVERIFY(writeBytes(path("big.crd"), bytes));
    auto set = numberedSet(3);
    const LoadResult result = readAnyCardSetFile(path("big.crd"), *set);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(set->count(), MaxCards);
    // The last place must hold the 200th card of the file: the first cards are kept in order, and
    // later ones do not overwrite the end of the set.
    QCOMPARE((*set)[MaxCards].trimmedBack(), QStringLiteral("back 200"));
    QCOMPARE(result.cardsInFile, 250);
    QCOMPARE(result.notice,
             QStringLiteral("Kept the first 200 of the 250 cards: a set holds at most 200."));

    // A set of exactly 200 cards says nothing.
    QVERIFY(writeCardSetFile(path("full.crd"), *set).ok);
    // The set still holds the 200 cards just loaded and saved, so this is the boundary case: a
    // full set, nothing dropped and therefore no notice.
    const LoadResult full = readAnyCardSetFile(path("full.crd"), *set);
    QVERIFY(full.ok);
    QCOMPARE(full.cardsInFile, MaxCards);
    QCOMPARE(full.notice, QString());
}

// Three extensions with four kinds of target make twelve rows. Each extension is tried because it
// may lead to a different reader, and the refusal must hold for all of them.
void TestAnyCardSetFile::onlyOrdinaryFilesAreLoaded_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    for (const char* extension : {"txt", "csv", "kvtml"}) {
        const QString ext = QString::fromLatin1(extension);
        QTest::addRow("a pipe, .%s", extension) << ext << "pipe"
                                                << "It is not an ordinary file.";
        // The links show that the check must look at what a link leads to: the link itself is
        // harmless, but opening it opens the pipe.
        QTest::addRow("a link to a pipe, .%s", extension) << ext << "link to pipe"
                                                          << "It is not an ordinary file.";
        QTest::addRow("a link to a socket, .%s", extension) << ext << "link to socket"
                                                            << "It is not an ordinary file.";
        QTest::addRow("a folder, .%s", extension) << ext << "folder"
                                                  << "It is a folder, not a file.";
    }
}

void TestAnyCardSetFile::onlyOrdinaryFilesAreLoaded() {
    QFETCH(QString, extension);
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QString target = path(QStringLiteral("target.") + extension);
    const QString pipe = path(QStringLiteral("pipe.") + extension);
    // The pipe is made for every kind of row, also where it goes unused. A result of 0 means
    // success, and 0600 lets just the owner read and write it.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The pipe is moved to the target name itself here; the next branches leave the special file
    // where it is and put a symbolic link at the target.
    if (kind == u"pipe")
        QVERIFY(QFile::rename(pipe, target));
    else if (kind == u"link to pipe")
        QVERIFY(QFile::link(pipe, target));
    else if (kind == u"link to socket") {
        // The socket is already closed when the helper returns, but its file stays behind, and
        // that is all the link needs.
        QVERIFY(makeSocketFile(path(QStringLiteral("socket"))));
        QVERIFY(QFile::link(path(QStringLiteral("socket")), target));
    } else
        QVERIFY(QDir().mkdir(target));

    // Opening the pipe would wait for a writer: should the load try, the alarm ends this
    // program instead of hanging the suite.
    auto set = numberedSet(3);
    // Unless it is cancelled, SIGALRM ends the process after 10 seconds, as that is its default
    // action.
    alarm(10);
    const LoadResult result = readAnyCardSetFile(target, *set);
    // Has to come before the checks: a failing QVERIFY returns from the function at once, and an
    // alarm still pending would then kill the program during a later test.
    alarm(0);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    QCOMPARE(titlesAndCards(*set), titlesAndCards(*numberedSet(3)));
}

// Each head is a complete, loadable file of its kind, so the size is the one reason left for
// refusing it.
void TestAnyCardSetFile::oversizedFilesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("word list") << "big.txt" << QByteArray("a\tb\n");
    QTest::newRow("list of values") << "big.csv" << QByteArray("a,b\n");
    QTest::newRow("vocabulary") << "big.kvtml"
                                << QByteArray("<kvtml><e><o>a</o><t>b</t></e></kvtml>");
}

// One byte beyond the limit, the rest left as a hole so that the test stays fast.
void TestAnyCardSetFile::oversizedFilesAreRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, head);
    {
        // The inner block closes the file before the load, so that the head has left QFile's
        // buffer and is on disk by then.
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(head), head.size());
        // Growing a file this way adds zero bytes without writing them, and one byte over
        // ReadLimit is the smallest size that must be refused.
        QVERIFY(file.resize(TextItemReader::ReadLimit + 1));
    }
    auto set = numberedSet(3);
    const LoadResult result = readAnyCardSetFile(path(name), *set);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("The file is larger than 16 MB, far larger than a "
                                          "list of 200 cards can be, so it was not read."));
    QCOMPARE(titlesAndCards(*set), titlesAndCards(*numberedSet(3)));
}

// The other side of the limit: a file of exactly ReadLimit bytes is still read, and its one huge
// text is cut and not refused.
void TestAnyCardSetFile::aFileOfTheLargestSizeIsRead() {
    QByteArray bytes("a\tb\nc\t");
    // The start is 6 bytes and the final line end 1, so the filler is ReadLimit - 7 bytes long and
    // the total comes to ReadLimit. All of the filler is the back of the second card.
    bytes += QByteArray(TextItemReader::ReadLimit - bytes.size() - 1, 'x');
    bytes += "\n";
    QCOMPARE(bytes.size(), TextItemReader::ReadLimit);
    QVERIFY(writeBytes(path("largest.txt"), bytes));
    auto set = numberedSet(3);
    const LoadResult result = readAnyCardSetFile(path("largest.txt"), *set);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Of that back the first 128 characters remain, which is the width of a card text, and the
    // notice counts it as the one text cut.
    QCOMPARE(titlesAndCards(*set),
             (QStringList{"Front", "Back", "a", "b", "c", QString(128, u'x')}));
    QCOMPARE(result.notice,
             QStringLiteral("1 card text was longer than 128 characters and was cut."));
}

// The dialogs take the patterns from the description's parentheses and from the part
// after it alike, so both must name the same files, and each must lead to a reader.
void TestAnyCardSetFile::filterOffersEveryReaderBetweenCardSetsAndAllFiles() {
    // Descriptions and patterns alternate between the bars, so the number of parts must be even,
    // and the last description stands second from the end.
    const QStringList parts = openCardSetFilter().split(u'|');
    QCOMPARE(parts.size() % 2, 0);
    QCOMPARE(parts.first(), QStringLiteral("Card Sets (*.crd)"));
    QCOMPARE(parts.at(parts.size() - 2), QStringLiteral("All Files (*.*)"));
    QStringList extensions;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString& description = parts.at(i);
        const QString& patterns = parts.at(i + 1);
        // Patterns are parted by semicolons, but by spaces in the description: "*.a;*.b" must
        // appear there as "(*.a *.b)". The copy is needed because replace changes the string it is
        // called on.
        QVERIFY2(description.endsWith(QLatin1Char('(') + QString(patterns).replace(u';', u' ') +
                                      QLatin1Char(')')),
                 qPrintable(description));
        // Dropping the first two characters turns "*.crd" into "crd" and "*.*" into "*". The list
        // below then fixes the order as well as the choice of extensions.
        for (const QString& pattern : patterns.split(u';'))
            extensions << pattern.mid(2);
    }
    QCOMPARE(extensions, (QStringList{"crd", "txt", "tsv", "csv", "kvtml", "*"}));
}

// Saving writes card-set files, so a name with the extension of a list or vocabulary is changed to
// .crd. Without that, saving would replace the user's original list.
void TestAnyCardSetFile::setsFromOtherProgramsAreSavedAsCardSetFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved"); // the name a set loaded from it is saved under
    QTest::newRow("word list") << "/a/deck.txt"
                               << "/a/deck.crd";
    // Just the extension is exchanged, and the new one is in lower case; the capitals of the name
    // itself stay.
    QTest::newRow("upper case") << "/a/DECK.TSV"
                                << "/a/DECK.crd";
    QTest::newRow("only the last extension") << "/a/deck.de.csv"
                                             << "/a/deck.de.crd";
    QTest::newRow("vocabulary") << "/a/words.kvtml"
                                << "/a/words.crd";
    QTest::newRow("card set") << "/a/deck.crd"
                              << "/a/deck.crd";
    // An unknown extension is kept, in line with loading, where such a name is read as a card-set
    // file.
    QTest::newRow("other extension") << "/a/deck.dat"
                                     << "/a/deck.dat";
    // The dot belongs to the folder. A search for the last dot in the whole path would cut the
    // name there and point to another place.
    QTest::newRow("folder with an extension") << "/a/lists.txt/deck"
                                              << "/a/lists.txt/deck";
}

void TestAnyCardSetFile::setsFromOtherProgramsAreSavedAsCardSetFiles() {
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QCOMPARE(cardSetFileName(name), saved);
    // Ties the two functions together: a name counts as imported exactly when saving would change
    // it, so an extension added to one must be added to the other.
    QCOMPARE(isImportedFileName(name), saved != name);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAnyCardSetFile)
#include "test_anycardsetfile.moc"
