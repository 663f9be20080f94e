#include "expectedsheets.h"
#include "numberedset.h"
#include "pdfcontent.h"
#include "platform/qtplatform.h"
#include "printing/cardstock.h"
#include "printing/printcards.h"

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

QTEST_MAIN(TestCardStocks)
#include "test_cardstocks.moc"
