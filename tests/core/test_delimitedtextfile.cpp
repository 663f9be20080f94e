// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/delimitedtextfile.h"

#include "loadedsets.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Writes list files into a temporary folder, reads them with the tab or the comma reader and
// compares titles, card texts and notice with what the row expects. The rows that both readers
// must treat alike are shared, and each reader adds rows for its own choice of separator. Shared
// rows either name a separator or leave one that both readers arrive at, such as the tabs written
// here. The columns are set up together with the shared rows, so these have to be added before a
// reader's own.
QByteArray numberedLines(int first, int last, const QByteArray& separator = "\t") {
    QByteArray bytes;
    for (int i = first; i <= last; ++i)
        bytes += "f" + QByteArray::number(i) + separator + "b" + QByteArray::number(i) + "\n";
    return bytes;
}

// What numberedLines gives once loaded, as one flat list with both ends included: 1 to 2 gives f1,
// b1, f2, b2.
QStringList numberedTexts(int first, int last) {
    QStringList texts;
    for (int i = first; i <= last; ++i)
        texts << QStringLiteral("f%1").arg(i) << QStringLiteral("b%1").arg(i);
    return texts;
}

// Expected wherever a file names no titles; a file that names just one leaves the other as it is
// here.
const QStringList DefaultTitles{"Front", "Back"};

// The sentence for %1 lines with texts past the back; %2 is "line" or "lines".
const QString Further =
    QStringLiteral("%1 %2 held more texts than a front and a back; the others were left out.");

} // namespace

class TestDelimitedTextFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void tabSeparated_data();
    void tabSeparated();
    void commaSeparated_data();
    void commaSeparated();
    void recordsBeyondTheSetCountAfterTheirMarkup_data();
    void recordsBeyondTheSetCountAfterTheirMarkup();

