// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/doubles/recordingprinter.h"

#include "core/cards/codepoints.h"

// Turns printing calls into a list of steps that a test can compare, measuring text with fixed
// character and line sizes. Font, position and drawing calls build a step and pass it to record(),
// which refuses the kinds in failing and leaves no trace of them in the list. Paper size and
// document name go into fields instead and always succeed. Printed text takes its place from the
// current position, which moves down as text is printed.
bool RecordingPrinter::record(const Step& step) {
    if (failing.contains(step.kind))
        return false;
    steps.append(step);
    return true;
}

bool RecordingPrinter::setFontName(const QString& face) {
    return record(Step(Step::Kind::FontName, face));
}

bool RecordingPrinter::setFontSize(double points) {
    Step step(Step::Kind::FontSize);
    step.value = points;
    return record(step);
}

// The longest line decides: "ab\nabcd" counts 4 characters, so 4 * 0.125 = 0.5 inches by default.
double RecordingPrinter::textWidth(const QString& text) {
    qsizetype widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, CodePoints::count(line));
    return static_cast<double>(widest) * characterWidth;
}

double RecordingPrinter::textHeight(const QString& text) {
    return static_cast<double>(text.count(QLatin1Char('\n')) + 1) * lineHeight;
}

bool RecordingPrinter::setPrintPosition(double x, double y) {
    m_x = x;
    m_y = y;
    Step step(Step::Kind::Position);
    step.x = x;
    step.y = y;
    return record(step);
}

bool RecordingPrinter::printText(const QString& text) {
    Step step(Step::Kind::Text, text);
    step.x = m_x;
    step.y = m_y;
    if (!record(step))
        return false;
    // The next printText() without a new position lands below this text, at the same x.
    m_y += textHeight(text);
    return true;
}

bool RecordingPrinter::setPenWidth(int devicePixels) {
    Step step(Step::Kind::PenWidth);
    step.value = devicePixels;
    return record(step);
}

bool RecordingPrinter::drawRectangle(double left, double top, double right, double bottom) {
    Step step(Step::Kind::Rectangle);
    step.x = left;
    step.y = top;
    step.x2 = right;
    step.y2 = bottom;
    return record(step);
}

bool RecordingPrinter::drawDot(double x, double y) {
    Step step(Step::Kind::Dot);
    step.x = x;
    step.y = y;
    return record(step);
}

bool RecordingPrinter::newPage() {
    return record(Step(Step::Kind::NewPage));
}

bool RecordingPrinter::endDocument() {
    return record(Step(Step::Kind::EndDocument));
}

QList<RecordingPrinter::Step> RecordingPrinter::stepsOf(Step::Kind kind) const {
    QList<Step> result;
    for (const Step& step : steps) {
        if (step.kind == kind)
            result.append(step);
    }
    return result;
}

bool RecordingPrinter::setPaperSize(QSizeF inches) {
    // Must come before paperWidth changes, since the old difference is the margin to keep: with
    // 8.5 and 8.0, paper 11 wide gives 11 - 0.5 = 10.5.
    pageWidth = inches.width() - (paperWidth - pageWidth);
    paperWidth = inches.width();
    paperHeight = inches.height();
    paperSizeSet = inches;
    return true;
}

bool RecordingPrinter::setDocumentName(const QString& name) {
    documentName = name;
    return true;
}

bool RecordingPrinter::drawLine(double x1, double y1, double x2, double y2) {
    Step step(Step::Kind::Line);
    step.x = x1;
    step.y = y1;
    step.x2 = x2;
    step.y2 = y2;
    return record(step);
}
