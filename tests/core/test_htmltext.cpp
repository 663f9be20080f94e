// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/htmltext.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Appends piece to an empty string as often as asked, so zero times gives an empty text. The speed
// rows build inputs of up to 5.4 million characters with it.
QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

// Checks plainTextFromHtml, with and without a picture count, against tables of input and expected
// text. Qt Test pairs a slot with its table by name alone: it runs the slot ending in _data first,
// then calls the other once for each row. Renaming just one of a pair leaves the test without its
// rows.
class TestHtmlText : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
    void picturesAreCounted_data();
    void picturesAreCounted();
    void brokenMarkupStaysQuick_data();
    void brokenMarkupStaysQuick();
};

void TestHtmlText::plainText_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain text") << "der Hund"
                                << "der Hund";
    QTest::newRow("inline tags dropped") << "<b>der</b> <i>Hund</i>"
                                         << "der Hund";
    // An inline tag leaves no blank behind, unlike the line break, block, list and table rows
    // around it; otherwise a partly bold word would fall in two.
    QTest::newRow("tags inside a word") << "Haus<b>tür</b>"
                                        << "Haustür";
    QTest::newRow("line break") << "Katze<br>Katzen"
                                << "Katze Katzen";
    QTest::newRow("line break forms") << "a<br/>b<BR />c<br >d"
                                      << "a b c d";
    QTest::newRow("blocks") << "<div>Brot</div><div>Butter</div>"
                            << "Brot Butter";
    QTest::newRow("list items") << "<ul><li>one</li><li>two</li></ul>"
                                << "one two";
    QTest::newRow("table cells") << "<table><tr><td>a</td><td>b</td></tr></table>"
                                 << "a b";
    // The blank that a line break stands for is dropped at the end of the text.
    QTest::newRow("line break at the end") << "dog<br>"
                                           << "dog";
    QTest::newRow("white space collapses") << "  a \t\r\n  b  "
                                           << "a b";
    QTest::newRow("line separators collapse") << "a\u2028b\u0085c"
                                              << "a b c";
    QTest::newRow("markup characters") << "3 &lt; 5 &amp;&amp; 5 &gt; 3"
                                       << "3 < 5 && 5 > 3";
    QTest::newRow("quotes") << "&quot;hi&quot; &apos;there&apos;"
                            << "\"hi\" 'there'";
    // The references have to be decoded before white space is collapsed and trimmed: both become
    // blanks at the end, and only cat is left.
    QTest::newRow("no-break spaces become blanks, then collapse") << "cat&nbsp;&nbsp;"
                                                                  << "cat";
    QTest::newRow("Latin-1 names") << "&Auml;rger &szlig; &eacute;t&eacute; &yuml;"
                                   << "Ärger ß été ÿ";
    QTest::newRow("Windows-1252 names") << "&euro; &ndash; &ldquo;x&rdquo; &hellip;"
                                        << "€ – “x” …";
    QTest::newRow("decimal reference") << "f&#252;nf"
                                       << "fünf";
    QTest::newRow("hex reference") << "&#x263A; &#X41;"
                                   << "☺ A";
    // This character lies above U+FFFF, so a QString holds it as two code units, D83D and DE00;
    // fromUcs4 builds the same pair for the comparison.
    QTest::newRow("reference beyond the basic plane")
        << "&#x1F600;" << QString::fromUcs4(U"\U0001F600");
    // Zero, half of a surrogate pair and the number just past the last code point, 10FFFF. Each is
    // well formed as a reference, so it turns into U+FFFD instead of staying as written.
    QTest::newRow("unusable references") << "&#0;|&#xD800;|&#x110000;"
                                         << "\uFFFD|\uFFFD|\uFFFD";
    // Tags are looked for in the source and not again in what was decoded; decoding first would
    // make a real b tag of this and lose it.
    QTest::newRow("decoded markup is text, not a tag") << "&lt;b&gt;bold&lt;/b&gt;"
                                                       << "<b>bold</b>";
    QTest::newRow("a decoded line feed is a blank") << "a&#10;b"
                                                    << "a b";
    QTest::newRow("unknown name kept") << "&bogus; &amp"
                                       << "&bogus; &amp";
    QTest::newRow("lone ampersand") << "Tom & Jerry"
                                    << "Tom & Jerry";
    // A less-than sign followed by a blank or a digit opens no tag.
    QTest::newRow("lone less-than") << "a < b, 1<2"
                                    << "a < b, 1<2";
    QTest::newRow("tag never closed is text") << "a <b c"
                                              << "a <b c";
    QTest::newRow("quoted '>' inside a tag") << "<span title=\"a > b\" class='x>y'>text</span>"
                                             << "text";
    // An apostrophe within an unquoted value opens no quote. If it did, the quote would run to the
    // apostrophe near the end and swallow the words between.
    QTest::newRow("apostrophe in an unquoted value") << "<img alt=it's>word, it's"
                                                     << "word, it's";
    // As the quote has no end, the first greater-than sign after it closes the tag: y is kept, and
    // the b tags after it are dropped as usual.
    QTest::newRow("open quote runs to the end") << "<a title=\"x>y <b>z</b>"
                                                << "y z";
    QTest::newRow("attributes with colours")
        << "<span style=\"color: rgb(0, 0, 255);\">der Apfel</span>"
        << "der Apfel";
    QTest::newRow("image dropped") << "<img src=\"apfel.jpg\">Apfel"
                                   << "Apfel";
    // The comment ends at its own end mark, not at the first greater-than sign, which here belongs
    // to the b tag inside it.
    QTest::newRow("comment dropped") << "a<!-- note <b>x</b> -->b"
                                     << "ab";
    QTest::newRow("comment never closed is text") << "a<!-- b"
                                                  << "a<!-- b";
    QTest::newRow("style dropped whole") << "<style>.card { color: red }</style>Hund"
                                         << "Hund";
    QTest::newRow("script dropped whole") << "x<SCRIPT>if (a < b) go()</SCRIPT>y"
                                          << "xy";
    // Without an end tag only the start tag goes; dropping everything up to the end would lose the
    // card's text.
    QTest::newRow("style never closed keeps what follows") << "<style>a"
                                                           << "a";
    QTest::newRow("sound reference is text") << "Hund [sound:hund.mp3]"
                                             << "Hund [sound:hund.mp3]";
    QTest::newRow("empty") << ""
                           << "";
}