private:
    void addCommonRows();
    void check(LoadResult (*read)(const QString&, CardSet&, FileOperations&), const QString& name);
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test runs this before each data row, so every row starts with an empty folder. Replacing the
// pointer deletes the folder of the row before.
void TestDelimitedTextFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Rows that hold for both kinds of list: bytes, what the set holds, the notice.
void TestDelimitedTextFile::addCommonRows() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts"); // titles, then front and back of every card
    QTest::addColumn<QString>("notice");

    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // One short of a card's limit, so a single further code point fits and a second one does not.
    const QByteArray letters(CardTextLength - 1, 'a');
    Card accented;
    // The expected text comes from a card that was given the same long text, which ties the
    // reader's cut to the card's own. The accent is one code point past the limit and belongs to
    // the e before it.
    accented.setFront(QString::fromLatin1(letters) + QStringLiteral("e\u0301"));

    QTest::newRow("200 cards fit")
        << numberedLines(1, 200) << DefaultTitles + numberedTexts(1, 200) << "";
    QTest::newRow("201 cards") << numberedLines(1, 201) << DefaultTitles + numberedTexts(1, 200)
                               << "Kept the first 200 of the 201 cards: a set holds at most 200.";
    // The empty lines stand after card 199 and take up no place in the set: the next line is card
    // 200, and the two after it raise the total to 202.
    QTest::newRow("empty lines beyond card 200 are not cards")
        << numberedLines(1, 199) + "\n\n" + numberedLines(200, 202)
        << DefaultTitles + numberedTexts(1, 200)
        << "Kept the first 200 of the 202 cards: a set holds at most 200.\n"
           "2 lines held no card text and were skipped.";
    // One empty line in front and two in the middle make 3; the three at the end are left out of
    // the count.
    QTest::newRow("empty lines inside are counted, at the end they are not")
        << "\n" + numberedLines(1, 1) + "\n\n" + numberedLines(2, 2) + "\n\n\n"
        << DefaultTitles + numberedTexts(1, 2) << "3 lines held no card text and were skipped.";
    QTest::newRow("a line of spaces holds no card text")
        << "   \n" + numberedLines(1, 1) << DefaultTitles + numberedTexts(1, 1)
        << "1 line held no card text and was skipped.";
    QTest::newRow("only a front") << QByteArray("lonely\n")
                                  << DefaultTitles + QStringList{"lonely", ""} << "";
    QTest::newRow("only a back") << "\tb1\n" + numberedLines(2, 2)
                                 << DefaultTitles + QStringList{"", "b1", "f2", "b2"} << "";
    // The three texts that are too long have 300, 129 and 129 code points. The short front between
    // them is not counted as cut.
    QTest::newRow("long texts cut as a card cuts them")
        << "#separator:tab\n" + QByteArray(300, 'a') + "\t" + letters + "e\xCC\x81\nshort\t" +
               letters + "bb\n"
        << DefaultTitles + QStringList{QString(128, u'a'), accented.trimmedFront(), "short",
                                       QString::fromLatin1(letters) + "b"}
        << "3 card texts were longer than 128 characters and were cut.";
    // The text has 133 characters, but its blanks are dropped before the length is measured, so
    // 128 remain and no notice is due.
    QTest::newRow("trailing spaces beyond 128 are no cut")
        << "#separator:tab\n" + QByteArray(128, 'a') + "     \tb\n"
        << DefaultTitles + QStringList{QString(128, u'a'), "b"} << "";
    // Blanks around a field mean nothing on a card; in front of a long text they would be
    // all that a cut kept of it.
    QTest::newRow("blanks around the fields are dropped")
        << "#separator:tab\n#columns:  English \t Deutsch\n" + QByteArray(130, ' ') +
               "lonely\t  b1  \n"
        << QStringList{"English", "Deutsch", "lonely", "b1"} << "";
    // The letter and its 130 accents are one character of 131 code points. No whole character fits
    // into 128, so the front ends up empty, and with an empty back the line counts as holding no
    // text.
    QTest::newRow("a first character longer than a card holds leaves no card text")
        << "#separator:tab\na" + QString(130, QChar(0x0301)).toUtf8() + "\t\n" + numberedLines(1, 1)
        << DefaultTitles + numberedTexts(1, 1) << "1 line held no card text and was skipped.";
    // The 128 emoji take 256 UTF-16 units, so a limit measured in units would cut the text in
    // half.
    QTest::newRow("a text beyond the basic plane counts once a character")
        << "#separator:tab\n" + emoji.repeated(128).toUtf8() + "\tb\n"
        << DefaultTitles + QStringList{emoji.repeated(128), "b"} << "";
    // The first 24 characters end with the blank after "front", which is dropped too, leaving 23.
    QTest::newRow("long titles cut to 24 characters")
        << QByteArray("#separator:tab\n#columns:An extremely long front title\tBack side\n"
                      "x\ty\n")
        << QStringList{"An extremely long front", "Back side", "x", "y"}
        << "1 face title was longer than 24 characters and was cut.";
    QTest::newRow("titles from the columns, the third one's text is counted")
        << QByteArray("#separator:tab\n#columns:English\tDeutsch\tNotes\nx\ty\tz\n")
        << QStringList{"English", "Deutsch", "x", "y"} << Further.arg(1).arg("line");
    // The first line has two further texts and counts once. The second has just blanks and empty
    // quotes past the back and doesn't count, so with the third the total is 2.
    QTest::newRow("texts past the back, counted once a line")
        << QByteArray("#separator:tab\na\tb\tc\td\ne\tf\t\t \t\"\"\t\" \"\ng\th\t\t\t\"x\"\n")
        << DefaultTitles + QStringList{"a", "b", "e", "f", "g", "h"} << Further.arg(2).arg("lines");
    // Columns 3 and 5 are set aside by the settings, which leaves column 4 as the one further
    // field. It is empty for Hund and holds "feline" for Katze, hence one line.
    QTest::newRow("the tags and deck past the back are no further texts")
        << QByteArray("#separator:tab\n#deck column:3\n#tags column:5\nHund\tdog\tGerman\t\t"
                      "animals\nKatze\tcat\tGerman\tfeline\tanimals\n")
        << DefaultTitles + QStringList{"Hund", "dog", "Katze", "cat"} << Further.arg(1).arg("line");
    // Card 201 adds to the total of cards, but its third text brings no second sentence.
    QTest::newRow("texts past the back of cards beyond 200 are not counted")
        << numberedLines(1, 200) + "x\ty\tz\n"
        << DefaultTitles + numberedTexts(1, 200)
        << "Kept the first 200 of the 201 cards: a set holds at most 200.";
    // A tag needs a name and a closing bracket to count as a sound, so the last line stays text.
    // Taking a tag out from between two words leaves one blank, not two.
    QTest::newRow("sound tags are taken out and counted")
        << QByteArray(
               "#separator:tab\nHaus [sound:haus.mp3] Hütte\t[sound:a.mp3][sound:b b.ogg]house"
               "\n[sound:]\t[sound:x\n")
        << DefaultTitles + QStringList{"Haus Hütte", "house", "[sound:]", "[sound:x"}
        << "3 sounds were left out: a card holds only text.";
    QTest::newRow("one sound tag in HTML")
        << QByteArray("#separator:tab\n#html:true\n<b>Haus</b>&nbsp;[sound:haus.mp3]\thouse\n")
        << DefaultTitles + QStringList{"Haus", "house"}
        << "1 sound was left out: a card holds only text.";
    // Upper case, a closing slash and a missing source still count as a picture; the end tag on
    // the last line does not, which makes 3.
    QTest::newRow("pictures in HTML are counted")
        << QByteArray("#separator:tab\n#html:true\n<img src=\"a.png\">Hund<IMG src='b.png'/>\t"
                      "dog<img>\nKatze</img>\tcat\n")
        << DefaultTitles + QStringList{"Hund", "dog", "Katze", "cat"}
        << "3 pictures were left out: a card holds only text.";
    QTest::newRow("a picture tag in plain text is text")
        << QByteArray("#separator:tab\n<img src=\"a.png\">\tdog\n")
        << DefaultTitles + QStringList{"<img src=\"a.png\">", "dog"} << "";
    // On the front a deletion becomes […], or its hint in brackets when it has one. The back gets
    // the full sentence, followed after a blank by the text the back already held.
    QTest::newRow("a cloze note: deletions hidden on the front, the sentence on the back")
        << QByteArray("#separator:tab\n{{c1::Der Hund}} bellt.\t\n"
                      "{{c1::Das Haus::Gebäude}} ist {{c2::groß}}.\tThe house is big.\n")
        << DefaultTitles + QStringList{"[…] bellt.", "Der Hund bellt.", "[Gebäude] ist […].",
                                       "Das Haus ist groß. The house is big."}
        << "";
    // Tags inside and around the deletion are gone from both faces, and the line break turns into
    // a blank.
    QTest::newRow("a cloze note in HTML")
        << QByteArray("#separator:tab\n#html:true\n{{c1::<b>Der Hund</b>}}<br>bellt.\t"
                      "<i>laut</i>\n")
        << DefaultTitles + QStringList{"[…] bellt.", "Der Hund bellt. laut"} << "";
    // Cloze markup is acted on when the front has it, so a back with markup alone is left
    // unchanged.
    QTest::newRow("cloze markup on the back only stays")
        << QByteArray("#separator:tab\nHund\t{{c1::dog}}\n")
        << DefaultTitles + QStringList{"Hund", "{{c1::dog}}"} << "";
    QTest::newRow("one column title") << QByteArray("#separator:tab\n#columns:English\nx\ty\n")
                                      << QStringList{"English", "Back", "x", "y"} << "";
    // The titles can be split only once the separator is known, which here is a line later, so the
    // columns line must not be split as it is read.
    QTest::newRow("columns named before the separator")
        << QByteArray("#columns:Wort|Word\n#separator:Pipe\nHund|dog\n")
        << QStringList{"Wort", "Word", "Hund", "dog"} << "";
    QTest::newRow("separator by name, in any case")
        << QByteArray("#separator:Semicolon\nHund;dog\n")
        << DefaultTitles + QStringList{"Hund", "dog"} << "";
    QTest::newRow("separator as the character")
        << QByteArray("#separator:|\nHund|dog, the\n")
        << DefaultTitles + QStringList{"Hund", "dog, the"} << "";
    QTest::newRow("space as separator") << QByteArray("#separator:space\nHund dog\n")
                                        << DefaultTitles + QStringList{"Hund", "dog"} << "";
    // The setting is ignored and each reader falls back to its own rule; both arrive at tabs for
    // this line.
    QTest::newRow("a quote is no separator") << QByteArray("#separator:\"\nHund\tdog\n")
                                             << DefaultTitles + QStringList{"Hund", "dog"} << "";
    // With columns 1, 2, 3 and 6 set aside, columns 4 and 5 become front and back. The titles are
    // picked from the same two columns, or they would read "id" and "Type".
    QTest::newRow("columns that hold no card text")
        << QByteArray("#separator:tab\n#guid column:1\n#notetype column:2\n#deck column:3\n"
                      "#tags column:6\n#columns:id\tType\tDeck\tWord\tMeaning\tTags\n"
                      "x1\tBasic\tGerman\tHund\tdog\tanimals\n")
        << QStringList{"Word", "Meaning", "Hund", "dog"} << "";
    QTest::newRow("tags before the fields")
        << QByteArray("#separator:tab\n#tags column:1\nanimals\tHund\tdog\n")
        << DefaultTitles + QStringList{"Hund", "dog"} << "";
    QTest::newRow("a note type between the fields")
        << QByteArray("#separator:tab\n#notetype column:2\nHund\tBasic\tdog\n")
        << DefaultTitles + QStringList{"Hund", "dog"} << "";
    // Column numbers start at 1, so neither 0 nor a letter names a column, and both fields stay on
    // the card.
    QTest::newRow("unusable column numbers ignored")
        << QByteArray("#separator:tab\n#deck column:0\n#tags column:x\nHund\tdog\n")
        << DefaultTitles + QStringList{"Hund", "dog"} << "";
    QTest::newRow("HTML when the file says so")
        << QByteArray("#separator:tab\n#html:TRUE\n<b>Hund</b><br>Hunde\tdog &amp; puppy\n")
        << DefaultTitles + QStringList{"Hund Hunde", "dog & puppy"} << "";
    QTest::newRow("no HTML when the file says so")
        << QByteArray("#separator:tab\n#html:false\n<b>Hund</b>\tdog &amp; puppy\n")
        << DefaultTitles + QStringList{"<b>Hund</b>", "dog &amp; puppy"} << "";
    QTest::newRow("no HTML unless the file says so")
        << QByteArray("#separator:tab\n<b>Hund</b>\tdog &amp; puppy\n")
        << DefaultTitles + QStringList{"<b>Hund</b>", "dog &amp; puppy"} << "";
    QTest::newRow("comments and unknown settings at the top")
        << QByteArray("# exported word list\n#deck:German\n#notetype:Basic\n#separator:tab\n"
                      "Hund\tdog\n")
        << DefaultTitles + QStringList{"Hund", "dog"} << "";
    QTest::newRow("an old-style tags line first")
        << QByteArray("tags:animals german\n#separator:tab\nHund\tdog\n")
        << DefaultTitles + QStringList{"Hund", "dog"} << "";
    // The same word that is skipped on the very first line is card text anywhere later, even
    // straight after a setting.
    QTest::newRow("a tags line after the first line is a card")
        << QByteArray("#separator:tab\ntags:x\tHund\n")
        << DefaultTitles + QStringList{"tags:x", "Hund"} << "";
    // The first card ends the settings, so a later # is ordinary text.
    QTest::newRow("a line beginning with # after the first card is a card")
        << QByteArray("#separator:tab\nHund\tdog\n#1\tnumber one\n")
        << DefaultTitles + QStringList{"Hund", "dog", "#1", "number one"} << "";
    // CR LF becomes a single blank, as do a lone LF and a lone CR.
    QTest::newRow("line breaks and tabs in fields become blanks")
        << QByteArray("#separator:tab\n\"one\r\ntwo\nthree\rfour\"\t\"a\tb\"\n")
        << DefaultTitles + QStringList{"one two three four", "a b"} << "";
    QTest::newRow("lone CR line ends") << QByteArray("#separator:tab\rf1\tb1\rf2\tb2\r")
                                       << DefaultTitles + numberedTexts(1, 2) << "";
    QTest::newRow("UTF-8 with the mark") << QByteArray("\xEF\xBB\xBF#separator:tab\nStra\xC3\x9F"
                                                       "e\tstreet\n")
                                         << DefaultTitles + QStringList{"Straße", "street"} << "";
    QTest::newRow("UTF-8 without the mark") << QByteArray("#separator:tab\n\xE2\x82\xAC\tEuro\n")
                                            << DefaultTitles + QStringList{"€", "Euro"} << "";
    // The first three bytes alone would be a valid euro sign in UTF-8, but the single 0x80 after
    // the tab is not valid. One such byte decides for the whole file, so the front is read as
    // three Windows-1252 characters.
    QTest::newRow("not UTF-8 is Windows-1252") << QByteArray("#separator:tab\n\xE2\x82\xAC\t\x80\n")
                                               << DefaultTitles + QStringList{"â‚¬", "€"} << "";
    // 0xC3 begins a two-byte sequence whose second byte is absent, so the file is not valid UTF-8.
    QTest::newRow("UTF-8 cut short at the end is Windows-1252")
        << QByteArray("#separator:tab\ncaf\xC3") << DefaultTitles + QStringList{"cafÃ", ""} << "";
    // The mark settles the encoding, so the bad byte becomes a replacement character instead of
    // turning the file into Windows-1252.
    QTest::newRow("damaged UTF-8 behind the mark stays UTF-8")
        << QByteArray("\xEF\xBB\xBF#separator:tab\nStra\xDF"
                      "e\tstreet\n")
        << DefaultTitles + QStringList{"Stra\uFFFDe", "street"} << "";
    // The length is given because the zero bytes would otherwise end the text early: 2 bytes of
    // mark and 18 units of 2 bytes make 38.
    QTest::newRow("UTF-16 big-endian with the mark")
        << QByteArray("\xFE\xFF\0#\0s\0e\0p\0a\0r\0a\0t\0o\0r\0:\0t\0a\0b\0\n\x03\xA9\0\t\0x", 38)
        << DefaultTitles + QStringList{"\u03A9", "x"} << "";
    // Storing a text drops a half pair at its end, so such a text was stored blank.
    QTest::newRow("UTF-16 halves of pairs alone become replacement characters")
        << QByteArray("\xFF\xFEx\0\t\0y\0\n\0\x0A\xDB\x3D\xD8\n\0\x3D\xD8\x00\xDE\t\0\x00\xDEz\0",
                      26)
        << DefaultTitles +
               QStringList{"x",      "y", "\uFFFD\uFFFD", "", QString::fromUcs4(U"\U0001F600"),
                           "\uFFFDz"}
        << "";
}

