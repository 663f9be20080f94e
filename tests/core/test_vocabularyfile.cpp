// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/vocabularyfile.h"
#include "kvtmlfixtures.h"

#include "loadedsets.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

// A version 2 document of one language, described by identifier, with the given title
// (none when empty) and entries.
QByteArray oneLanguage(const QByteArray& identifier, const QByteArray& title,
                       const QByteArray& entries) {
    // An empty title leaves out the whole information element, not just its text, so those rows
    // exercise a file that says nothing about its title.
    const QByteArray information =
        title.isEmpty() ? QByteArray() : "<information><title>" + title + "</title></information>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">" + information +
           "<identifiers><identifier id=\"0\">" + identifier +
           "</identifier></identifiers>\n<entries>" + entries + "</entries></kvtml>\n";
}

// An entry of a word game's list: the word and its hint.
QByteArray oneWord(const QByteArray& word, const QByteArray& comment) {
    // An empty word or comment still gets its element, so `oneWord("one", "")` writes an empty
    // comment element, which is not the same input as an entry without one.
    return "<entry><inactive>false</inactive><translation id=\"0\"><text>" + word +
           "</text><comment>" + comment + "</comment></translation></entry>";
}

// The longest start tag a vocabulary file may have, from its '<' to its '>'.
constexpr int StartTagLimit = 16 * 1024 + 2;

// An empty element whose start tag is `length` units long, made long by an attribute's
// quoted value or by blanks.
QByteArray longStartTag(int length, bool byValue) {
    // The fixed parts count towards `length`: 9 and 3 bytes around a value, 5 and 2 around blanks.
    // For a tag of 16,386 units that leaves 16,374 letters or 16,379 blanks, so `length` must be
    // larger than the fixed parts.
    const QByteArray opening = byValue ? "<note a=\"" : "<note";
    const QByteArray closing = byValue ? "\"/>" : "/>";
    return opening + QByteArray(length - opening.size() - closing.size(), byValue ? 'n' : ' ') +
           closing;
}

// The two face titles expected from documents made by `twoLanguageVocabulary()`. Rows put them
// before their card texts, as the "texts" column lists the titles first.
const QStringList Titles{"English", "German"};

// Where Debian's kdeedu-kvtml-data puts the word lists of KDE's word games.
const QString WordGameLists = QStringLiteral("/usr/share/apps/kvtml");

// For each entry of a vocabulary file that holds any text, in order: whether it holds a
// second one (a comment, another translation or a back), read without the program's
// reader. The texts of a file that is not UTF-8 are read as Latin-1.
QList<bool> entriesWithSecondText(const QByteArray& bytes) {
    // This second, much simpler reading gives `wordListsOfWordGames()` something to compare the
    // program's reader with. It knows both versions of the format by their element names: "entry",
    // "text" and "comment" in version 2, "e", "o" and "t" in version 1.
    QXmlStreamReader xml;
    // Every byte is some character in Latin-1, so this fallback cannot fail to decode. A wrong
    // letter does no harm, as the function asks only whether a text is blank.
    if (bytes.isValidUtf8())
        xml.addData(bytes);
    else
        xml.addData(QString::fromLatin1(bytes));
    QList<bool> entries;
    int texts = -1; // in the entry being read; -1 outside one
    // `atEnd()` is true after an error too, so a malformed file ends the loop with the entries
    // found so far.
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        // Lessons also hold elements named "entry". Those are references without text, so they
        // open and close here with a count of 0 and add nothing to the list.
        if (xml.isStartElement() && (name == u"entry" || name == u"e") && texts < 0) {
            texts = 0;
        } else if (xml.isStartElement() && texts >= 0 &&
                   (name == u"text" || name == u"comment" || name == u"o" || name == u"t")) {
            // `readElementText()` reads on to the element's own end tag, so the next `readNext()`
            // continues behind it. Blank texts are not counted: the text "bear" with the comment
            // "Large heavy animal" makes 2, the same text with an empty comment makes 1.
            if (!xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().isEmpty())
                ++texts;
        } else if (xml.isEndElement() && (name == u"entry" || name == u"e") && texts >= 0) {
            // An entry without any text is left out, not listed as false. That keeps the list in
            // step with the cards, since such an entry makes no card either.
            if (texts > 0)
                entries << (texts > 1);
            texts = -1;
        }
    }
    return entries;
}

} // namespace

