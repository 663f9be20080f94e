// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "pdfcontent.h"
#include "platform/qtplatform.h"
#include "printing/printcards.h"
#include "printing/sheetlayout.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the set that both tests print. Cards are numbered from 1, so the loop fills 1 to 7 and
// the count is set to match.
CardSet sevenCards() {
    CardSet set;
    newCardSet(set);
    for (int i = 1; i <= 7; ++i) {
        set[i].setFront(QStringLiteral("front of card %1").arg(i));
        set[i].setBack(QStringLiteral("back of card %1").arg(i));
    }
    // Card 2 gets a text far longer than the others, so the sheets hold long and short faces
    // alike.
    set[2].setFront(QStringLiteral("the quick brown fox jumps over the lazy dog and runs away"));
    set.setCount(7);
    return set;
}

// Prints through the program's own printer, as the print window does after its dialog.
QList<PdfContent::Stroke> printToPdf(const QString& path, int first, int last, CardFace face,
                                     OutlineStyle style, int* pages) {
    QtPlatform platform;
    platform.printer().setOutputFormat(QPrinter::PdfFormat);
    platform.printer().setOutputFileName(path);
    {
        // The inner block ends the job's life before PdfContent opens the same path, so nothing
        // the job still holds can be outstanding when the file is read.
        auto job = platform.startPrintJob();
        printCardRange(*job, sevenCards(), QString(), first, last, face, style);
    }
    const PdfContent pdf(path);
    *pages = pdf.pageCount();
    return pdf.strokes();
}

} // namespace

class TestPrintToPdf : public QObject {
    Q_OBJECT
private slots:
    void sevenCardsOnThreeSheets_data();
    void sevenCardsOnThreeSheets();
    void backsLandWhereTheFrontsWere();
};

void TestPrintToPdf::sevenCardsOnThreeSheets_data() {
    QTest::addColumn<OutlineStyle>("style");
    QTest::addColumn<int>("rectangles");
    QTest::addColumn<int>("dots");

    QTest::newRow("complete borders") << OutlineStyle::CompleteBorders << 7 << 0;
    // Four dots to a card: 7 cards give 28 dots and no rectangle.
    QTest::newRow("corners only") << OutlineStyle::CornersOnly << 0 << 28;
    QTest::newRow("no outlines") << OutlineStyle::NoOutlines << 0 << 0;
}

void TestPrintToPdf::sevenCardsOnThreeSheets() {
    QFETCH(OutlineStyle, style);
    QFETCH(int, rectangles);
    QFETCH(int, dots);

    QTemporaryDir dir;
    int pages = 0;
    const auto strokes =
        printToPdf(dir.filePath(QStringLiteral("cards.pdf")), 1, 7, CardFace::Front, style, &pages);

    // Cards 1 to 3, 4 to 6, and 7 alone: no blank sheet after the last.
    QCOMPARE(pages, 3);
    int drawnRectangles = 0, drawnDots = 0;
    for (const auto& stroke : strokes) {
        if (stroke.dot) {
            ++drawnDots;
            // In PDF a stroke of no length leaves a mark only with a round cap (1) or a projecting
            // square cap (2); with a butt cap (0) the dot would not show.
            QVERIFY(stroke.cap == 1 || stroke.cap == 2);
            // PDF measures in points, 72 to the inch, so 15 units of 1/300 inch come to 3.6
            // points.
            QCOMPARE_LT(qAbs(stroke.width - 15 * 72.0 / 300), 0.01);
        } else {
            ++drawnRectangles;
            QCOMPARE_LT(qAbs(stroke.rectangle.width() - CardWidth * 72), 1);
            QCOMPARE_LT(qAbs(stroke.rectangle.height() - CardHeight * 72), 1);
            // The border's 5 units of 1/300 inch come to 1.2 points.
            QCOMPARE_LT(qAbs(stroke.width - 5 * 72.0 / 300), 0.01);
        }
    }
    QCOMPARE(drawnRectangles, rectangles);
    QCOMPARE(drawnDots, dots);
}

void TestPrintToPdf::backsLandWhereTheFrontsWere() {
    QTemporaryDir dir;
    int frontPages = 0, backPages = 0;
    const auto fronts = printToPdf(dir.filePath(QStringLiteral("fronts.pdf")), 3, 7,
                                   CardFace::Front, OutlineStyle::CornersOnly, &frontPages);
    const auto backs = printToPdf(dir.filePath(QStringLiteral("backs.pdf")), 3, 7, CardFace::Back,
                                  OutlineStyle::CornersOnly, &backPages);

    // A sheet takes three cards from the first chosen one on: 3 to 5, then 6 and 7.
    QCOMPARE(frontPages, 2);
    QCOMPARE(backPages, 2);
    // Equal sizes keep the index below valid for both lists. The pairing by index also needs both
    // faces to draw their dots in the same order.
    QCOMPARE(backs.size(), fronts.size());
    for (qsizetype i = 0; i < fronts.size(); ++i)
        QCOMPARE(backs.at(i).rectangle, fronts.at(i).rectangle);
}

QTEST_MAIN(TestPrintToPdf)
#include "test_printtopdf.moc"