// Runs the current row through one reader; both readers have the same signature, so they can be
// passed in. A failing QVERIFY leaves this method but not its caller, so callers should do nothing
// after it.
void TestDelimitedTextFile::check(LoadResult (*read)(const QString&, CardSet&, FileOperations&),
                                  const QString& name) {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(QString, notice);
    const QString path = m_dir->filePath(name);
    QVERIFY(writeBytes(path, bytes));
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    verifyLoaded(read(path, *set, systemFileOperations()), *set, texts, notice);
}

void TestDelimitedTextFile::tabSeparated_data() {
    // Must come first: it declares the columns that the rows below fill.
    addCommonRows();
    // Commas and semicolons are plain text to this reader, even with no setting to say so.
    QTest::newRow("tabs without a settings line")
        << QByteArray("Hund\tdog, the; a\n") << DefaultTitles + QStringList{"Hund", "dog, the; a"}
        << "";
    QTest::newRow("a semicolon list read with tabs is one field")
        << QByteArray("Hund;dog\n") << DefaultTitles + QStringList{"Hund;dog", ""} << "";
}

void TestDelimitedTextFile::tabSeparated() {
    check(readTabSeparatedFile, QStringLiteral("list.txt"));
}

// A record beyond the set is only counted, but as a card only where it holds text once
// its markup is out: a sound alone, or HTML that shows nothing, is no card there either.
void TestDelimitedTextFile::recordsBeyondTheSetCountAfterTheirMarkup_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("isCard");
    QTest::newRow("plain") << QByteArray("Maus\tmouse") << true;
    QTest::newRow("a sound alone") << QByteArray("[sound:maus.mp3]\t") << false;
    QTest::newRow("a sound and a word") << QByteArray("[sound:maus.mp3] Maus\t") << true;
    QTest::newRow("a line break alone") << QByteArray("<br>\t&nbsp;") << false;
    QTest::newRow("a word in HTML") << QByteArray("<b>Maus</b>\t") << true;
    QTest::newRow("a cloze note") << QByteArray("{{c1::Maus}}\t") << true;
}