// Two tables of documents go through `load()`: one of files that must give exactly the listed
// texts and notice, one of files that must be refused with the listed error and leave the set
// alone. The last test reads installed word lists instead and skips itself where there are none.
class TestVocabularyFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void documents_data();
    void documents();
    void refusals_data();
    void refusals();
    void wordListsOfWordGames();

private:
    LoadResult load(const QByteArray& bytes, CardSet& set);
    // Replacing the pointer in `init()` deletes the folder before it together with its file, so no
    // row sees what another one wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each row of a table, not just once for each test function.
void TestVocabularyFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // When a check fails in `init()`, Qt Test does not run the test function, so `load()` can rely
    // on a usable folder.
    QVERIFY(m_dir->isValid());
}

// Takes the bytes through a real file, as the reader is given a path. The name is the same for
// each row, so it cannot tell a reader anything about the content.
LoadResult TestVocabularyFile::load(const QByteArray& bytes, CardSet& set) {
    const QString path = m_dir->filePath(QStringLiteral("words.kvtml"));
    // A failed write comes back as a failed load with a text of its own. No row expects that text,
    // so even a refusal row fails on it instead of taking it for the refusal it waits for.
    if (!writeBytes(path, bytes))
        return FileResult::failure(QStringLiteral("the test could not write its file"));
    return readVocabularyFile(path, set);
}

