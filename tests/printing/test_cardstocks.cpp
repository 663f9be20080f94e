// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expectedsheets.h"
#include "numberedset.h"
#include "pdfcontent.h"
#include "platform/qtplatform.h"
#include "printing/cardstock.h"
#include "printing/printcards.h"
#include "tests/doubles/recordingprinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace ExpectedSheets;

namespace {

constexpr int Cards = 12;

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
};

} // namespace

Q_DECLARE_METATYPE(CardStock)
Q_DECLARE_METATYPE(PrintedFaces)
Q_DECLARE_METATYPE(SheetFlip)
Q_DECLARE_METATYPE(BackOffset)

// Every stock printed through the program's printer into a PDF file, read back.
class TestCardStocks : public QObject {
    Q_OBJECT
private slots:
    void everyCardWhereItMustBe_data();
    void everyCardWhereItMustBe();
    void sheetOfThreeUnchangedWithNothingChosen_data();
    void sheetOfThreeUnchangedWithNothingChosen();
    void printerKeepsItsPaperAfterAStock();
    void textsCentredAndWrappedToTheCard_data();
    void textsCentredAndWrappedToTheCard();
};

void TestCardStocks::everyCardWhereItMustBe_data() {
    QTest::addColumn<CardStock>("stock");
    QTest::addColumn<PrintedFaces>("faces");
    QTest::addColumn<SheetFlip>("flip");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<BackOffset>("offset");

    const QList<std::pair<PrintedFaces, const char*>> sides{{PrintedFaces::Front, "fronts"},
                                                            {PrintedFaces::Back, "backs"},
                                                            {PrintedFaces::Both, "both"}};
    const QList<std::pair<SheetFlip, const char*>> flips{{SheetFlip::LongSide, "long edge"},
                                                         {SheetFlip::ShortSide, "short edge"}};
    const QList<Paper> papers{{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};
    for (CardStock stock : AllCardStocks) {
        for (const auto& [faces, side] : sides) {
            for (const auto& [flip, edge] : flips) {
                for (const Paper& paper : papers) {
                    // An offset of each sign, and none.
                    for (const BackOffset offset : {BackOffset{15, -23}, BackOffset{}}) {
                        QTest::addRow("%s, %s, %s, %s paper, offset %s",
                                      qPrintable(stockName(stock)), side, edge, paper.name,
                                      qPrintable(offset.toText()))
                            << stock << faces << flip << paper.id << offset;
                    }
                }
            }
        }
    }
}

void TestCardStocks::everyCardWhereItMustBe() {
    QFETCH(CardStock, stock);
    QFETCH(PrintedFaces, faces);
    QFETCH(SheetFlip, flip);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(BackOffset, offset);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.pdf"));
    QtPlatform platform;
    QPrinter& printer = platform.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(paper));
    const QSizeF printerPaper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // The printable area as the printer draws it, in whole pixels.
    const double printableTop =
        printer.pageLayout().paintRectPixels(CardPrinter::Resolution).top() * 25.4 /
        CardPrinter::Resolution;
    {
        auto job = platform.startPrintJob();
        QVERIFY(printFaces(*job, numberedSet(Cards), QString(), 1, Cards, faces,
                           OutlineStyle::CompleteBorders, flip,
                           SheetChoices{stock, offset, QStringLiteral("cards")}));
    }

    const PdfContent pdf(path);
    QVERIFY(!pdf.pageSizes().isEmpty());
    const QSizeF paperPrinted = inMm(pdf.pageSizes().constFirst());
    const Expected sheet = expectedSheet(stock, paperPrinted, printerPaper, printableTop);
    const qsizetype perSheet = sheet.places.size();
    const qsizetype sheets = (Cards + perSheet - 1) / perSheet;
    const QList<QList<PdfContent::Stroke>> pages = pdf.pageStrokes();
    const QList<QStringList> texts = pdf.pageTexts();
    const qsizetype pagesPerSheet = faces == PrintedFaces::Both ? 2 : 1;
    QCOMPARE(pages.size(), sheets * pagesPerSheet);
    QCOMPARE(texts.size(), pages.size());

    // A back printed alone is the second pass of a sheet turned over its long edge.
    const SheetFlip turned = faces == PrintedFaces::Both ? flip : SheetFlip::LongSide;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const bool back =
            faces == PrintedFaces::Back || (faces == PrintedFaces::Both && page % 2 == 1);
        const int firstCard = static_cast<int>(page / pagesPerSheet * perSheet) + 1;
        const int onPage = qMin<int>(static_cast<int>(perSheet), Cards - firstCard + 1);
        // The stock's paper, to the point Qt rounds it to.
        const QSizeF size = pdf.pageSizes().at(page);
        QVERIFY2(qAbs(size.width() - sheet.paper.width() * PointsPerMm) < 0.5 &&
                     qAbs(size.height() - sheet.paper.height() * PointsPerMm) < 0.5,
                 qPrintable(QStringLiteral("page %1 is %2 × %3 pt")
                                .arg(page + 1)
                                .arg(size.width())
                                .arg(size.height())));
        QCOMPARE(pages.at(page).size(), onPage);
        QStringList expectedTexts;
        for (int i = 0; i < onPage; ++i) {
            const QRectF front = sheet.places.at(i);
            const QRectF want =
                inPoints(back ? behind(front, paperPrinted, turned, offset) : front);
            const QRectF drawn = pages.at(page).at(i).rectangle;
            QVERIFY2(near(drawn, want), qPrintable(QStringLiteral("page %1, card %2: %3, not %4")
                                                       .arg(page + 1)
                                                       .arg(firstCard + i)
                                                       .arg(describe(drawn), describe(want))));
            expectedTexts
                << (back ? QStringLiteral("B%1") : QStringLiteral("F%1")).arg(firstCard + i);
        }
        QCOMPARE(texts.at(page), expectedTexts);
    }
}

