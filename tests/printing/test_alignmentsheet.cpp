// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expectedsheets.h"
#include "pdfcontent.h"
#include "platform/qtcardprinter.h"
#include "printing/alignmentsheet.h"
#include "tests/doubles/recordingprinter.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace ExpectedSheets;
using Kind = RecordingPrinter::Step::Kind;
using Step = RecordingPrinter::Step;

namespace {

// The marks a scale through `middle` must have: across (marks upright at middle.x + at)
// or down (marks lying at middle.y + at), on the side given (-1 above or left, 1 below or
// right), as long as the alignment sheet says.
QList<QLineF> scaleMarks(QPointF middle, const QList<double>& positions, double side) {
    QList<QLineF> marks;
    const int zero = static_cast<int>(positions.size() / 2);
    for (int i = 0; i < positions.size(); ++i) {
        const double length = side * AlignmentSheet::markLength(i, zero);
        const double at = positions.at(i);
        marks << QLineF(middle + QPointF(at, 0), middle + QPointF(at, length));
        marks << QLineF(middle + QPointF(0, at), middle + QPointF(length, at));
    }
    return marks;
}

bool sameLine(const QLineF& a, const QLineF& b) {
    const double e = Tolerance;
    auto close = [e](QPointF p, QPointF q) {
        return qAbs(p.x() - q.x()) < e && qAbs(p.y() - q.y()) < e;
    };
    return (close(a.p1(), b.p1()) && close(a.p2(), b.p2())) ||
           (close(a.p1(), b.p2()) && close(a.p2(), b.p1()));
}

QLineF linePoints(const QLineF& mm) {
    return {mm.p1() * PointsPerMm, mm.p2() * PointsPerMm};
}

QString describeLine(const QLineF& l) {
    return QStringLiteral("(%1, %2)-(%3, %4) pt")
        .arg(l.x1(), 0, 'f', 2)
        .arg(l.y1(), 0, 'f', 2)
        .arg(l.x2(), 0, 'f', 2)
        .arg(l.y2(), 0, 'f', 2);
}

// --- Reading the sheet as its user does, from a recording printer's steps.

constexpr double MmPerInch = 25.4;

struct Segment {
    QPointF from, to; // in millimetres on the sheet, seen from its front
    double length() const { return QLineF(from, to).length(); }
};

// The first card place's marks across (upright) or down (lying), the short ones only:
// the axes are longer than any mark.
QList<double> markPositions(const QList<Segment>& segments, QPointF middle, bool across) {
    QList<double> positions;
    for (const Segment& s : segments) {
        const bool upright = qAbs(s.from.x() - s.to.x()) < 1e-6;
        const bool lying = qAbs(s.from.y() - s.to.y()) < 1e-6;
        if (s.length() > AlignmentSheet::LongMark + 1e-6 || (across ? !upright : !lying))
            continue;
        const QPointF at = s.from;
        if (QLineF(at, middle).length() > 30)
            continue; // another card's scales
        positions << (across ? at.x() : at.y());
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

// What the user reads off one scale: the whole millimetres from the front's zero to the
// back's, and a tenth for each back mark from there to the one that lines up with a
// front mark, counted toward the end marked "+" (positive) or "−".
int readTenths(const QList<double>& front, const QList<double>& back, bool plusTowardGrowing) {
    const double frontZero = front.at(front.size() / 2);
    const qsizetype zeroIndex = back.size() / 2;
    const double backZero = back.at(zeroIndex);
    const double moved = backZero - frontZero;
    const int direction = moved >= 0 ? 1 : -1;
    const int whole = static_cast<int>(std::floor(qAbs(moved) + 1e-9));
    int best = 0;
    double bestMiss = 1e9;
    for (int k = 0; k <= AlignmentSheet::VernierMarks; ++k) {
        const double at = back.at(zeroIndex + direction * k);
        double miss = 1e9;
        for (double mark : front)
            miss = qMin(miss, qAbs(mark - at));
        if (miss < bestMiss - 1e-9) {
            bestMiss = miss;
            best = k;
        }
    }
    const int tenths = whole * 10 + best;
    return (direction > 0) == plusTowardGrowing ? tenths : -tenths;
}

} // namespace

Q_DECLARE_METATYPE(CardStock)
Q_DECLARE_METATYPE(SheetFlip)
Q_DECLARE_METATYPE(BackOffset)

class TestAlignmentSheet : public QObject {
    Q_OBJECT
private slots:
    void marksWhereTheyMustBe_data();
    void marksWhereTheyMustBe();
    void readingIsWhatTheOffsetNeeds_data();
    void readingIsWhatTheOffsetNeeds();
    void twoPassesPrintOneSideEach();
};

void TestAlignmentSheet::marksWhereTheyMustBe_data() {
    QTest::addColumn<CardStock>("stock");
    QTest::addColumn<SheetFlip>("flip");
    QTest::addColumn<BackOffset>("offset");
    for (CardStock stock : AllCardStocks) {
        for (const auto& [flip, edge] : {std::pair{SheetFlip::LongSide, "long edge"},
                                         std::pair{SheetFlip::ShortSide, "short edge"}}) {
            for (const BackOffset offset : {BackOffset{}, BackOffset{-37, 52}})
                QTest::addRow("%s, %s, offset %s", qPrintable(stockName(stock)), edge,
                              qPrintable(offset.toText()))
                    << stock << flip << offset;
        }
    }
}

// Read back from the PDF: the front's millimetre marks through the middle of every card
// place, and behind them the back's marks 0.9 mm apart, mirrored and moved by the
// offset as the backs of cards are.
void TestAlignmentSheet::marksWhereTheyMustBe() {
    QFETCH(CardStock, stock);
    QFETCH(SheetFlip, flip);
    QFETCH(BackOffset, offset);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alignment.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        QtCardPrinter printer(writer);
        QVERIFY(printAlignmentSheet(printer, QString(), PrintedFaces::Both,
                                    OutlineStyle::CompleteBorders, flip,
                                    SheetChoices{stock, offset, QString()}));
    }
    const PdfContent pdf(path);
    const QList<QList<PdfContent::Stroke>> pages = pdf.pageStrokes();
    QCOMPARE(pages.size(), 2);
    const QSizeF paper = inMm(pdf.pageSizes().constFirst());
    // The printable area begins at the whole pixel nearest the 10 pt margin.
    const double printableTop = std::round(10.0 / 72 * 300) / 300 * 25.4;
    const Expected sheet = expectedSheet(stock, paper, QSizeF(8.5 * 25.4, 11 * 25.4), printableTop);

    for (int side = 0; side < 2; ++side) {
        QList<QLineF> drawn;
        QList<QRectF> outlines;
        for (const PdfContent::Stroke& stroke : pages.at(side)) {
            if (stroke.line)
                drawn << stroke.segment;
            else if (!stroke.dot)
                outlines << stroke.rectangle;
        }
        qsizetype expectedLines = 0;
        for (qsizetype p = 0; p < sheet.places.size(); ++p) {
            const QRectF place = sheet.places.at(p);
            const QRectF outline = side == 0 ? place : behind(place, paper, flip, offset);
            QVERIFY2(near(outlines.value(p), inPoints(outline)),
                     qPrintable(QStringLiteral("side %1, place %2").arg(side).arg(p)));
            const QList<QLineF> marks =
                side == 0 ? scaleMarks(place.center(), AlignmentSheet::frontMarks(), -1)
                          : scaleMarks(place.center(), AlignmentSheet::backMarks(), 1);
            for (const QLineF& mark : marks) {
                QLineF want = mark;
                if (side == 1)
                    want = QLineF(behindPoint(mark.p1(), paper, flip, offset),
                                  behindPoint(mark.p2(), paper, flip, offset));
                want = linePoints(want);
                const bool found = std::any_of(drawn.begin(), drawn.end(),
                                               [&](const QLineF& l) { return sameLine(l, want); });
                QVERIFY2(found, qPrintable(QStringLiteral("side %1, place %2: no mark at %3")
                                               .arg(side)
                                               .arg(p)
                                               .arg(describeLine(want))));
            }
            expectedLines += marks.size() + 2; // and the two axes
        }
        QCOMPARE(drawn.size(), expectedLines);
    }
    // The labels that tell the signs are on the front only: four to a place.
    const QList<QStringList> texts = pdf.pageTexts();
    QCOMPARE(texts.at(0).size(), 4 * sheet.places.size());
    QVERIFY(texts.at(1).isEmpty());
}

void TestAlignmentSheet::readingIsWhatTheOffsetNeeds_data() {
    QTest::addColumn<SheetFlip>("flip");
    QTest::addColumn<BackOffset>("printedWith");
    QTest::addColumn<BackOffset>("printerMiss"); // how far the printer moves the back page
    const QList<std::pair<BackOffset, BackOffset>> cases{
        {{}, {}},        {{}, {23, -47}},       {{}, {-71, 4}},         {{}, {99, -99}},
        {{}, {-5, 100}}, {{10, 10}, {23, -47}}, {{-30, 20}, {-38, 65}}, {{50, -50}, {-58, 53}}};
    for (const auto& [flip, edge] : {std::pair{SheetFlip::LongSide, "long edge"},
                                     std::pair{SheetFlip::ShortSide, "short edge"}}) {
        for (const auto& [printed, miss] : cases)
            QTest::addRow("%s, printed with %s, printer misses by %s", edge,
                          qPrintable(printed.toText()), qPrintable(miss.toText()))
                << flip << printed << miss;
    }
}

// The user holds the printed sheet against the light and reads both scales of the first
// card as the offset dialog explains; the readings added to the offset the sheet was
// printed with give the offset that undoes the printer's miss.
void TestAlignmentSheet::readingIsWhatTheOffsetNeeds() {
    QFETCH(SheetFlip, flip);
    QFETCH(BackOffset, printedWith);
    QFETCH(BackOffset, printerMiss);

    RecordingPrinter printer;
    printAlignmentSheet(printer, QString(), PrintedFaces::Both, OutlineStyle::NoOutlines, flip,
                        SheetChoices{CardStock::ThreeToASheet, printedWith, QString()});

    // Seen from the front, in millimetres on the printable area: the back page as the
    // printer misplaced it, turned over.
    const double middle = printer.paperMiddle();
    auto seenThrough = [&](double x, double y) {
        x += printerMiss.rightInches();
        y += printerMiss.downInches();
        if (flip == SheetFlip::LongSide)
            x = printer.pageWidth - x;
        else
            y = 2 * middle - y;
        return QPointF(x, y) * MmPerInch;
    };
    QList<Segment> front, back;
    QList<Step> labels;
    bool onBack = false;
    for (const Step& step : printer.steps) {
        if (step.kind == Kind::NewPage)
            onBack = true;
        else if (step.kind == Kind::Line && !onBack)
            front << Segment{QPointF(step.x, step.y) * MmPerInch,
                             QPointF(step.x2, step.y2) * MmPerInch};
        else if (step.kind == Kind::Line)
            back << Segment{seenThrough(step.x, step.y), seenThrough(step.x2, step.y2)};
        else if (step.kind == Kind::Text && !onBack)
            labels << step;
    }
    const QPointF centre =
        QPointF(printer.pageWidth / 2, FirstCardTop + CardHeight / 2) * MmPerInch;
    auto labelCentre = [&](const QString& text) {
        for (const Step& label : labels) {
            const QPointF at = QPointF(label.x + printer.textWidth(label.text) / 2,
                                       label.y + printer.textHeight(label.text) / 2) *
                               MmPerInch;
            if (label.text == text && QLineF(at, centre).length() < 40)
                return at;
        }
        return QPointF(qQNaN(), qQNaN());
    };
    const bool plusRight = labelCentre(QStringLiteral("+X")).x() > centre.x();
    const bool plusDown = labelCentre(QStringLiteral("+Y")).y() > centre.y();
    QCOMPARE(labelCentre(QStringLiteral("\u2212X")).x() > centre.x(), !plusRight);

    const QList<double> frontAcross = markPositions(front, centre, true);
    const QList<double> frontDown = markPositions(front, centre, false);
    QCOMPARE(frontAcross.size(), 2 * AlignmentSheet::MainMarks + 1);
    QCOMPARE(frontDown.size(), 2 * AlignmentSheet::MainMarks + 1);
    // The back's marks have moved with the miss; they are still near the first card.
    const QList<double> backAcross = markPositions(back, centre, true);
    const QList<double> backDown = markPositions(back, centre, false);
    QCOMPARE(backAcross.size(), 2 * AlignmentSheet::VernierMarks + 1);
    QCOMPARE(backDown.size(), 2 * AlignmentSheet::VernierMarks + 1);

    const BackOffset reading{readTenths(frontAcross, backAcross, plusRight),
                             readTenths(frontDown, backDown, plusDown)};
    const BackOffset corrected{printedWith.rightTenths + reading.rightTenths,
                               printedWith.downTenths + reading.downTenths};
    QCOMPARE(corrected, (BackOffset{-printerMiss.rightTenths, -printerMiss.downTenths}));
}

// In two passes each job prints one side of the one sheet; the back, printed after the
// sheet was turned over its long edge, carries the offset.
void TestAlignmentSheet::twoPassesPrintOneSideEach() {
    for (const PrintedFaces faces : {PrintedFaces::Front, PrintedFaces::Back}) {
        RecordingPrinter printer;
        printer.pageWidth = 7.5;
        printer.paperWidth = 8.5;
        QVERIFY(printAlignmentSheet(printer, QStringLiteral("Serif"), faces,
                                    OutlineStyle::CompleteBorders, SheetFlip::ShortSide,
                                    SheetChoices{CardStock::ThreeToASheet, BackOffset{20, 0},
                                                 QStringLiteral("Alignment sheet")}));
        QCOMPARE(printer.stepsOf(Kind::NewPage).size(), 1);
        QCOMPARE(printer.stepsOf(Kind::FontName).constFirst().text, QStringLiteral("Serif"));
        const QList<Step> outlines = printer.stepsOf(Kind::Rectangle);
        QCOMPARE(outlines.size(), CardsPerSheet);
        const double left = faces == PrintedFaces::Front ? 1.25 : 1.25 + 2.0 / 25.4;
        QVERIFY(qAbs(outlines.constFirst().x - left) < 1e-9);
        QVERIFY(qAbs(outlines.constFirst().y - FirstCardTop) < 1e-9);
        QCOMPARE(printer.stepsOf(Kind::Text).isEmpty(), faces == PrintedFaces::Back);
    }
}

QTEST_MAIN(TestAlignmentSheet)
#include "test_alignmentsheet.moc"
