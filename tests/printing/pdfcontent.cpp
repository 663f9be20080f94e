// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdfcontent.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>

namespace {

// A FlateDecode stream is zlib data (its first byte 0x78); qUncompress wants the unpacked
// size in front and grows its buffer when that is too small.
QByteArray inflate(const QByteArray& packed) {
    if (packed.isEmpty() || static_cast<uchar>(packed.at(0)) != 0x78)
        return packed; // not zlib data: stored as it is
    QByteArray sized(4, '\0');
    // The size is a first guess of 1 MiB, not the real one, and has to be big-endian because
    // qUncompress reads its four-byte prefix that way.
    qToBigEndian<quint32>(1u << 20, sized.data());
    return qUncompress(sized + packed);
}

// "<0041>" or "<D83DDE00>": UTF-16 code units in hexadecimal.
QString fromHexUnits(QStringView hex) {
    QString text;
    // Four digits make one code unit, so "D83DDE00" gives two QChars, a surrogate pair for one
    // character. Fewer than four digits left at the end are dropped.
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

// A font's ToUnicode character map: from the codes drawn to the text they stand for.
QHash<uint, QString> characterMap(const QByteArray& cmap) {
    QHash<uint, QString> map;
    const QString text = QString::fromLatin1(cmap);
    // The back reference ties the end to the same kind as the beginning, so a "char" section can't
    // run on to an "endbfrange". The dot has to match line breaks because a section spans several
    // lines.
    static const QRegularExpression section(QStringLiteral("beginbf(char|range)(.*?)endbf\\1"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression single(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    // The target of a range is either one value, in group 3, or a bracketed list of values, in
    // group 4. Which group is filled decides below how the codes are mapped.
    static const QRegularExpression range(QStringLiteral(
        "<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
    static const QRegularExpression listed(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto it = section.globalMatch(text); it.hasNext();) {
        const auto part = it.next();
        const QString body = part.captured(2);
        if (part.captured(1) == QStringLiteral("char")) {
            for (auto entry = single.globalMatch(body); entry.hasNext();) {
                const auto m = entry.next();
                map.insert(m.captured(1).toUInt(nullptr, 16), fromHexUnits(m.captured(2)));
            }
            continue;
        }
        for (auto entry = range.globalMatch(body); entry.hasNext();) {
            const auto m = entry.next();
            const uint low = m.captured(1).toUInt(nullptr, 16);
            const uint high = m.captured(2).toUInt(nullptr, 16);
            if (m.capturedLength(3) > 0) {
                const QString first = fromHexUnits(m.captured(3));
                // Only the last code unit counts up with the code, any units before it stay as
                // they are: "<0003> <0005> <0041>" maps 3 to A, 4 to B and 5 to C. An empty first
                // text maps nothing, as back() needs a character to change.
                for (uint code = low; code <= high && !first.isEmpty(); ++code) {
                    QString mapped = first;
                    mapped.back() =
                        QChar(static_cast<char16_t>(first.back().unicode() + (code - low)));
                    map.insert(code, mapped);
                }
            } else {
                uint code = low;
                const QString values = m.captured(4);
                // One listed value goes to each code from low upwards. The loop ends at whichever
                // runs out first, the list or the range.
                for (auto value = listed.globalMatch(values); value.hasNext() && code <= high;)
                    map.insert(code++, fromHexUnits(value.next().captured(1)));
            }
        }
    }
    return map;
}

} // namespace

// Reads the whole file once and gathers the unpacked drawing commands; the other methods search
// the bytes kept in m_file or these commands. If the file can't be opened, m_exists stays false
// and both stay empty, so the lists come back empty and the page count is 0.
PdfContent::PdfContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_exists = true;
    m_file = file.readAll();
    static const QRegularExpression stream(QStringLiteral("stream\\r?\\n"));
    // Latin-1 gives one character for each byte, so an offset matched in the text is also valid in
    // m_file, even across binary data. UTF-8 decoding would shift the offsets.
    const QString text = QString::fromLatin1(m_file);
    qsizetype from = 0;
    while (true) {
        const auto match = stream.match(text, from);
        if (!match.hasMatch())
            break;
        const qsizetype begin = match.capturedEnd();
        const qsizetype end = m_file.indexOf("endstream", begin);
        if (end < 0)
            break;
        const QByteArray unpacked = inflate(m_file.mid(begin, end - begin));
        // A page's drawing commands set a transformation with "cm"; streams without one, such as
        // character maps, are left out. The added line break keeps the last operator of one stream
        // apart from the first of the next.
        if (unpacked.contains(" cm"))
            m_commands += unpacked + '\n';
        // 9 is the length of "endstream". Searching on from its start would match the "stream"
        // inside it as the beginning of another stream.
        from = end + 9;
    }
}

int PdfContent::pageCount() const {
    // Page objects, not the /Pages tree above them.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(m_file)); it.hasNext(); it.next())
        ++pages;
    return pages;
}

QList<PdfContent::Stroke> PdfContent::strokes() const {
    static const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
    // The first page box found gives the height for the commands of the whole document, which
    // suits pages of one height. pageStrokes() takes each page's own height instead.
    const auto box = mediaBox.match(QString::fromLatin1(m_file));
    return strokesIn(m_commands, box.hasMatch() ? box.captured(2).toDouble() : 0);
}

QList<PdfContent::Stroke> PdfContent::strokesIn(const QByteArray& commands, double paperHeight) {
    // Qt writes one transformation from its device pixels to points, flipping y, then
    // draws in device pixels: "a 0 0 d e f cm", "w" for the line width, "J" for the cap,
    // "x y w h re" for a rectangle and "x y m x y' l" for a point or a line.
    static const QRegularExpression token(
        QStringLiteral("([-\\d.]+) 0 0 ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) cm|([-\\d.]+) w|(\\d) J|"
                       "([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) re|"
                       "([-\\d.]+) ([-\\d.]+) m\\s+([-\\d.]+) ([-\\d.]+) l"));
    // The drawing state, carried from token to token until an operator changes it. A "cm" replaces
    // the four numbers instead of being multiplied into them, which relies on the single
    // transformation described above.
    double a = 1, d = 1, e = 0, f = 0, width = 0;
    int cap = 0;
    auto toPaper = [&](double x, double y) {
        // The transformation leads to PDF points with y up from the bottom edge; subtracting from
        // the paper's height gives y down from the top. With d = -0.06, f = 842 and a height of
        // 842, y = 1000 becomes 842 - (-60 + 842) = 60 points from the top.
        return QPointF(a * x + e, paperHeight - (d * y + f));
    };
    QList<Stroke> result;
    auto it = token.globalMatch(QString::fromLatin1(commands));
    while (it.hasNext()) {
        const auto m = it.next();
        // Exactly one alternative of the pattern matched, and the first group of each is never
        // empty when it did, so its length tells which operator this is.
        if (m.capturedLength(1) > 0) {
            a = m.captured(1).toDouble();
            d = m.captured(2).toDouble();
            e = m.captured(3).toDouble();
            f = m.captured(4).toDouble();
        } else if (m.capturedLength(5) > 0) {
            width = m.captured(5).toDouble();
        } else if (m.capturedLength(6) > 0) {
            cap = m.captured(6).toInt();
        } else if (m.capturedLength(7) > 0) {
            const double x = m.captured(7).toDouble(), y = m.captured(8).toDouble();
            const double w = m.captured(9).toDouble(), h = m.captured(10).toDouble();
            // The corners are transformed one by one, so a flip can swap them; normalized() makes
            // the width and height positive again. The line width is in device pixels too and is
            // scaled by a to points.
            result.append({QRectF(toPaper(x, y), toPaper(x + w, y + h)).normalized(), false,
                           width * a, cap, false, QLineF()});
        } else {
            const QPointF from = toPaper(m.captured(11).toDouble(), m.captured(12).toDouble());
            const QPointF to = toPaper(m.captured(13).toDouble(), m.captured(14).toDouble());
            // Measured in points after the transformation, so a line shorter than a hundredth of a
            // point counts as a dot. Such a stroke shows only through its cap.
            const bool dot = (to - from).manhattanLength() < 0.01;
            // The normalized rectangle loses the direction of the line, while the segment keeps
            // its start and end as drawn.
            result.append(
                {QRectF(from, to).normalized(), dot, width * a, cap, !dot, QLineF(from, to)});
        }
    }
    return result;
}

QList<int> PdfContent::pageIds() const {
    static const QRegularExpression kids(
        QStringLiteral("/Type /Pages\\s*/Kids\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression reference(QStringLiteral("(\\d+) 0 R"));
    QList<int> ids;
    // The order in /Kids is the page order, which the order of the objects in the file need not
    // be: "[12 0 R 15 0 R]" gives 12, then 15. Without a match the captured text is empty and so
    // is the list.
    const auto pageList = kids.match(QString::fromLatin1(m_file));
    for (auto page = reference.globalMatch(pageList.captured(1)); page.hasNext();)
        ids << page.next().captured(1).toInt();
    return ids;
}

QList<QSizeF> PdfContent::pageSizes() const {
    static const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
    QList<QSizeF> sizes;
    for (int id : pageIds()) {
        const auto box = mediaBox.match(QString::fromLatin1(objectBody(id)));
        // A page without a box of its own still gets an entry, an invalid size, so that the sizes
        // stay in step with pageIds(); pageStrokes() pairs the two by index.
        sizes << (box.hasMatch() ? QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble())
                                 : QSizeF());
    }
    return sizes;
}

QList<QList<PdfContent::Stroke>> PdfContent::pageStrokes() const {
    static const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    const QList<QSizeF> sizes = pageSizes();
    const QList<int> ids = pageIds();
    QList<QList<Stroke>> pages;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const auto content = contents.match(QString::fromLatin1(objectBody(ids.at(i))));
        // If the page names no content stream, the captured text is empty and toInt() gives 0. PDF
        // keeps number 0 for no usable object, so streamOf() finds nothing and the page gets an
        // empty list.
        pages << strokesIn(streamOf(content.captured(1).toInt()), sizes.at(i).height());
    }
    return pages;
}

QString PdfContent::title() const {
    // "/Title (text)" or, for text beyond Latin-1, "/Title <FEFF...>" in UTF-16.
    static const QRegularExpression literal(QStringLiteral("/Title \\(((?:[^()\\\\]|\\\\.)*)\\)"));
    static const QRegularExpression hex(QStringLiteral("/Title <([0-9A-Fa-f]*)>"));
    const QString file = QString::fromLatin1(m_file);
    if (const auto m = hex.match(file); m.hasMatch()) {
        const QString units = m.captured(1);
        // The four digits FEFF are the byte order mark and not part of the title.
        return fromHexUnits(QStringView(units).mid(
            units.startsWith(QLatin1String("FEFF"), Qt::CaseInsensitive) ? 4 : 0));
    }
    if (const auto m = literal.match(file); m.hasMatch()) {
        QByteArray bytes = m.captured(1).toLatin1();
        bytes.replace("\\(", "(").replace("\\)", ")").replace("\\\\", "\\");
        // The same mark as raw bytes: what follows are big-endian pairs, so 0x00 0x41 is "A". The
        // casts to uchar stop bytes from 0x80 up from being sign-extended into the other half, and
        // an odd last byte is ignored.
        if (bytes.startsWith("\xfe\xff")) {
            QString text;
            for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
                text += QChar(static_cast<char16_t>((static_cast<uchar>(bytes.at(i)) << 8) |
                                                    static_cast<uchar>(bytes.at(i + 1))));
            return text;
        }
        return QString::fromLatin1(bytes);
    }
    return {};
}

QByteArray PdfContent::objectBody(int id) const {
    const QByteArray start = QByteArray::number(id) + " 0 obj";
    // The number must stand at the start of the file or of a line; otherwise looking for "7 0 obj"
    // would also find the end of "17 0 obj".
    qsizetype at = m_file.startsWith(start) ? 0 : m_file.indexOf("\n" + start);
    if (at < 0)
        return {};
    // Moves past the object's header, so the body starts after "obj". The search for "endobj" then
    // starts inside this object.
    at = m_file.indexOf("obj", at) + 3;
    const qsizetype end = m_file.indexOf("endobj", at);
    return end < 0 ? QByteArray() : m_file.mid(at, end - at);
}

QByteArray PdfContent::streamOf(int id) const {
    const QByteArray body = objectBody(id);
    static const QRegularExpression stream(QStringLiteral("stream\\r?\\n"));
    const auto match = stream.match(QString::fromLatin1(body));
    if (!match.hasMatch())
        return {};
    const qsizetype begin = match.capturedEnd();
    // The last "endstream" of the body closes the stream; the same bytes turning up earlier in
    // packed data don't cut it short.
    const qsizetype end = body.lastIndexOf("endstream");
    return inflate(body.mid(begin, end - begin));
}

QList<QList<PdfContent::Glyph>> PdfContent::pageGlyphs() const {
    const QString file = QString::fromLatin1(m_file);
    // Qt names each font in the pages' resources after its object: /F7 is object 7.
    QHash<int, QHash<uint, QString>> fonts;
    static const QRegularExpression fontObject(
        QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\s*<<\\s*/Type /Font\\s*/Subtype "
                       "/Type0[^>]*?/ToUnicode (\\d+) 0 R"));
    for (auto it = fontObject.globalMatch(file); it.hasNext();) {
        const auto m = it.next();
        // Follows the font's /ToUnicode reference to its stream and reads the map once for each
        // font, before any page is gone through. The pages' "/F7" then looks up key 7.
        fonts.insert(m.captured(1).toInt(), characterMap(streamOf(m.captured(2).toInt())));
    }

    static const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    // The operators Qt draws text with: one glyph a Tj, each moved to by a Td from the
    // glyph before, in a text object (BT ... ET) that starts at the origin.
    static const QRegularExpression textToken(QStringLiteral(
        "\\bBT\\b|/F(\\d+) [-\\d.]+ Tf|([-\\d.]+) ([-\\d.]+) Td|<([0-9A-Fa-f]+)> Tj"));

    QList<QList<Glyph>> pages;
    for (int pageId : pageIds()) {
        const auto content = contents.match(QString::fromLatin1(objectBody(pageId)));
        QList<Glyph> glyphs;
        // Points into fonts, which must not be changed while the pages are read, or the pointer
        // could dangle. It is kept across text objects, as PDF keeps the chosen font beyond ET.
        const QHash<uint, QString>* font = nullptr;
        double x = 0, y = 0;
        int textObject = -1;
        const QString commands = QString::fromLatin1(streamOf(content.captured(1).toInt()));
        for (auto it = textToken.globalMatch(commands); it.hasNext();) {
            const auto m = it.next();
            if (m.capturedLength(1) > 0) {
                const auto found = fonts.constFind(m.captured(1).toInt());
                // With a font that has no map here, the glyphs are still recorded with their
                // positions, but with empty texts.
                font = found == fonts.constEnd() ? nullptr : &*found;
            } else if (m.capturedLength(2) > 0) {
                // Each Td is relative to the one before, so they are summed: "10 700 Td" and then
                // "6 0 Td" put the second glyph at (16, 700).
                x += m.captured(2).toDouble();
                y += m.captured(3).toDouble();
            } else if (m.capturedLength(4) > 0) {
                QString text = font ? font->value(m.captured(4).toUInt(nullptr, 16)) : QString();
                // The font draws the tab and the space with one glyph, and Qt maps it back
                // to the tab; a card text holds no tab.
                text.replace(QLatin1Char('\t'), QLatin1Char(' '));
                glyphs.append({textObject, x, y, text});
            } else {
                // Only BT matches without filling a group. It puts the position back to the origin
                // and starts the next number; counting from -1 makes the first text object 0.
                x = y = 0;
                ++textObject;
            }
        }
        pages << glyphs;
    }
    return pages;
}

QList<QStringList> PdfContent::pageLines() const {
    QList<QStringList> pages;
    for (const QList<Glyph>& glyphs : pageGlyphs()) {
        // By baseline (text space, y up), then from left to right.
        QMap<double, QMap<double, QString>> lines;
        // QMap sorts its keys upwards, so y is negated to put the highest baseline first: -700
        // comes before -600. Glyphs at the very same point are joined in the order they were
        // drawn.
        for (const Glyph& glyph : glyphs)
            lines[-glyph.y][glyph.x] += glyph.text;
        QStringList texts;
        for (const QMap<double, QString>& line : std::as_const(lines)) {
            QString text;
            for (const QString& part : line)
                text += part;
            texts << text;
        }
        pages << texts;
    }
    return pages;
}

QList<QStringList> PdfContent::pageTexts() const {
    QList<QStringList> pages;
    for (const QList<Glyph>& glyphs : pageGlyphs()) {
        QStringList texts;
        int textObject = -1;
        for (const Glyph& glyph : glyphs) {
            // A change of number opens a new string. The first glyph's number is at least 0 once a
            // BT has come, so it differs from -1 and texts.back() has a string to add to. A text
            // object that draws no glyph leaves no entry.
            if (glyph.textObject != textObject) {
                texts << QString();
                textObject = glyph.textObject;
            }
            texts.back() += glyph.text;
        }
        pages << texts;
    }
    return pages;
}
