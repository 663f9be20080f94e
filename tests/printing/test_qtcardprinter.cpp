// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdfcontent.h"
#include "platform/qtcardprinter.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Prints through QtCardPrinter into real PDF files and checks what arrived there. The layout tests
// draw inside an inner scope, let the QtCardPrinter go at its end, and only then read pages or
// strokes back with PdfContent. Positions go in as inches from the printable area's corner and
// come back as points on the whole paper, 72 to the inch, so the expected values add the margins.
// The last two tests read no file: one compares text measurements, the other checks the results of
// a printer that cannot start.
struct PdfPrinter {
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    // Built from dir, which is declared first and so initialised first. It is also destroyed last,
    // so the folder outlives the printer that writes into it.
    QString path = dir.filePath(QStringLiteral("cards.pdf"));

    PdfPrinter() {
        // Replaces the resolution that HighResolution mode picks; a test that needs another one
        // sets it afterwards.
        printer.setResolution(300);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }
};

} // namespace

// Qt Test pairs a slot ending in _data with the slot of the same name, which then runs once for
// each row and takes its values with QFETCH. A column's name and type must therefore match in
// both.
class TestQtCardPrinter : public QObject {
    Q_OBJECT
private slots:
    void sheets_data();
    void sheets();
    void cardIsCentredOnThePaper_data();
    void cardIsCentredOnThePaper();
    void mirrorIsAboutThePaperMiddle_data();
    void mirrorIsAboutThePaperMiddle();
    void outlinePensAndDots_data();
    void outlinePensAndDots();
    void measuresInTheChosenFont();
    void printerThatCannotStartIsQuiet();
};

void TestQtCardPrinter::sheets_data() {
    QTest::addColumn<QString>("steps"); // d: draw, n: new page, e: end of document
    QTest::addColumn<int>("pages");

    // The closing break adds no page of its own: one drawing, one break and the end give one page.
    QTest::newRow("one sheet") << "dne" << 1;
    QTest::newRow("two sheets") << "dndne" << 2;
    // The second break in a row leaves page 2 empty, but it still counts; the last break again
    // adds nothing.
    QTest::newRow("blank sheet between two") << "dnndne" << 3;
    // A break before anything is drawn must still produce a page, so the drawing lands on page 2.
    QTest::newRow("blank first sheet") << "ndne" << 2;
    QTest::newRow("ended without a page break") << "dde" << 1;
    // Ending an unused job succeeds and leaves no file at all, which is why the test compares
    // exists() with pages > 0.
    QTest::newRow("nothing printed") << "e" << 0;
}

void TestQtCardPrinter::sheets() {
    QFETCH(QString, steps);
    QFETCH(int, pages);

    PdfPrinter pdf;
    {
        // Lives only in this block, so it is destroyed before the PDF is read and before the
        // QPrinter it refers to.
        QtCardPrinter printer(pdf.printer);
        for (QChar step : steps) {
            if (step == u'd')
                QVERIFY(printer.drawRectangle(1, 1, 2, 2));
            else if (step == u'n')
                QVERIFY(printer.newPage());
            else
                QVERIFY(printer.endDocument());
        }
    }
    const PdfContent content(pdf.path);
    QCOMPARE(content.exists(), pages > 0);
    QCOMPARE(content.pageCount(), pages);
}

void TestQtCardPrinter::cardIsCentredOnThePaper_data() {
    QTest::addColumn<double>("leftMargin"); // millimetres
    QTest::addColumn<double>("rightMargin");

    QTest::newRow("equal margins") << 6.0 << 6.0;
    // The middle of the printable area lies (25 - 3) / 2 = 11 mm right of the paper's middle,
    // about 31 pt, so centring on the wrong one far exceeds the 1 pt tolerance.
    QTest::newRow("wide left margin") << 25.0 << 3.0;
    QTest::newRow("wide right margin") << 3.0 << 25.0;
}

void TestQtCardPrinter::cardIsCentredOnThePaper() {
    QFETCH(double, leftMargin);
    QFETCH(double, rightMargin);

    PdfPrinter pdf;
    // QMarginsF takes left, top, right, bottom; the fixed 10 mm top margin returns in the height
    // check below.
    pdf.printer.setPageMargins(QMarginsF(leftMargin, 10, rightMargin, 10), QPageLayout::Millimeter);
    {
        QtCardPrinter printer(pdf.printer);
        const double cx = printer.printableWidth() / 2;
        // A card 5 inches wide and 3 high, with its top 0.75 inch below the start of the printable
        // area.
        QVERIFY(printer.drawRectangle(cx - 2.5, 0.75, cx + 2.5, 3.75));
        QVERIFY(printer.newPage());
        QVERIFY(printer.endDocument());
    }
    const auto strokes = PdfContent(pdf.path).strokes();
    QCOMPARE(strokes.size(), 1);
    const QRectF card = strokes.constFirst().rectangle;
    const double paperWidth = pdf.printer.pageLayout().fullRect(QPageLayout::Point).width();
    // Centred on the paper's centre line, so that a sheet turned over about that line
    // puts every back behind its front whatever the side margins.
    QVERIFY2(qAbs(card.center().x() - paperWidth / 2) < 1.0,
             qPrintable(QStringLiteral("centre %1 pt on paper %2 pt wide")
                            .arg(card.center().x())
                            .arg(paperWidth)));
    QCOMPARE_LT(qAbs(card.width() - 5 * 72), 1.0);
    QCOMPARE_LT(qAbs(card.height() - 3 * 72), 1.0);
    // Down from the top of the printable area.
    const double topMargin = 10 / 25.4 * 72;
    // 10 mm is about 28.35 pt and 0.75 inch is 54 pt, so the top edge is expected near 82.35 pt.
    QCOMPARE_LT(qAbs(card.top() - (topMargin + 0.75 * 72)), 1.0);
}