// Fills the set, then adds the record under test and one certain card. With a limit of 200 the
// total is 202 if the record is a card and 201 if not. Without the last card, a record that is no
// card would leave nothing beyond the set, and the first sentence of the notice would not be due.
void TestDelimitedTextFile::recordsBeyondTheSetCountAfterTheirMarkup() {
    QFETCH(QByteArray, record);
    QFETCH(bool, isCard);
    QByteArray bytes = "#separator:tab\n#html:true\n";
    for (int i = 1; i <= MaxCards; ++i)
        bytes += "Hund " + QByteArray::number(i) + "\tdog\n";
    bytes += record + "\nKatze\tcat\n";
    const QString path = m_dir->filePath(QStringLiteral("long.txt"));
    QVERIFY(writeBytes(path, bytes));
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    const LoadResult result = readTabSeparatedFile(path, *set, systemFileOperations());
    QVERIFY(result.ok);
    // The first arg() replaces both places marked %1, so the limit is passed once.
    QString expected = QStringLiteral("Kept the first %1 of the %2 cards: a set holds at most %1.")
                           .arg(MaxCards)
                           .arg(MaxCards + (isCard ? 2 : 1));
    if (!isCard)
        expected += QStringLiteral("\n1 line held no card text and was skipped.");
    QCOMPARE(result.notice, expected);
}

