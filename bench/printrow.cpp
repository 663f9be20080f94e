// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printrow.h"

#include "pairedtimer.h"
#include "platform/qtcardprinter.h"
#include "platform/qtplatform.h"
#include "printing/printcards.h"
#include "printing/sheetlayout.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace {

constexpr int Warmups = 3;
constexpr int Pairs = 21;

// What one sheet shows, in inches from the printable area's top-left corner.
struct Sheet {
    QList<QRectF> borders;
    struct Line {
        double centreX = 0;
        double top = 0;
        QString text;
    };
    QList<Line> lines;
};

// The program's printer, recording the borders and the lines that the job draws instead
// of drawing them: what the floor then draws.
class PlanningPrinter : public QtCardPrinter {
public:
    using QtCardPrinter::QtCardPrinter;

    bool setPrintPosition(double x, double y) override {
        m_at = QPointF(x, y);
        return QtCardPrinter::setPrintPosition(x, y);
    }
    bool printText(const QString& text) override {
        m_pages.back().lines << Sheet::Line{m_at.x() + textWidth(text) / 2, m_at.y(), text};
        return true;
    }
    bool drawRectangle(double left, double top, double right, double bottom) override {
        m_pages.back().borders << QRectF(QPointF(left, top), QPointF(right, bottom));
        return true;
    }
    bool newPage() override {
        m_pages << Sheet{};
        return true;
    }
    bool endDocument() override {
        if (m_pages.back().borders.isEmpty())
            m_pages.removeLast();
        return true;
    }

    const QList<Sheet>& pages() const { return m_pages; }

private:
    QList<Sheet> m_pages{Sheet{}};
    QPointF m_at;
};

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(CardPrinter::Resolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

QFont cardFont() {
    QFont font(QFont().family());
    font.setPointSizeF(PrintFontSize);
    return font;
}

QList<Sheet> planOf(const CardSet& set, QPrinter& printer) {
    PlanningPrinter planner(printer);
    printCardRange(planner, set, QString(), 1, set.count(), CardFace::Front,
                   OutlineStyle::CompleteBorders);
    return planner.pages();
}

// Bare Qt: one painter for the job; each line shaped once, in one QTextLayout that gives
// both its width (to centre it on its card) and the glyphs drawn; borders and lines where
// the program puts them (inches times the resolution, shifted sideways as the program
// shifts them). No more work than that.
void drawPlan(QPrinter& printer, const QList<Sheet>& plan) {
    const double dpi = printer.resolution();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double shift = (paper.width() / 2 - (page.left() - paper.left())) - page.width() / 2;
    auto toDevice = [&](double x, double y) {
        return QPointF(x * dpi + shift, y * dpi);
    };

    QPainter painter(&printer);
    const QFont font = cardFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    QTextOption noWrap;
    noWrap.setWrapMode(QTextOption::NoWrap);
    const QPen border(Qt::black, BorderPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen text(Qt::black);
    for (qsizetype i = 0; i < plan.size(); ++i) {
        if (i > 0)
            printer.newPage();
        painter.setPen(border);
        for (const QRectF& rectangle : plan.at(i).borders)
            painter.drawRect(QRectF(toDevice(rectangle.left(), rectangle.top()),
                                    toDevice(rectangle.right(), rectangle.bottom())));
        painter.setPen(text);
        for (const Sheet::Line& line : plan.at(i).lines) {
            const QPointF at = toDevice(line.centreX, line.top);
            QTextLayout layout(line.text, font, &printer);
            layout.setTextOption(noWrap);
            layout.beginLayout();
            QTextLine shaped = layout.createLine();
            layout.endLayout();
            // The runs' glyph positions are on the line's own baseline already.
            const QPointF origin(at.x() - shaped.naturalTextWidth() / 2,
                                 at.y() + metrics.ascent() - shaped.ascent());
            for (const QGlyphRun& run : shaped.glyphRuns())
                painter.drawGlyphRun(origin, run);
        }
    }
}

} // namespace

BenchRow printRow(const QDir& folder, SampleAlphabet alphabet) {
    const bool classic = alphabet == SampleAlphabet::Windows1252;
    const QString name = classic ? QStringLiteral("print") : QStringLiteral("print-utf8");
    const CardSet set = sampleCardSet(alphabet);

    QtPlatform platform; // the program's printer, made as the program makes it
    platform.printer().setOutputFormat(QPrinter::PdfFormat);
    platform.printer().setOutputFileName(folder.filePath(name + QStringLiteral("-ours.pdf")));
    const auto floorPrinter = pdfPrinter(folder.filePath(name + QStringLiteral("-floor.pdf")));
    const QList<Sheet> plan = planOf(set, *floorPrinter);

    auto ours = [&]() {
        auto job = platform.startPrintJob();
        printCardRange(*job, set, QString(), 1, set.count(), CardFace::Front,
                       OutlineStyle::CompleteBorders);
    };
    // Floor: the same borders and lines drawn by a bare QPainter, each line shaped once.
    auto floor = [&]() {
        drawPlan(*floorPrinter, plan);
    };
    timeInTurn(Warmups, ours, floor);
    const PairedTimes times = timeInTurn(Pairs, ours, floor);
    const double oursMedian = median(times.ours);
    const double floorMedian = median(times.floor);
    const QString work = QStringLiteral("print %1 cards (%2 sheets) to PDF, in process%3")
                             .arg(set.count())
                             .arg(plan.size())
                             .arg(classic ? QString() : QStringLiteral(", UTF-8 set"));
    return {work,
            formatSeconds(oursMedian),
            formatSeconds(floorMedian),
            {Ratio{QString(), oursMedian / floorMedian, 1.15, QString()}},
            QString()};
}