void TestVocabularyFile::documents_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts"); // titles, then front and back of every card
    // Empty where nothing was cut, skipped or left without a back that the user has to be told
    // about.
    QTest::addColumn<QString>("notice");

    QByteArray many;
    for (int i = 1; i <= 250; ++i)
        many += vocabularyEntry("f" + QByteArray::number(i), "b" + QByteArray::number(i));
    // Holds 2 titles and then two texts for each card up to `MaxCards`, 402 strings for 200 cards.
    // The notice in the row below spells out 200 and 250, so a change of `MaxCards` needs a change
    // there too.
    QStringList first200 = Titles;
    for (int i = 1; i <= MaxCards; ++i)
        first200 << QStringLiteral("f%1").arg(i) << QStringLiteral("b%1").arg(i);
    QTest::newRow("250 entries") << twoLanguageVocabulary(many) << first200
                                 << "Kept the first 200 of the 250 cards: a set holds at most 200.";
    // Of the six entries, the first and third hold nothing and come before a card, which makes the
    // 2 of the notice. The blank fifth and the sixth come after the last card. The entry with "c"
    // is a card although it has no back.
    QTest::newRow("empty entries inside are counted, at the end they are not")
        << twoLanguageVocabulary(vocabularyEntry("", "") + vocabularyEntry("a", "b") + "<entry/>" +
                                 vocabularyEntry("c", "") + vocabularyEntry(" ", "") + "<entry/>")
        << Titles + QStringList{"a", "b", "c", ""}
        << "2 entries held no card text and were skipped.";
    // White space is trimmed at both ends, and inside each character of it becomes one blank
    // without being merged: the line break and three blanks between "two" and "lines" give four
    // blanks. Tags inside character data stay text.
    QTest::newRow("references, character data and white space")
        << twoLanguageVocabulary(
               vocabularyEntry("caf&#233; &amp; &lt;tea&gt;", "<![CDATA[<b>Kaffee</b>]]>") +
               vocabularyEntry("\n   two\n   lines\n ", "a\tb"))
        << Titles + QStringList{"café & <tea>", "<b>Kaffee</b>", "two    lines", "a b"} << "";
    // The limits on nesting and attributes count elements only: tags written inside a
    // comment, character data or an instruction, and signs inside a quoted value, are not.
    const QByteArray deep = QByteArray("<a>").repeated(65);
    // `deep` opens 65 elements and closes none, so a reader that took them for elements would
    // refuse the document. The one plain card after them shows that reading went on behind the odd
    // markup.
    const QByteArray dog = vocabularyEntry("dog", "Hund");
    const QStringList dogCard{"English", "German", "dog", "Hund"};
    QTest::newRow("tags inside a comment")
        << twoLanguageVocabulary("<!--" + deep + "-->" + dog) << dogCard << "";
    QTest::newRow("tags inside character data")
        << twoLanguageVocabulary("<note><![CDATA[" + deep + "]]></note>" + dog) << dogCard << "";
    // An instruction ends at "?>", so the '>' of each tag inside must not end it early.
    QTest::newRow("tags inside an instruction")
        << twoLanguageVocabulary("<?note " + deep + "?>" + dog) << dogCard << "";
    // The two values hold 600 '=' signs, more than the 256 attributes an element may have, so
    // counting signs would refuse this tag. Each value also holds the other kind of quote, so a
    // quote must be matched with the one that opened the value.
    QTest::newRow("'>' and '=' inside quoted values")
        << twoLanguageVocabulary("<note a=\"" + QByteArray("=>'").repeated(300) + "\" b='" +
                                 QByteArray("=>\"").repeated(300) + "'/>" + dog)
        << dogCard << "";
    // A start tag may run to 16,386 units from its '<' to its '>', however it is made.
    QTest::newRow("start tag at the limit, a long value")
        << twoLanguageVocabulary(longStartTag(StartTagLimit, true) + dog) << dogCard << "";
    // The same length with no attribute at all: blanks between the name and the end of the tag
    // count as much as a value does.
    QTest::newRow("start tag at the limit, blanks")
        << twoLanguageVocabulary(longStartTag(StartTagLimit, false) + dog) << dogCard << "";
    // The first 24 characters of the long title end in a blank, which is trimmed, so 23 remain.
    // The 200 letters on the front are cut to 128. Both notices come in one string, the card texts
    // first.
    QTest::newRow("long texts and titles are cut")
        << QByteArray("<kvtml><e><o l=\"A title far longer than the editor takes\">" +
                      QByteArray(200, 'x') + "</o><t l=\"German\">y</t></e></kvtml>")
        << QStringList{"A title far longer than", "German", QString(128, u'x'), "y"}
        << "1 card text was longer than 128 characters and was cut.\n"
           "1 face title was longer than 24 characters and was cut.";
    // The first language listed is the front, whatever its id: 7 before 3. The order of the
    // translations inside the entry does not matter, and "Hund" is dropped because id 0 belongs to
    // neither language.
    QTest::newRow("translations picked by the languages' ids")
        << QByteArray("<kvtml version=\"2.0\"><identifiers>"
                      "<identifier id=\"7\"><name>Latin</name></identifier>"
                      "<identifier id=\"3\"><name>English</name></identifier></identifiers>"
                      "<entries><entry><translation id=\"3\"><text>dog</text></translation>"
                      "<translation id=\"0\"><text>Hund</text></translation>"
                      "<translation id=\"7\"><text>canis</text></translation></entry>"
                      "</entries></kvtml>")
        << QStringList{"Latin", "English", "canis", "dog"} << "";
    // The translations stand in reverse order, so the row shows that id 0 gives the front because
    // of its number, not its place.
    QTest::newRow("no identifiers: ids 0 and 1, default titles")
        << QByteArray("<kvtml version=\"2.0\"><entries><entry>"
                      "<translation id=\"1\"><text>Hund</text></translation>"
                      "<translation id=\"0\"><text>dog</text></translation>"
                      "</entry></entries></kvtml>")
        << QStringList{"Front", "Back", "dog", "Hund"} << "";
    // Without a title in the file the back keeps its default name. The notice uses the singular
    // for one card; a later row has the plural.
    QTest::newRow("one identifier")
        << QByteArray("<kvtml version=\"2.0\"><identifiers>"
                      "<identifier id=\"0\"><name>English</name></identifier></identifiers>"
                      "<entries><entry><translation id=\"0\"><text>dog</text></translation>"
                      "</entry></entries></kvtml>")
        << QStringList{"English", "Back", "dog", ""}
        << "The file holds words of one language: 1 card has no back, as its entry holds no "
           "other text.";
    // The word lists of word games: one language, a hint with each word.
    QTest::newRow("one language: the comment on the back, titles from the locale and the title")
        << oneLanguage("<locale>en_GB</locale>", "Animals",
                       oneWord("bear", "Large heavy animal") + oneWord("dolphin", "Sea mammal"))
        << QStringList{"English", "Animals", "bear", "Large heavy animal", "dolphin", "Sea mammal"}
        << "";
    // Both a name and a locale are given, and the name wins. A title that looks like a file name
    // loses its ending.
    QTest::newRow("one language: a name before the locale, a title made from the file's name")
        << oneLanguage("<name>Original</name><locale>de</locale>", "tiere.kvtml",
                       oneWord("Hund", "bellt"))
        << QStringList{"Original", "tiere", "Hund", "bellt"} << "";
    // Shows the order in which a back is looked for in a file of one language. The word's own
    // comment comes first, so "f" beats "g"; when that is empty or missing, another translation's
    // text serves, as with "b", or its comment, as with "d".
    QTest::newRow("one language: a translation into no language of the file is the back")
        << oneLanguage("<locale>bg</locale>", "",
                       "<entry><translation id=\"0\"><text>a</text><comment/></translation>"
                       "<translation id=\"1\"><text>b</text></translation></entry>"
                       "<entry><translation id=\"0\"><text>c</text></translation>"
                       "<translation id=\"5\"><comment>d</comment></translation></entry>"
                       "<entry><translation id=\"0\"><text>e</text><comment>f</comment>"
                       "</translation><translation id=\"1\"><text>g</text></translation>"
                       "</entry>")
        << QStringList{"Bulgarian", "Back", "a", "b", "c", "d", "e", "f"} << "";
    // A locale that stands for no known language is shown as it is written. A hint made of blanks
    // counts as none, so two of the three words are told.
    QTest::newRow("one language: words without a hint are told")
        << oneLanguage("<locale>xx</locale>", "Words",
                       oneWord("one", "") + oneWord("two", "2") + oneWord("three", "  "))
        << QStringList{"xx", "Words", "one", "", "two", "2", "three", ""}
        << "The file holds words of one language: 2 cards have no back, as their entries hold "
           "no other text.";
    QTest::newRow("one language: a comment alone makes a card")
        << oneLanguage("<locale>en</locale>", "Words", oneWord("", "a hint"))
        << QStringList{"English", "Words", "", "a hint"} << "";
    // With two languages listed, the comment "m." is neither a back nor a reason for a notice, and
    // the title "T" heads no face. An empty name element is passed over for the locale.
    QTest::newRow("two languages: comments stay off the back, locales name the languages")
        << QByteArray("<kvtml version=\"2.0\"><information><title>T</title></information>"
                      "<identifiers><identifier id=\"0\"><locale>fr</locale></identifier>"
                      "<identifier id=\"1\"><name/><locale>it</locale></identifier>"
                      "</identifiers><entries><entry><translation id=\"0\"><text>chien</text>"
                      "<comment>m.</comment></translation></entry></entries></kvtml>")
        << QStringList{"French", "Italian", "chien", ""} << "";
    // No entry of the file has a text on the back, so it counts as one language and its title
    // heads the backs. The code "de" stays as written here, unlike a locale in version 2.
    QTest::newRow("version 1 without backs: one language, the file's title")
        << QByteArray("<kvtml encoding=\"UTF-8\" title=\"Tiere\"><e><o l=\"de\">Hund</o><t/></e>"
                      "<e><o>Katze</o></e></kvtml>")
        << QStringList{"de", "Tiere", "Hund", "", "Katze", ""}
        << "The file holds words of one language: 2 cards have no back, as their entries hold "
           "no other text.";
    // The single back "cat" is enough to make this a file of two languages. Its title is not used
    // then, and the missing back of "Hund" is not told.
    QTest::newRow("version 1 with a back: the file's title is no face title")
        << QByteArray("<kvtml title=\"Tiere\"><e><o>Hund</o><t/></e><e><o>Katze</o><t>cat</t>"
                      "</e></kvtml>")
        << QStringList{"Front", "Back", "Hund", "", "Katze", "cat"} << "";
    // The lessons go inside the root behind the entries, with references at two depths, so that a
    // reader looking for entry elements anywhere would meet them.
    QTest::newRow("entries named in lessons are no cards")
        << twoLanguageVocabulary(vocabularyEntry("a", "b"))
               .replace("</kvtml>", "<lessons><container><name>L</name><entry id=\"0\"/>"
                                    "<container><entry id=\"0\"/></container></container></lessons>"
                                    "</kvtml>")
        << Titles + QStringList{"a", "b"} << "";
    QTest::newRow("version 1 without languages")
        << QByteArray("<kvtml><e><o>dog</o><t>Hund</t></e></kvtml>")
        << QStringList{"Front", "Back", "dog", "Hund"} << "";
    // The first entry names no language and the second does. The third names others, but by then
    // the titles are settled.
    QTest::newRow("version 1: languages from the first entry that names them")
        << QByteArray("<kvtml><e><o>dog</o><t>Hund</t></e>"
                      "<e><o l=\"en\">cat</o><t l=\"de\">Katze</t></e>"
                      "<e><o l=\"fr\">cow</o><t l=\"it\">Kuh</t></e></kvtml>")
        << QStringList{"en", "de", "dog", "Hund", "cat", "Katze", "cow", "Kuh"} << "";
    QTest::newRow("version 1: the back before the front, an entry with no back")
        << QByteArray("<kvtml><e><t>Hund</t><o>dog</o></e><e><o>alone</o></e></kvtml>")
        << QStringList{"Front", "Back", "dog", "Hund", "alone", ""} << "";
    // The byte 0x80 tells the two encodings apart: it is the euro sign in Windows-1252 but a
    // control character in Latin-1. Neither high byte is valid UTF-8 where it stands.
    QTest::newRow("Windows-1252 without a declaration")
        << QByteArray("<kvtml><e><o>caf\xE9</o><t>\x80</t></e></kvtml>")
        << QStringList{"Front", "Back", "café", "€"} << "";
    // The bytes count for more than the declaration: 0xE9 followed by '<' cannot be UTF-8, so the
    // claim is not believed.
    QTest::newRow("Windows-1252 that claims UTF-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><kvtml><e><o>caf\xE9</o>"
                      "<t>x</t></e></kvtml>")
        << QStringList{"Front", "Back", "café", "x"} << "";
    QTest::newRow("declared Latin-1")
        << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><kvtml><e><o>caf\xE9</o>"
                      "<t>x</t></e></kvtml>")
        << QStringList{"Front", "Back", "café", "x"} << "";
    QTest::newRow("UTF-8 with the mark")
        << QByteArray("\xEF\xBB\xBF<kvtml><e><o>\xE2\x82\xAC</o><t>x</t></e></kvtml>")
        << QStringList{"Front", "Back", "€", "x"} << "";
    // The string holds its units in the byte order of the machine, and the mark at its start tells
    // the reader which order that is.
    const QString utf16 = QStringLiteral("\uFEFF<kvtml><e><o>\u03A9</o><t>x</t></e></kvtml>");
    // The length is passed in bytes, two for each unit. Without it the array would end at the
    // first zero byte, which is part of the very first characters.
    QTest::newRow("UTF-16 with the mark")
        << QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2)
        << QStringList{"Front", "Back", "\u03A9", "x"} << "";
}

