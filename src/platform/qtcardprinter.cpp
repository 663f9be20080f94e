// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtcardprinter.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTextLayout>

namespace {

// A card's text is wrapped from at most a few dozen lines: the lines of a card more
// than outnumber them, and the shaped lines are let go when there are more.
constexpr qsizetype KeptShapedLines = 64;

} // namespace

QtCardPrinter::QtCardPrinter(QPdfWriter& writer)
    : m_printer(writer)
    , m_pdfWriter(&writer)
    , m_font(QFont().family()) {
    writer.setResolution(Resolution);
}

QtCardPrinter::~QtCardPrinter() {
    if (m_painter.isActive())
        m_painter.end();
    if (m_paperBefore)
        m_printer.setPageLayout(*m_paperBefore);
}

double QtCardPrinter::dpi() const {
    return m_printer.logicalDpiY();
}

QRectF QtCardPrinter::paperRect() const {
    // Unrounded: the paper is a whole number of points, not of pixels (A4 is 595 pt, 2479.17
    // pixels wide), and its middle lines are where a turned sheet's mirror runs. The
    // printable area does start at a whole pixel.
    const QRectF points = m_printer.pageLayout().fullRect(QPageLayout::Point);
    const double scale = dpi() / 72.0;
    return {points.topLeft() * scale, points.size() * scale};
}

QRectF QtCardPrinter::printableRect() const {
    return m_printer.pageLayout().paintRectPixels(m_printer.logicalDpiY());
}

bool QtCardPrinter::readyToDraw() {
    if (!m_begun) {
        m_begun = true;
        if (!m_painter.begin(&m_printer))
            return false;
    }
    if (!m_painter.isActive())
        return false;
    return flushBreaks(0);
}

// Starts the pages that were ended, leaving `keep` of the breaks still waiting.
bool QtCardPrinter::flushBreaks(int keep) {
    while (m_pendingBreaks > keep) {
        --m_pendingBreaks;
        if (!m_printer.newPage())
            return false;
    }
    return true;
}

QPointF QtCardPrinter::toDevice(double x, double y) const {
    // The painter's origin is the printable area's top-left corner; shift sideways so
    // that the middle of the printable width falls on the middle of the paper.
    const QRectF paper = paperRect();
    const QRectF page = printableRect();
    const double shift = (paper.width() / 2 - (page.left() - paper.left())) - page.width() / 2;
    return {x * dpi() + shift, y * dpi()};
}

const QFontMetricsF& QtCardPrinter::metrics() {
    if (!m_metrics)
        m_metrics.emplace(m_font, &m_printer);
    return *m_metrics;
}

void QtCardPrinter::fontChanged() {
    m_metrics.reset();
    m_shapedLines.clear();
}

const QTextLayout& QtCardPrinter::shapedLine(const QString& line) {
    if (const auto known = m_shapedLines.constFind(line); known != m_shapedLines.constEnd())
        return **known;
    if (m_shapedLines.size() >= KeptShapedLines)
        m_shapedLines.clear();
    // One line as it stands, spaces at its end included: its advance is then exactly
    // what QFontMetricsF::horizontalAdvance gives, and drawing it draws what
    // QPainter::drawText draws, without shaping it again.
    auto layout = std::make_shared<QTextLayout>(line, m_font, &m_printer);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    // A Hebrew or Arabic line reads right to left, whatever the program's direction.
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return **m_shapedLines.insert(line, std::move(layout));
}

double QtCardPrinter::lineWidth(const QString& line) {
    if (line.isEmpty())
        return 0;
    return shapedLine(line).lineAt(0).horizontalAdvance();
}

void QtCardPrinter::drawLine(const QString& line, double left, double baseline) {
    if (line.isEmpty())
        return;
    const QTextLayout& layout = shapedLine(line);
    layout.draw(&m_painter, QPointF(left, baseline - layout.lineAt(0).ascent()));
}

bool QtCardPrinter::setFontName(const QString& face) {
    m_font.setFamily(face);
    fontChanged();
    return true;
}

