#include "numberedset.h"
#include "pdfcontent.h"
#include "platform/qtplatform.h"
#include "printing/cardstock.h"
#include "printing/printcards.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr double PointsPerMm = 72 / 25.4;
constexpr double Tolerance = 0.01 * PointsPerMm; // 0.01 mm
constexpr int Cards = 12;

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
};

// A card's rectangle on its sheet, in millimetres from the paper's top-left corner.
struct Expected {
    QSizeF paper;         // as the stock gives it, or the printer's
    QList<QRectF> places; // as the front of a sheet has them, in the order they fill
};

// Qt's papers are whole points (A4 is 595 × 842 pt): the sheet is centred on that.
QSizeF inMm(QSizeF points) {
    return points / PointsPerMm;
}

// The sheets as they must be, worked out from the stocks' own measures, not from the
// program's layout: the three 5 × 3 in cards from 0.75 in below the printable area's top
// edge, centred across the paper; an index card filling its page; ten business cards in
// two columns of five, 0.75 in from the sides and 0.5 in from the top of a Letter sheet,
// centred on an A4 sheet. paper is the paper of the page as printed.
Expected expectedSheet(CardStock stock, QSizeF paper, QSizeF printerPaper, double printableTop) {
    const double in = 25.4;
    Expected sheet;
    switch (stock) {
    case CardStock::ThreeToASheet:
        sheet.paper = printerPaper;
        for (int s = 0; s < 3; ++s)
            sheet.places << QRectF((paper.width() - 5 * in) / 2,
                                   printableTop + 0.75 * in + s * 3 * in, 5 * in, 3 * in);
        break;
    case CardStock::IndexCard5x3:
        sheet.paper = QSizeF(5 * in, 3 * in);
        sheet.places << QRectF(QPointF(0, 0), paper);
        break;
    case CardStock::IndexCard6x4:
        sheet.paper = QSizeF(6 * in, 4 * in);
        sheet.places << QRectF(QPointF(0, 0), paper);
        break;
    case CardStock::BusinessLetter:
        sheet.paper = QSizeF(8.5 * in, 11 * in);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 2; ++column)
                sheet.places << QRectF(0.75 * in + column * 3.5 * in, 0.5 * in + row * 2 * in,
                                       3.5 * in, 2 * in);
        break;
    case CardStock::BusinessA4:
        sheet.paper = QSizeF(210, 297);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 2; ++column)
                sheet.places << QRectF((paper.width() - 170) / 2 + column * 85,
                                       (paper.height() - 275) / 2 + row * 55, 85, 55);
        break;
    }
    return sheet;
}

// Where a back page must draw what lies behind a front rectangle: mirrored across the
// edge the sheet turns over, then moved by the offset as seen on the back.
QRectF behind(const QRectF& front, QSizeF paper, SheetFlip flip, BackOffset offset) {
    QRectF back = front;
    if (flip == SheetFlip::LongSide)
        back.moveLeft(paper.width() - front.right());
    else
        back.moveTop(paper.height() - front.bottom());
    return back.translated(offset.rightTenths / 10.0, offset.downTenths / 10.0);
}

QRectF inPoints(const QRectF& mm) {
    return {mm.x() * PointsPerMm, mm.y() * PointsPerMm, mm.width() * PointsPerMm,
            mm.height() * PointsPerMm};
}

bool near(const QRectF& a, const QRectF& b) {
    return qAbs(a.left() - b.left()) < Tolerance && qAbs(a.top() - b.top()) < Tolerance &&
           qAbs(a.right() - b.right()) < Tolerance && qAbs(a.bottom() - b.bottom()) < Tolerance;
}

QString describe(const QRectF& r) {
    return QStringLiteral("(%1, %2) %3 × %4 pt")
        .arg(r.x(), 0, 'f', 3)
        .arg(r.y(), 0, 'f', 3)
        .arg(r.width(), 0, 'f', 3)
        .arg(r.height(), 0, 'f', 3);
}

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