// The set starts out as `newCardSet()` leaves it, with the one card that `refusals()` describes,
// so a load has to replace content and not just fill an empty set.
void TestVocabularyFile::documents() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(QString, notice);
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    verifyLoaded(load(bytes, *set), *set, texts, notice);
}

// Errors are compared word for word, line numbers included, so the rows also pin down where in the
// file a mistake is reported.
void TestVocabularyFile::refusals_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty") << QByteArray()
                           << "It is not a well-formed vocabulary file. Line 1: Premature end "
                              "of document.";
    QTest::newRow("cut short") << twoLanguageVocabulary(vocabularyEntry("a", "b")).left(150)
                               << "It is not a well-formed vocabulary file. Line 3: Premature "
                                  "end of document.";
    QTest::newRow("content after the root")
        << twoLanguageVocabulary(vocabularyEntry("a", "b")) + "<kvtml/>\n"
        << "It is not a well-formed vocabulary file. Line 6: Extra content at end of document.";
    // The mistake comes after more cards than a set can hold. It is still found, so the reader
    // must go through the whole file and not stop at the 200th card.
    QTest::newRow("a mismatched tag after 200 entries")
        << twoLanguageVocabulary(QByteArray(vocabularyEntry("a", "b") + "\n").repeated(201) +
                                 "<entry><translation></entry>")
        << "It is not a well-formed vocabulary file. Line 205: Opening and ending tag "
           "mismatch.";
    // XML itself knows just five named entities; this one comes from HTML and needs a declaration.
    QTest::newRow("an entity that is not declared")
        << QByteArray("<kvtml>\n<e><o>&nbsp;</o></e></kvtml>")
        << "It is not a well-formed vocabulary file. Line 2: Entity 'nbsp' not declared.";
    // The declaration alone is the reason for the refusal, so this row and the next expect the
    // same words although one entity names a file and the other holds its text.
    QTest::newRow("an external entity")
        << QByteArray("<!DOCTYPE kvtml [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"
                      "<kvtml><e><o>&secret;</o><t>x</t></e></kvtml>")
        << "It declares entities of its own, which vocabulary files never do, so it was not "
           "read.";
    QTest::newRow("an internal entity")
        << QByteArray("<!DOCTYPE kvtml [<!ENTITY word \"dog\">]>\n"
                      "<kvtml><e><o>&word;</o><t>x</t></e></kvtml>")
        << "It declares entities of its own, which vocabulary files never do, so it was not "
           "read.";
    // The stream reader takes no parameter entities at all.
    QTest::newRow("parameter entities")
        << QByteArray("<!DOCTYPE kvtml [<!ENTITY % a \"x\"> %a;]>\n<kvtml/>")
        << "It is not a well-formed vocabulary file. Line 1: Unexpected '[a-zA-Z]'.";
    QTest::newRow("another kind of document")
        << QByteArray("<?xml version=\"1.0\"?>\n<html><body>dog</body></html>")
        << "It is not a vocabulary file: its outermost element is <html>, not <kvtml>.";
    // The 16 KB are the 16,384 units between '<' and '>'. With the two signs that makes
    // `StartTagLimit`, so a tag of 16,387 units is the first one refused.
    const QString tooLong = "A start tag is longer than 16 KB, far longer than in any vocabulary "
                            "file, so it was not read.";
    QTest::newRow("start tag one past the limit, a long value")
        << twoLanguageVocabulary(longStartTag(StartTagLimit + 1, true)) << tooLong;
    QTest::newRow("start tag one past the limit, blanks")
        << twoLanguageVocabulary(longStartTag(StartTagLimit + 1, false)) << tooLong;
    // The quote is not closed before the limit, so the length must be noticed while the value is
    // still being read. The error is about the length, not about a malformed file.
    QTest::newRow("start tag past the limit, a value never closed")
        << twoLanguageVocabulary("<note a='" + QByteArray(StartTagLimit, 'x')) << tooLong;
    QTest::newRow("257 attributes")
        << twoLanguageVocabulary("<note" + manyAttributes(257, "=>") + "/>")
        << "An element has more than 256 attributes, far more than any vocabulary file has, "
           "so it was not read.";
    QTest::newRow("no entries") << twoLanguageVocabulary("") << "The file holds no cards.";
    // Entries without text lead to the same error as no entries at all, with no word about skipped
    // ones.
    QTest::newRow("only empty entries")
        << twoLanguageVocabulary(vocabularyEntry("", " ") + "<entry/>")
        << "The file holds no cards.";
}