void TestQtCardPrinter::mirrorIsAboutThePaperMiddle_data() {
    QTest::addColumn<bool>("pdfWriter"); // a QPdfWriter instead of a QPrinter
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<double>("topMargin"); // millimetres
    QTest::addColumn<double>("bottomMargin");

    QTest::newRow("printer, A4, equal margins") << false << QPageSize::A4 << 3.5 << 3.5;
    // Here the printable area's middle is 11 mm below the paper's. Mirroring about it would put
    // the second card 22 mm off.
    QTest::newRow("printer, Letter, wide top margin") << false << QPageSize::Letter << 25.0 << 3.0;
    QTest::newRow("PDF writer, A4, wide bottom margin") << true << QPageSize::A4 << 3.0 << 25.0;
    QTest::newRow("PDF writer, Letter, equal margins") << true << QPageSize::Letter << 3.5 << 3.5;
}

// A card drawn at top and one at the place mirrored about paperMiddle() lie the same
// distance from the paper's top and bottom edges.
void TestQtCardPrinter::mirrorIsAboutThePaperMiddle() {
    QFETCH(bool, pdfWriter);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(double, topMargin);
    QFETCH(double, bottomMargin);

    PdfPrinter pdf;
    QPdfWriter writer(pdf.path);
    const QPageLayout layout(QPageSize(paper), QPageLayout::Portrait,
                             QMarginsF(5, topMargin, 5, bottomMargin), QPageLayout::Millimeter);
    if (pdfWriter) {
        // Starts away from 300 so that the resolution check after the job shows QtCardPrinter
        // changed it.
        writer.setResolution(72);
        QVERIFY(writer.setPageLayout(layout));
    } else {
        QVERIFY(pdf.printer.setPageLayout(layout));
    }
    {
        // The device, and with it the constructor, is chosen at run time; the pointer still dies
        // at the end of the block, before the file is read.
        std::unique_ptr<QtCardPrinter> printer = pdfWriter
                                                     ? std::make_unique<QtCardPrinter>(writer)
                                                     : std::make_unique<QtCardPrinter>(pdf.printer);
        const double cx = printer->printableWidth() / 2;
        // A height y mirrors to mirror - y. On A4 with 3.5 mm margins paperMiddle() is about 5.71
        // inches below the printable top, so mirror is about 11.42 and the card from 0.75 to 3.75
        // goes to about 7.67 to 10.67.
        const double mirror = 2 * printer->paperMiddle();
        QVERIFY(printer->drawRectangle(cx - 2.5, 0.75, cx + 2.5, 3.75));
        QVERIFY(printer->drawRectangle(cx - 2.5, mirror - 3.75, cx + 2.5, mirror - 0.75));
        QVERIFY(printer->endDocument());
    }
    if (pdfWriter)
        QCOMPARE(writer.resolution(), 300);
    const auto strokes = PdfContent(pdf.path).strokes();
    QCOMPARE(strokes.size(), 2);
    const double paperHeight = QPageSize(paper).size(QPageSize::Point).height();
    const QRectF top = strokes.at(0).rectangle;
    const QRectF bottom = strokes.at(1).rectangle;
    // Whole points of margin in a PDF: within a point of the printable area's top.
    QCOMPARE_LT(qAbs(top.top() - (topMargin / 25.4 * 72 + 0.75 * 72)), 1.0);
    // Tighter than the margin check above, because paperMiddle() has to follow the margin the
    // device really uses, rounding included.
    QVERIFY2(qAbs(top.top() - (paperHeight - bottom.bottom())) < 0.5,
             qPrintable(QStringLiteral("%1 pt from the top, %2 pt from the bottom")
                            .arg(top.top())
                            .arg(paperHeight - bottom.bottom())));
    QCOMPARE_LT(qAbs(top.left() - bottom.left()), 0.01);
    QCOMPARE_LT(qAbs(top.height() - bottom.height()), 0.01);
}

void TestQtCardPrinter::outlinePensAndDots_data() {
    // Pen widths must not depend on this. Taken as device pixels, a pen of 5 would be 0.3 pt at
    // 1200 dpi and 5 pt at 72 dpi instead of 1.2 pt.
    QTest::addColumn<int>("resolution"); // the printer's before the job

    QTest::newRow("300 dpi") << 300;
    QTest::newRow("a printer of 1200 dpi") << 1200;
    QTest::newRow("a printer of 72 dpi") << 72;
}