void TestCardStocks::sheetOfThreeUnchangedWithNothingChosen_data() {
    QTest::addColumn<PrintedFaces>("faces");
    QTest::addColumn<SheetFlip>("flip");
    QTest::newRow("fronts") << PrintedFaces::Front << SheetFlip::LongSide;
    QTest::newRow("backs") << PrintedFaces::Back << SheetFlip::LongSide;
    QTest::newRow("both, long edge") << PrintedFaces::Both << SheetFlip::LongSide;
    QTest::newRow("both, short edge") << PrintedFaces::Both << SheetFlip::ShortSide;
}

// The stock of three with no offset draws exactly what the printing without a stock
// draws, command for command, whatever the job is named.
void TestCardStocks::sheetOfThreeUnchangedWithNothingChosen() {
    QFETCH(PrintedFaces, faces);
    QFETCH(SheetFlip, flip);
    QTemporaryDir dir;
    auto print = [&](const QString& name, const std::optional<SheetChoices>& choices) {
        const QString path = dir.filePath(name);
        QtPlatform platform;
        platform.printer().setOutputFormat(QPrinter::PdfFormat);
        platform.printer().setOutputFileName(path);
        auto job = platform.startPrintJob();
        const CardSet cards = numberedSet(7);
        if (!choices && faces == PrintedFaces::Both)
            printBothFaces(*job, cards, QString(), 1, 7, OutlineStyle::CornersOnly, flip);
        else if (!choices)
            printCardRange(*job, cards, QString(), 1, 7,
                           faces == PrintedFaces::Front ? CardFace::Front : CardFace::Back,
                           OutlineStyle::CornersOnly);
        else
            printFaces(*job, cards, QString(), 1, 7, faces, OutlineStyle::CornersOnly, flip,
                       *choices);
        job.reset();
        return PdfContent(path).commands();
    };
    const QByteArray described = print(QStringLiteral("described.pdf"), std::nullopt);
    QVERIFY(!described.isEmpty());
    QCOMPARE(
        print(QStringLiteral("chosen.pdf"),
              SheetChoices{CardStock::ThreeToASheet, BackOffset{}, QStringLiteral("words.crd")}),
        described);
}

