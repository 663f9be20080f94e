#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// Just enough of a PDF file written by Qt to check what was printed: the pages and,
// from the pages' drawing commands, the rectangles, the dots and the line widths, and
// the texts of each page. Positions are in points from the paper's top-left corner.
class PdfContent {
public:
    explicit PdfContent(const QString& path);

    bool exists() const { return m_exists; }
    int pageCount() const;
    // The drawing commands of every content stream, unpacked, in file order.
    QByteArray commands() const { return m_commands; }

    struct Stroke {
        QRectF rectangle; // the rectangle drawn, or the dot's point as an empty rectangle
        bool dot = false; // a zero-length line
        double width = 0; // line width in points
        int cap = 0;      // 0 flat, 1 round, 2 square
    };
    QList<Stroke> strokes() const;

    // The texts of each page in the order of the pages and of their drawing, one for
    // each text drawn, read back through the fonts' ToUnicode maps. Qt shapes text, so
    // letters that a font joins (such as "fi") come back as the joined character.
    QList<QStringList> pageTexts() const;

private:
    // The unpacked stream of object `number`, or empty.
    QByteArray streamOf(int number) const;
    // Every font's glyph number to its characters.
    QHash<uint, QString> glyphCharacters() const;

    bool m_exists = false;
    QByteArray m_file;
    QByteArray m_commands;
};