void TestQtCardPrinter::outlinePensAndDots() {
    QFETCH(int, resolution);

    PdfPrinter pdf;
    pdf.printer.setResolution(resolution);
    {
        QtCardPrinter printer(pdf.printer);
        QVERIFY(printer.setPenWidth(5));
        QVERIFY(printer.drawRectangle(1, 1, 6, 4));
        // A pen width holds until the next call, so the rectangle keeps 5 and both dots get 15.
        QVERIFY(printer.setPenWidth(15));
        QVERIFY(printer.drawDot(1, 1));
        QVERIFY(printer.drawDot(6, 4));
        QVERIFY(printer.endDocument());
    }
    const auto strokes = PdfContent(pdf.path).strokes();
    QCOMPARE(strokes.size(), 3);
    // 5 and 15 pixels at 300 dots per inch: 1.2 pt (0.42 mm) and 3.6 pt (1.27 mm).
    QVERIFY(!strokes.at(0).dot);
    QCOMPARE_LT(qAbs(strokes.at(0).width - 1.2), 0.01);
    for (int i = 1; i <= 2; ++i) {
        QVERIFY(strokes.at(i).dot);
        QCOMPARE_LT(qAbs(strokes.at(i).width - 3.6), 0.01);
        // A flat cap would leave a zero-length line invisible.
        QVERIFY(strokes.at(i).cap == 1 || strokes.at(i).cap == 2);
    }
    // The dots sit on the rectangle's corners.
    QVERIFY(
        (strokes.at(1).rectangle.topLeft() - strokes.at(0).rectangle.topLeft()).manhattanLength() <
        0.5);
    // Strokes come back in drawing order, so index 2 is the dot at (6, 4), the rectangle's far
    // corner.
    QVERIFY((strokes.at(2).rectangle.topLeft() - strokes.at(0).rectangle.bottomRight())
                .manhattanLength() < 0.5);
}

void TestQtCardPrinter::measuresInTheChosenFont() {
    PdfPrinter pdf;
    QtCardPrinter printer(pdf.printer);
    QVERIFY(printer.setFontName(QStringLiteral("DejaVu Sans")));
    QVERIFY(printer.setFontSize(20));
    // In inches, like all measurements here, and taken before anything is drawn: measuring needs
    // no started job.
    const double line = printer.textHeight(QStringLiteral("x"));
    // 20 points and a little leading: about a third of an inch.
    QVERIFY2(line > 20.0 / 72 && line < 0.45, qPrintable(QString::number(line)));
    QCOMPARE(printer.textHeight(QStringLiteral("a\nb\nc")), 3 * line);
    // The width of a text with several lines is that of its widest line, not the sum.
    QCOMPARE(printer.textWidth(QStringLiteral("ab\nmmmm\nc")),
             printer.textWidth(QStringLiteral("mmmm")));
    QCOMPARE_GT(printer.textWidth(QStringLiteral("mmmm")),
                printer.textWidth(QStringLiteral("iiii")));

    const double wide = printer.textWidth(QStringLiteral("mmmm"));
    QVERIFY(printer.setFontSize(10));
    // Half the size gives half the width; 0.02 inch is 6 pixels at 300 dpi, room for advances that
    // do not scale exactly.
    QCOMPARE_LT(qAbs(printer.textWidth(QStringLiteral("mmmm")) - wide / 2), 0.02);

    QVERIFY(printer.setFontName(QStringLiteral("DejaVu Sans Mono")));
    // Equal only in a fixed-width face. Qt substitutes another family when the named one is not
    // installed, and a proportional one would fail here.
    QCOMPARE(printer.textWidth(QStringLiteral("mmmm")), printer.textWidth(QStringLiteral("iiii")));
}

void TestQtCardPrinter::printerThatCannotStartIsQuiet() {
    // What the print dialog leaves when no printer is installed: nowhere to print to.
    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setResolution(300);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(QString());

    QtCardPrinter printer(nowhere);
    QVERIFY(printer.setFontSize(20));
    QCOMPARE_GT(printer.printableWidth(), 0);
    QCOMPARE_GT(printer.textWidth(QStringLiteral("cat")), 0);
    // This expectation fails the test if the warning never comes. It is set just before the first
    // drawing call, since choosing a font and measuring must not try to start the job.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!printer.drawRectangle(1, 1, 2, 2));
    QVERIFY(!printer.drawDot(1, 1));
    // Setting the position succeeds even now; the calls that need a running job report false.
    QVERIFY(printer.setPrintPosition(1, 1));
    QVERIFY(!printer.printText(QStringLiteral("cat")));
    QVERIFY(!printer.newPage());
    QVERIFY(!printer.endDocument());
}

// QPrinter and fonts need a GUI application object, which this macro creates.
QTEST_MAIN(TestQtCardPrinter)
#include "test_qtcardprinter.moc"