bool QtCardPrinter::setFontSize(double points) {
    m_font.setPointSizeF(points);
    fontChanged();
    return true;
}

double QtCardPrinter::printableWidth() {
    return printableRect().width() / dpi();
}

double QtCardPrinter::paperMiddle() {
    const QRectF paper = paperRect();
    return (paper.height() / 2 - (printableRect().top() - paper.top())) / dpi();
}

double QtCardPrinter::textWidth(const QString& text) {
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, lineWidth(line));
    return widest / dpi();
}

double QtCardPrinter::textHeight(const QString& text) {
    return static_cast<double>(text.count(QLatin1Char('\n')) + 1) * metrics().lineSpacing() / dpi();
}

bool QtCardPrinter::setPrintPosition(double x, double y) {
    m_x = x;
    m_y = y;
    return true;
}

bool QtCardPrinter::printText(const QString& text) {
    if (!readyToDraw())
        return false;
    m_painter.setPen(QPen(Qt::black));
    const QFontMetricsF& fontMetrics = metrics();
    const QPointF at = toDevice(m_x, m_y);
    double top = at.y();
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        drawLine(line, at.x(), top + fontMetrics.ascent());
        top += fontMetrics.lineSpacing();
    }
    m_y += textHeight(text);
    return true;
}

bool QtCardPrinter::setPenWidth(int devicePixels) {
    m_penWidth = devicePixels;
    return true;
}

bool QtCardPrinter::drawRectangle(double left, double top, double right, double bottom) {
    if (!readyToDraw())
        return false;
    m_painter.setPen(QPen(Qt::black, m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(toDevice(left, top), toDevice(right, bottom)));
    return true;
}

bool QtCardPrinter::drawDot(double x, double y) {
    if (!readyToDraw())
        return false;
    // A zero-length line paints nothing in a PDF; a point with a round cap does.
    m_painter.setPen(QPen(Qt::black, m_penWidth, Qt::SolidLine, Qt::RoundCap));
    m_painter.drawPoint(toDevice(x, y));
    return true;
}

bool QtCardPrinter::newPage() {
    if (!m_begun && !readyToDraw())
        return false;
    if (!m_painter.isActive())
        return false;
    ++m_pendingBreaks;
    return true;
}

bool QtCardPrinter::endDocument() {
    if (!m_painter.isActive())
        return !m_begun;
    // Blank sheets inside the job still come out; the break after the last sheet
    // does not add one.
    const bool broken = flushBreaks(1);
    m_pendingBreaks = 0;
    return m_painter.end() && broken;
}

QSizeF QtCardPrinter::paperSize() {
    return paperRect().size() / dpi();
}

bool QtCardPrinter::setPaperSize(QSizeF inches) {
    if (m_begun || inches.isEmpty())
        return false;
    const bool sideways = inches.width() > inches.height();
    // Fuzzy, so that a size the printer knows by name (Index 3x5, Letter) goes by its name.
    const QPageSize size(sideways ? inches.transposed() : inches, QPageSize::Inch, QString(),
                         QPageSize::FuzzyMatch);
    QPageLayout layout = m_printer.pageLayout();
    if (!m_paperBefore)
        m_paperBefore = layout;
    layout.setPageSize(size, layout.minimumMargins());
    layout.setOrientation(sideways ? QPageLayout::Landscape : QPageLayout::Portrait);
    return m_printer.setPageLayout(layout);
}

bool QtCardPrinter::setDocumentName(const QString& name) {
    if (m_begun)
        return false;
    if (m_nameJob)
        m_nameJob(name);
    if (m_pdfWriter)
        m_pdfWriter->setTitle(name);
    return true;
}

bool QtCardPrinter::drawLine(double x1, double y1, double x2, double y2) {
    if (!readyToDraw())
        return false;
    m_painter.setPen(QPen(Qt::black, m_penWidth, Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(QLineF(toDevice(x1, y1), toDevice(x2, y2)));
    return true;
}
