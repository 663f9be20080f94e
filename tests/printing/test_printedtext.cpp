// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "pdfcontent.h"
#include "platform/qtplatform.h"
#include "printing/printcards.h"
#include "printing/sheetlayout.h"
#include "printing/wraptext.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// Texts of every kind the wrap meets: short ones that fit, long ones wrapped into two
// to five lines, words too long for a line, runs of spaces, letters with accents made
// of two code points, ligatures, and Greek and Cyrillic words.
CardSet variedCards() {
    const QStringList words =
        QString::fromUtf8("der Hund läuft über die Straße und bellt la niña come una crème "
                          "brûlée à Noël devant la façade mañana el señor œuvre naïve Größe "
                          "Bäcker déjà vu €uro coût καλημέρα κόσμε привет мир office AVA")
            .split(QLatin1Char(' '));
    std::minstd_rand draws(13);
    auto text = [&](int length) {
        QString made;
        while (made.size() < length) {
            if (!made.isEmpty())
                made += draws() % 7 == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
            made += words.at(static_cast<qsizetype>(draws() % words.size()));
        }
        return made.left(length);
    };
    CardSet set;
    newCardSet(set);
    int card = 1;
    for (const int length : {5, 20, 35, 50, 70, 90, 110, 128, 128, 128, 128, 128, 128})
        set[card++].setFront(text(length));
    for (const QString& special :
         {QString(128, QLatin1Char('W')),
          QStringLiteral("Unbreakable") + QString(60, QLatin1Char('m')),
          QString::fromUtf8("e\u0301t\u00e9 ").repeated(21),
          QString::fromUtf8("θάλασσα λέξη книга слово ").repeated(5),
          QStringLiteral("   spaces in front, then a long text that needs two lines at least")})
        set[card++].setFront(special);
    for (int i = 1; i < card; ++i)
        set[i].setBack(text(128));
    set.setCount(card - 1);
    return set;
}

// The lines a face text is printed in, found the plain way: every text and every
// attempt measured whole with fresh font metrics.
QStringList expectedLines(const QString& text, const QFontMetricsF& metrics, double dpi) {
    auto widest = [&](const QString& lines) {
        double width = 0;
        for (const QString& line : lines.split(LineBreak))
            width = qMax(width, metrics.horizontalAdvance(line));
        return width / dpi;
    };
    QString printed = text;
    if (widest(text) > CardWidth - WrapMargin) {
        for (int n = 2; n <= MaxWrapLines; ++n) {
            printed = breakIntoLines(text, n);
            if (widest(printed) < WrapLimit)
                break;
        }
    }
    QStringList lines = printed.split(LineBreak);
    lines.removeAll(QString());
    return lines;
}

// Prints one face of every card of set, with borders, into the PDF file path through
// the platform's printer, as the print window does.
void printToPdf(QtPlatform& platform, const QString& path, const CardSet& set,
                const QString& cardFont, CardFace face) {
    platform.printer().setOutputFormat(QPrinter::PdfFormat);
    platform.printer().setOutputFileName(path);
    auto job = platform.startPrintJob();
    printCardRange(*job, set, cardFont, 1, set.count(), face, OutlineStyle::CompleteBorders);
}

} // namespace

// What the program's printer puts on paper is what the wrap rule gives: the same text
// on every page, line for line, whatever it measured once or left unmeasured.
class TestPrintedText : public QObject {
    Q_OBJECT
private slots:
    void everyPageHoldsTheWrappedLines_data();
    void everyPageHoldsTheWrappedLines();
    void textsPrintInTheirOwnDirection_data();
    void textsPrintInTheirOwnDirection();
};

void TestPrintedText::everyPageHoldsTheWrappedLines_data() {
    QTest::addColumn<QString>("cardFont");
    QTest::addColumn<CardFace>("face");
    QTest::newRow("default font, fronts") << QString() << CardFace::Front;
    QTest::newRow("default font, backs") << QString() << CardFace::Back;
    QTest::newRow("serif font, fronts") << QStringLiteral("DejaVu Serif") << CardFace::Front;
    QTest::newRow("narrow font, backs")
        << QStringLiteral("DejaVu Sans Condensed") << CardFace::Back;
}

void TestPrintedText::everyPageHoldsTheWrappedLines() {
    QFETCH(QString, cardFont);
    QFETCH(CardFace, face);
    const CardSet set = variedCards();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.pdf"));
    QtPlatform platform;
    printToPdf(platform, path, set, cardFont, face);

    QFont font(QFont().family());
    if (!cardFont.isEmpty())
        font.setFamily(cardFont);
    font.setPointSizeF(PrintFontSize);
    QPrinter& printer = platform.printer();
    const QFontMetricsF metrics(font, &printer);
    QList<QStringList> expected;
    for (int card = 1; card <= set.count(); ++card) {
        if ((card - 1) % CardsPerSheet == 0)
            expected << QStringList();
        expected.back() << expectedLines(set[card].trimmedText(face), metrics,
                                         printer.resolution());
    }
    // Compared as characters are: a ligature drawn for "ffi" reads back as one.
    auto comparable = [](QList<QStringList> pages) {
        for (QStringList& lines : pages) {
            for (QString& line : lines)
                line = line.normalized(QString::NormalizationForm_KC);
        }
        return pages;
    };
    const QList<QStringList> printed = comparable(PdfContent(path).pageLines());
    expected = comparable(expected);
    QCOMPARE(printed.size(), expected.size());
    for (qsizetype page = 0; page < expected.size(); ++page)
        QCOMPARE(printed.at(page), expected.at(page));
}

void TestPrintedText::textsPrintInTheirOwnDirection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("leftToRight"); // the characters as the page shows them
    // Punctuation and Latin words at either end show the paragraph's direction: read
    // right to left, the "!" ends up at the left.
    QTest::newRow("Hebrew with a Latin word") << QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD, abc!")
                                              << QStringLiteral(u"!abc ,\u05DD\u05D5\u05DC\u05E9");
    QTest::newRow("Arabic with a number") << QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 123!")
                                          << QStringLiteral(u"!123 \u0627\u0628\u062D\u0631\u0645");
    QTest::newRow("English with a Hebrew word")
        << QStringLiteral(u"Hello, \u05E9\u05DC\u05D5\u05DD!")
        << QStringLiteral(u"Hello, \u05DD\u05D5\u05DC\u05E9!");
}

// A Hebrew or Arabic card is printed right to left, a Latin one left to right, whatever
// the program's own direction.
void TestPrintedText::textsPrintInTheirOwnDirection() {
    QFETCH(QString, text);
    QFETCH(QString, leftToRight);
    CardSet set;
    newCardSet(set);
    set[1].setFront(text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.pdf"));
    QtPlatform platform;
    printToPdf(platform, path, set, QString(), CardFace::Front);
    // Arabic letters are drawn in their joined forms, which read back as such.
    const QList<QStringList> pages = PdfContent(path).pageLines();
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().size(), 1);
    QCOMPARE(pages.first().first().normalized(QString::NormalizationForm_KC), leftToRight);
}

QTEST_MAIN(TestPrintedText)
#include "test_printedtext.moc"