// A refused file must not touch the set the user has open. The test changes the set's one card
// before the load and then looks for exactly that state.
void TestVocabularyFile::refusals() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    (*set)[1].setShown(true);
    const LoadResult result = load(bytes, *set);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    // The title, the card's text and the number of cards would show content of the refused file.
    // The shown flag, set after `newCardSet()`, is there to show whether the card itself was
    // swapped or reset.
    QCOMPARE(set->count(), 1);
    QCOMPARE(set->header().trimmedFront(), QStringLiteral("English"));
    QCOMPARE((*set)[1].trimmedFront(), QStringLiteral("Load a set of mnemo cards or enter text."));
    QCOMPARE((*set)[1].isShown(), true);
}

// Every word list of the word games loads, and every card whose entry holds a second
// text shows it on the back.
void TestVocabularyFile::wordListsOfWordGames() {
    // The lists come from a system package, so a machine without them skips the test instead of
    // failing it.
    if (!QFileInfo(WordGameLists).isDir())
        QSKIP(
            "Debian's kdeedu-kvtml-data is not installed: no word lists in /usr/share/apps/kvtml");
    int files = 0;
    int backs = 0;
    QDirIterator found(WordGameLists, {QStringLiteral("*.kvtml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        ++files;
        auto set = std::make_unique<CardSet>();
        newCardSet(*set);
        // Calls the reader directly and not through `load()`, since these files are read where
        // they lie.
        const LoadResult result = readVocabularyFile(path, *set);
        // All files share one test function without rows, so the message has to name the file that
        // failed.
        QVERIFY2(result.ok, qPrintable(path + QStringLiteral(": ") + result.error));
        const QByteArray bytes = readBytes(path);
        const QList<bool> entries = entriesWithSecondText(bytes);
        // Each entry with any text is one card, up to the limit: 250 such entries must give 200
        // cards. The check also keeps `entries.at()` below within the list, as it ends the test
        // when the numbers differ.
        QCOMPARE(set->count(), std::min<qsizetype>(entries.size(), MaxCards));
        for (int card = 1; card <= set->count(); ++card) {
            // Cards are numbered from 1 and the list from 0. An entry with a single text has
            // nothing to put on the back, so its card is passed over.
            if (!entries.at(card - 1))
                continue;
            QVERIFY2(!(*set)[card].trimmedBack().isEmpty(),
                     qPrintable(QStringLiteral("%1: card %2").arg(path).arg(card)));
            ++backs;
        }
        // A file that names its language heads the fronts with it.
        if (bytes.contains("<identifier "))
            QVERIFY2(set->header().trimmedFront() != u"Front", qPrintable(path));
    }
    // A folder that exists but holds few or no lists would let the loop pass without having
    // checked much.
    QVERIFY(files > 300);
    qInfo("%d word lists, %d cards with a back", files, backs);
}

// Runs the tests with a core application, so no display is needed. The moc file is included
// because the class with `Q_OBJECT` is declared in this source file.
QTEST_GUILESS_MAIN(TestVocabularyFile)
#include "test_vocabularyfile.moc"
