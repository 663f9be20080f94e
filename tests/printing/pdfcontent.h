// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Just enough of a PDF file written by Qt to check what was printed: the pages and,
// from the pages' drawing commands, the rectangles, the dots, the line widths and the
// texts. Positions are in points from the paper's top-left corner.
class PdfContent {
public:
    explicit PdfContent(const QString& path);

    bool exists() const { return m_exists; }
    int pageCount() const;
    // The drawing commands of every content stream, unpacked, in file order.
    QByteArray commands() const { return m_commands; }

    struct Stroke {
        QRectF rectangle;  // the rectangle drawn, or the dot's point as an empty rectangle
        bool dot = false;  // a zero-length line
        double width = 0;  // line width in points
        int cap = 0;       // 0 flat, 1 round, 2 square
        bool line = false; // a straight line of some length, from segment.p1() to p2()
        QLineF segment;
    };
    QList<Stroke> strokes() const;
    // The same for each page in page order, with the size of each page's paper.
    QList<QList<Stroke>> pageStrokes() const;
    QList<QSizeF> pageSizes() const; // in points
    // The document's title, as its information dictionary gives it.
    QString title() const;

    // The text of every page in page order, a line for each baseline from the top, its
    // characters from left to right (as the fonts' character maps give them back; a
    // space may be read as a tab, and is given as a space).
    QList<QStringList> pageLines() const;
    // The texts of every page in page order and in the order they were drawn, one for
    // each text drawn. Qt shapes text, so letters that a font joins (such as "fi") come
    // back as the joined character.
    QList<QStringList> pageTexts() const;

private:
    struct Glyph {
        int textObject = 0; // which text object of its page drew it, counted from 0
        double x = 0;       // where, in text space (y up)
        double y = 0;
        QString text; // the characters it stands for
    };
    QList<QList<Glyph>> pageGlyphs() const;
    QByteArray objectBody(int id) const;
    QList<int> pageIds() const;
    static QList<Stroke> strokesIn(const QByteArray& commands, double paperHeight);
    QByteArray streamOf(int id) const;

    bool m_exists = false;
    QByteArray m_file;
    QByteArray m_commands;
};
