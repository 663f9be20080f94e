// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "numberedset.h"
#include "printing/printcards.h"
#include "printing/sheetlayout.h"
#include "tests/doubles/recordingprinter.h"

#include <QTest>

#include <algorithm>

using Kind = RecordingPrinter::Step::Kind;
using Step = RecordingPrinter::Step;

namespace {

// What was drawn on each page (outlines and texts), split at the page breaks; what
// was drawn after the last break forms a page of its own.
QList<QList<Step>> pagesOf(const RecordingPrinter& printer) {
    QList<QList<Step>> pages{{}};
    for (const Step& step : printer.steps) {
        if (step.kind == Kind::NewPage)
            pages.append(QList<Step>());
        else if (step.kind == Kind::Rectangle || step.kind == Kind::Text)
            pages.last().append(step);
    }
    if (pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList textsOf(const QList<Step>& page) {
    QStringList texts;
    for (const Step& step : page) {
        if (step.kind == Kind::Text)
            texts << step.text;
    }
    return texts;
}

// A sheet of paper in a printer whose printable area has these margins, in inches. The
// printable band is centred across the paper, as CardPrinter promises.
struct Paper {
    double width = 0;
    double height = 0;
    double top = 0;    // margin above the printable area
    double bottom = 0; // below it
    double side = 0;   // left and right

    void setUp(RecordingPrinter& printer) const {
        printer.pageWidth = width - 2 * side;
        printer.paperHeight = height;
        printer.printableTop = top;
    }
    double printableHeight() const { return height - top - bottom; }

    // Where a rectangle drawn on a page lies on the sheet, seen from the front side:
    // a back page's drawing is seen through the paper after the sheet is turned back.
    QRectF onSheet(const QRectF& drawn, bool back, SheetFlip flip) const {
        QRectF paper = drawn.translated(side, top);
        if (!back)
            return paper;
        if (flip == SheetFlip::LongSide)
            return QRectF(QPointF(width - paper.right(), paper.top()),
                          QPointF(width - paper.left(), paper.bottom()));
        return QRectF(QPointF(paper.left(), height - paper.bottom()),
                      QPointF(paper.right(), height - paper.top()));
    }
};

QRectF rectangleOf(const Step& step) {
    return QRectF(QPointF(step.x, step.y), QPointF(step.x2, step.y2));
}

// The box a text was printed in.
QRectF textBox(RecordingPrinter& printer, const Step& step) {
    return QRectF(step.x, step.y, printer.textWidth(step.text), printer.textHeight(step.text));
}

bool near(const QRectF& a, const QRectF& b) {
    const double e = 1e-9;
    return qAbs(a.left() - b.left()) < e && qAbs(a.top() - b.top()) < e &&
           qAbs(a.right() - b.right()) < e && qAbs(a.bottom() - b.bottom()) < e;
}

QString describe(const QRectF& r) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom());
}

const Paper Letter{8.5, 11.0};
const Paper A4{8.27, 11.69};

Paper withMargins(Paper paper, double top, double bottom, double side) {
    paper.top = top;
    paper.bottom = bottom;
    paper.side = side;
    return paper;
}

} // namespace

Q_DECLARE_METATYPE(SheetFlip)
Q_DECLARE_METATYPE(Paper)

// Both faces in one job for a printer that prints both sides of each sheet.
class TestTwoSidedPrinting : public QObject {
    Q_OBJECT
private slots:
    void frontsThenBacksSheetBySheet_data();
    void frontsThenBacksSheetBySheet();
    void everyBackLiesBehindItsFront_data();
    void everyBackLiesBehindItsFront();
    void failingCardKeepsTheOthersInPlace();
};

void TestTwoSidedPrinting::frontsThenBacksSheetBySheet_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<SheetFlip>("flip");
    QTest::addColumn<QList<QStringList>>("pages");

    const QList<QStringList> one{{"F1"}, {"B1"}};
    const QList<QStringList> three{{"F1", "F2", "F3"}, {"B1", "B2", "B3"}};
    const QList<QStringList> four = three + QList<QStringList>{{"F4"}, {"B4"}};
    const QList<QStringList> seven =
        three + QList<QStringList>{{"F4", "F5", "F6"}, {"B4", "B5", "B6"}, {"F7"}, {"B7"}};
    // On a short-side back page the cards run from the bottom up, in the same order.
    for (const auto& [flip, name] : {std::pair{SheetFlip::LongSide, "long side"},
                                     std::pair{SheetFlip::ShortSide, "short side"}}) {
        QTest::addRow("1 card, %s", name) << 1 << flip << one;
        QTest::addRow("3 cards, %s", name) << 3 << flip << three;
        QTest::addRow("4 cards, %s", name) << 4 << flip << four;
        QTest::addRow("7 cards, %s", name) << 7 << flip << seven;
    }
}

void TestTwoSidedPrinting::frontsThenBacksSheetBySheet() {
    QFETCH(int, count);
    QFETCH(SheetFlip, flip);
    QFETCH(QList<QStringList>, pages);

    RecordingPrinter printer;
    printBothFaces(printer, numberedSet(count), QString(), 1, count, OutlineStyle::CompleteBorders,
                   flip);

    const QList<QList<Step>> printed = pagesOf(printer);
    QList<QStringList> texts;
    for (const auto& page : printed)
        texts << textsOf(page);
    QCOMPARE(texts, pages);
    // Each page ends with its break and the document right after the last one: no blank
    // page follows the last back.
    QCOMPARE(printer.stepsOf(Kind::NewPage).size(), pages.size());
    QCOMPARE(printer.steps.constLast().kind, Kind::EndDocument);
    QCOMPARE(printer.steps.at(printer.steps.size() - 2).kind, Kind::NewPage);
    QCOMPARE(printer.stepsOf(Kind::EndDocument).size(), 1);
    // Every card on both pages has its outline.
    for (const auto& page : printed) {
        const auto outlines = std::count_if(page.begin(), page.end(), [](const Step& step) {
            return step.kind == Kind::Rectangle;
        });
        QCOMPARE(outlines, textsOf(page).size());
    }
}