void TestHtmlText::plainText() {
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(plainTextFromHtml(html), text);
}

void TestHtmlText::picturesAreCounted_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pictures");

    QTest::newRow("none") << "<b>Hund</b>"
                          << "Hund" << 0;
    QTest::newRow("one") << "<img src=\"hund.jpg\">Hund"
                         << "Hund" << 1;
    QTest::newRow("in any case, closed at once") << "<IMG src='a.png'/>a<Img>"
                                                 << "a" << 2;
    // Two tags bear the name, but only the start tag counts, so one picture is not counted twice.
    QTest::newRow("an end tag is no picture") << "<img>a</img>"
                                              << "a" << 1;
    // The whole tag name has to match, not just its first three letters.
    QTest::newRow("another tag") << "<imgx>a<image>"
                                 << "a" << 0;
    QTest::newRow("in a comment or a script") << "<!-- <img> -->a<script><img></script>"
                                              << "a" << 0;
    QTest::newRow("written as text") << "&lt;img&gt; < img"
                                     << "<img> < img" << 0;
}

// The count is added to what it holds.
void TestHtmlText::picturesAreCounted() {
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(int, pictures);
    // Starting above zero tells adding from setting: for one picture the count must end at 3, not
    // 1.
    int count = 2;
    QCOMPARE(plainTextFromHtml(html, count), text);
    QCOMPARE(count, 2 + pictures);
}

void TestHtmlText::brokenMarkupStaysQuick_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    // Searching to the end of the text anew from each of 200,000 unclosed tags of two characters
    // would take about 40 billion steps, far beyond the time allowed below.
    const int n = 200000;
    const QString tags = repeated(QStringLiteral("<a"), n);
    QTest::newRow("tags never closed") << tags << tags;
    // Every tag's search for its end would meet the open quote at the end.
    QTest::newRow("a quote never closed after many tags")
        << tags + QStringLiteral(" b=\"x>tail") << "tail";
    // Each start tag is dropped and the x after it kept, as in the single unclosed style above, so
    // 200,000 letters remain.
    QTest::newRow("styles never closed")
        << repeated(QStringLiteral("<style>x"), n) << repeated(QStringLiteral("x"), n);
    const QString comments = repeated(QStringLiteral("<!--x"), n);
    QTest::newRow("comments never closed") << comments << comments;
    const QString references = repeated(QStringLiteral("&abcdefghijklmnopqrstuvwxyz"), n);
    QTest::newRow("references without a semicolon") << references << references;
}

// Each search for an end is done once at most, so a field of a large file full of
// unclosed markup is read in a moment, not in hours.
void TestHtmlText::brokenMarkupStaysQuick() {
    QFETCH(QString, html);
    QFETCH(QString, text);
    QElapsedTimer timer;
    timer.start();
    // Kept in a variable so that the clock is read right after the conversion, before the long
    // texts are compared.
    const QString plain = plainTextFromHtml(html);
    QCOMPARE_LT(timer.elapsed(), 20000);
    QCOMPARE(plain, text);
}

// The guiless main sets up a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestHtmlText)
#include "test_htmltext.moc"