// An index card job puts the printer on the card's size for that job only.
void TestCardStocks::printerKeepsItsPaperAfterAStock() {
    QTemporaryDir dir;
    QtPlatform platform;
    QPrinter& printer = platform.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("index.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    {
        auto job = platform.startPrintJob();
        printCardRange(*job, numberedSet(2), QString(), 1, 2, CardFace::Front,
                       OutlineStyle::CompleteBorders,
                       SheetChoices{CardStock::IndexCard5x3, BackOffset{}, QString()});
    }
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    const PdfContent pdf(dir.filePath(QStringLiteral("index.pdf")));
    QCOMPARE(pdf.pageCount(), 2);
    QCOMPARE(pdf.pageSizes().constFirst(), QSizeF(360, 216));
}

void TestCardStocks::textsCentredAndWrappedToTheCard_data() {
    QTest::addColumn<CardStock>("stock");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    // 0.125 in a character: "x" × n is n / 8 in wide, and the limits are the card's width
    // less 0.2 in: 4.8, 5.8, 3.3 and 3.15 in.
    const QString words = QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj");
    QTest::newRow("three, one line") << CardStock::ThreeToASheet << 20.0 << words.left(38) << 1;
    QTest::newRow("three, wrapped") << CardStock::ThreeToASheet << 20.0 << words << 2;
    QTest::newRow("index 5 x 3, wrapped") << CardStock::IndexCard5x3 << 20.0 << words << 2;
    QTest::newRow("index 6 x 4, one line")
        << CardStock::IndexCard6x4 << 24.0 << words.left(44) << 1;
    QTest::newRow("index 6 x 4, wrapped") << CardStock::IndexCard6x4 << 24.0 << words << 2;
    QTest::newRow("business, one line") << CardStock::BusinessLetter << 14.0 << words.left(26) << 1;
    // 49 characters: two lines of 24 are 3 in, under the 3.3 in limit.
    QTest::newRow("business, wrapped") << CardStock::BusinessLetter << 14.0 << words << 2;
    // A second line of 26 characters, 3.25 in: under the Letter card's limit, over the
    // A4 card's.
    const QString longer = words + QStringLiteral(" k");
    QTest::newRow("business, two lines of 3.25 in")
        << CardStock::BusinessLetter << 14.0 << longer << 2;
    QTest::newRow("business A4, too wide for two lines")
        << CardStock::BusinessA4 << 13.0 << longer << 3;
    QTest::newRow("business A4, two lines of 3.125 in")
        << CardStock::BusinessA4 << 13.0 << words + QStringLiteral("k") << 2;
}

// Each face is laid out as on the sheet of three: centred on its card, wrapped where it
// is wider than the card less the margin, into lines narrower than the card's limit.
void TestCardStocks::textsCentredAndWrappedToTheCard() {
    QFETCH(CardStock, stock);
    QFETCH(double, fontSize);
    QFETCH(QString, text);
    QFETCH(int, lines);

    CardSet cards = numberedSet(1);
    cards[1].setFront(text);
    RecordingPrinter printer;
    printCardRange(printer, cards, QString(), 1, 1, CardFace::Front, OutlineStyle::CompleteBorders,
                   SheetChoices{stock, BackOffset{}, QString()});
    QCOMPARE(printer.stepsOf(RecordingPrinter::Step::Kind::FontSize).constFirst().value, fontSize);
    const RecordingPrinter::Step border =
        printer.stepsOf(RecordingPrinter::Step::Kind::Rectangle).constFirst();
    const QPointF centre((border.x + border.x2) / 2, (border.y + border.y2) / 2);
    const QList<RecordingPrinter::Step> printed =
        printer.stepsOf(RecordingPrinter::Step::Kind::Text);
    QCOMPARE(printed.size(), lines);
    const double limit = stockLayout(stock).wrapLimit;
    QCOMPARE(limit, (border.x2 - border.x) - 0.2);
    for (const RecordingPrinter::Step& line : printed) {
        const double width = printer.textWidth(line.text);
        QVERIFY2(lines == 1 || width < limit, qPrintable(line.text));
        QVERIFY(qAbs(line.x + width / 2 - centre.x()) < 1e-9);
    }
    const double blockTop = printed.constFirst().y;
    const double blockBottom = printed.constLast().y + printer.lineHeight;
    QVERIFY(qAbs((blockTop + blockBottom) / 2 - centre.y()) < 1e-9);
}

QTEST_MAIN(TestCardStocks)
#include "test_cardstocks.moc"