void TestTwoSidedPrinting::everyBackLiesBehindItsFront_data() {
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<bool>("printable"); // the margins of a real printer: every card must fit
    QTest::addColumn<int>("count");
    QTest::addColumn<SheetFlip>("flip");

    const QList<std::pair<const char*, Paper>> papers{
        {"Letter, margins 1 in", withMargins(Letter, 1, 1, 1)},
        {"Letter, margins 0.1 in", withMargins(Letter, 0.1, 0.1, 0.1)},
        {"A4, margins 1 in", withMargins(A4, 1, 1, 1)},
        {"A4, margins 0.1 in", withMargins(A4, 0.1, 0.1, 0.1)},
        // The middle of the printable area is not the middle of the paper here.
        {"Letter, top 1 in, bottom 0.1 in", withMargins(Letter, 1, 0.1, 0.5)},
        {"A4, top 0.1 in, bottom 1 in", withMargins(A4, 0.1, 1, 0.5)},
    };
    // What Qt's printers give these papers: 7.99 × 11.41 in and 8.22 × 10.72 in.
    const QList<std::pair<const char*, Paper>> printers{
        {"A4 printable area", withMargins(A4, 0.14, 0.14, 0.14)},
        {"Letter printable area", withMargins(Letter, 0.14, 0.14, 0.14)},
    };
    for (const auto& [flip, side] : {std::pair{SheetFlip::LongSide, "long side"},
                                     std::pair{SheetFlip::ShortSide, "short side"}}) {
        for (int count : {1, 3, 4, 7}) {
            for (const auto& [name, paper] : papers)
                QTest::addRow("%s, %d cards, %s", name, count, side)
                    << paper << false << count << flip;
            for (const auto& [name, paper] : printers)
                QTest::addRow("%s, %d cards, %s", name, count, side)
                    << paper << true << count << flip;
        }
    }
}

void TestTwoSidedPrinting::everyBackLiesBehindItsFront() {
    QFETCH(Paper, paper);
    QFETCH(bool, printable);
    QFETCH(int, count);
    QFETCH(SheetFlip, flip);

    RecordingPrinter printer;
    paper.setUp(printer);
    printBothFaces(printer, numberedSet(count), QString(), 1, count, OutlineStyle::CompleteBorders,
                   flip);

    const QList<QList<Step>> pages = pagesOf(printer);
    QCOMPARE(pages.size(), 2 * ((count + 2) / 3));
    int checked = 0;
    for (qsizetype sheet = 0; sheet < pages.size() / 2; ++sheet) {
        const QList<Step>& fronts = pages.at(2 * sheet);
        const QList<Step>& backs = pages.at(2 * sheet + 1);
        QCOMPARE(backs.size(), fronts.size());
        for (qsizetype i = 0; i < fronts.size(); ++i) {
            const Step& front = fronts.at(i);
            const Step& back = backs.at(i);
            QCOMPARE(back.kind, front.kind);
            QRectF frontBox = rectangleOf(front), backBox = rectangleOf(back);
            if (front.kind == Kind::Text) {
                QCOMPARE(back.text, QString(front.text).replace('F', 'B'));
                frontBox = textBox(printer, front);
                backBox = textBox(printer, back);
            }
            const QRectF frontOnSheet = paper.onSheet(frontBox, false, flip);
            const QRectF backOnSheet = paper.onSheet(backBox, true, flip);
            QVERIFY2(
                near(backOnSheet, frontOnSheet),
                qPrintable(QStringLiteral("%1 lands at %2, its front at %3")
                               .arg(back.text, describe(backOnSheet), describe(frontOnSheet))));
            if (printable) {
                for (const QRectF& drawn : {frontBox, backBox}) {
                    QVERIFY2(drawn.top() >= 0 && drawn.bottom() <= paper.printableHeight() &&
                                 drawn.left() >= 0 && drawn.right() <= printer.pageWidth,
                             qPrintable(describe(drawn)));
                }
            }
            ++checked;
        }
    }
    // An outline and a text for every card.
    QCOMPARE(checked, 2 * count);
}

// A card that fails on the back page leaves its slot empty; the others stay behind their
// fronts, as in a one-sided job.
void TestTwoSidedPrinting::failingCardKeepsTheOthersInPlace() {
    class FailingBackOfCardTwo : public RecordingPrinter {
    public:
        bool printText(const QString& text) override {
            return text == QStringLiteral("B2") ? false : RecordingPrinter::printText(text);
        }
    };
    FailingBackOfCardTwo printer;
    printBothFaces(printer, numberedSet(3), QString(), 1, 3, OutlineStyle::NoOutlines,
                   SheetFlip::ShortSide);
    const QList<QList<Step>> pages = pagesOf(printer);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(textsOf(pages.at(1)), (QStringList{"B1", "B3"}));
    // B1 went to the bottom slot, B3 to the top one.
    const QList<Step> backs = printer.stepsOf(Kind::Text).mid(3);
    const double middle = printer.paperMiddle();
    QCOMPARE(backs.at(0).y + printer.lineHeight / 2, 2 * middle - (FirstCardTop + CardHeight / 2));
    QCOMPARE(backs.at(1).y + printer.lineHeight / 2,
             2 * middle - (FirstCardTop + 2.5 * CardHeight));
}

QTEST_GUILESS_MAIN(TestTwoSidedPrinting)
#include "test_twosidedprinting.moc"
