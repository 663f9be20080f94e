// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/cardprinter.h"

#include <QList>
#include <QString>

// A printer for tests: it records every step and measures text with fixed, simple
// metrics (every character, that is every code point, the same width, every line the
// same height), so that wrapping and placement can be checked exactly.
class RecordingPrinter : public CardPrinter {
public:
    struct Step {
        enum class Kind {
            FontName,
            FontSize,
            Position,
            Text,
            PenWidth,
            Rectangle,
            Dot,
            NewPage,
            EndDocument,
            Line
        };
        explicit Step(Kind stepKind, QString stepText = {})
            : kind(stepKind)
            , text(std::move(stepText)) {}
        Kind kind;
        QString text;          // font name or printed text
        double x = 0, y = 0;   // position, dot, rectangle's top-left, line's start
        double x2 = 0, y2 = 0; // rectangle's bottom-right, line's end
        double value = 0;      // font size or pen width
    };

    double characterWidth = 0.125; // inches per character
    double lineHeight = 0.3;       // inches per line
    double pageWidth = 8.0;        // printable width in inches
    double paperHeight = 11.0;     // inches
    double printableTop = 0.25;    // from the paper's top edge to the printable area's
    double paperWidth = 8.5;       // inches; the printable width is centred across it

    // What the job asked for before its first drawing; not steps of their own.
    QString documentName;
    QSizeF paperSizeSet; // empty: the paper was left as it was

    // Steps of these kinds fail (return false) and draw nothing.
    QList<Step::Kind> failing;

    QList<Step> steps;

    bool setFontName(const QString& face) override;
    bool setFontSize(double points) override;
    double printableWidth() override { return pageWidth; }
    double paperMiddle() override { return paperHeight / 2 - printableTop; }
    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;
    bool setPrintPosition(double x, double y) override;
    bool printText(const QString& text) override;
    bool setPenWidth(int devicePixels) override;
    bool drawRectangle(double left, double top, double right, double bottom) override;
    bool drawDot(double x, double y) override;
    bool newPage() override;
    bool endDocument() override;
    QSizeF paperSize() override { return {paperWidth, paperHeight}; }
    // Keeps the margins: the printable area shrinks or grows with the paper.
    bool setPaperSize(QSizeF inches) override;
    bool setDocumentName(const QString& name) override;
    bool drawLine(double x1, double y1, double x2, double y2) override;

    // The steps of one kind, in order.
    QList<Step> stepsOf(Step::Kind kind) const;

private:
    bool record(const Step& step);
    double m_x = 0;
    double m_y = 0;
};