void TestDelimitedTextFile::commaSeparated_data() {
    addCommonRows();
    QTest::newRow("commas") << QByteArray("Hund,dog\nKatze,\"cat; the\"\n")
                            << DefaultTitles + QStringList{"Hund", "dog", "Katze", "cat; the"}
                            << "";
    QTest::newRow("semicolons") << QByteArray("Hund;dog, the\nKatze;cat\n")
                                << DefaultTitles + QStringList{"Hund", "dog, the", "Katze", "cat"}
                                << "";
    // Two semicolons outnumber one comma, so the comma stays in the back and "d" is a further
    // text.
    QTest::newRow("more semicolons than commas on the first line")
        << QByteArray("a;b,c;d\n") << DefaultTitles + QStringList{"a", "b,c"}
        << Further.arg(1).arg("line");
    QTest::newRow("more commas than semicolons on the first line")
        << QByteArray("a,b;c,d\n") << DefaultTitles + QStringList{"a", "b;c"}
        << Further.arg(1).arg("line");
    QTest::newRow("as many commas as semicolons: semicolons")
        << QByteArray("a,b;c\n") << DefaultTitles + QStringList{"a,b", "c"} << "";
    // Counting the quoted semicolons would give 2 against 1 and split at the wrong character;
    // outside the quotes there is just the comma.
    QTest::newRow("separators in quotes do not count")
        << QByteArray("\"a;b;c\",d\n") << DefaultTitles + QStringList{"a;b;c", "d"} << "";
    // The last line has one comma and one semicolon but plays no part, as the choice was made at
    // "Hund;dog".
    QTest::newRow("decided from the first line that is not empty")
        << QByteArray("\n\nHund;dog\nKatze,Kater;cat\n")
        << DefaultTitles + QStringList{"Hund", "dog", "Katze,Kater", "cat"}
        << "2 lines held no card text and were skipped.";
    // The settings line has none of the separators; deciding from it would fall back to commas and
    // leave "Hund;dog" in one piece.
    QTest::newRow("decided after the settings lines")
        << QByteArray("#html:false\nHund;dog\n") << DefaultTitles + QStringList{"Hund", "dog"}
        << "";
    // Two tabs outnumber the one comma, which stays inside the third text.
    QTest::newRow("tabs when the first line holds more tabs")
        << QByteArray("Hund\tdog\tanimal, the\n") << DefaultTitles + QStringList{"Hund", "dog"}
        << Further.arg(1).arg("line");
    // The fallback holds for the whole file, so the second line is split at its comma though the
    // first had nothing to split.
    QTest::newRow("commas when there are none of the three")
        << QByteArray("Hund\nKatze,cat\n")
        << DefaultTitles + QStringList{"Hund", "", "Katze", "cat"} << "";
    QTest::newRow("a line of spaces does not decide")
        << QByteArray("   \nHund;dog\n") << DefaultTitles + QStringList{"Hund", "dog"}
        << "1 line held no card text and was skipped.";
    QTest::newRow("the first line is a card, not titles")
        << QByteArray("English,German\ndog,Hund\n")
        << DefaultTitles + QStringList{"English", "German", "dog", "Hund"} << "";
}

void TestDelimitedTextFile::commaSeparated() {
    check(readCommaSeparatedFile, QStringLiteral("list.csv"));
}

QTEST_GUILESS_MAIN(TestDelimitedTextFile)
#include "test_delimitedtextfile.moc"
