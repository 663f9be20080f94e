#include "pdfcontent.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

namespace {

// A FlateDecode stream is zlib data (its first byte 0x78); qUncompress wants the unpacked
// size in front and grows its buffer when that is too small.
QByteArray inflate(const QByteArray& packed) {
    if (packed.isEmpty() || static_cast<uchar>(packed.at(0)) != 0x78)
        return packed; // not zlib data: stored as it is
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(1u << 20, sized.data());
    return qUncompress(sized + packed);
}

} // namespace

PdfContent::PdfContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_exists = true;
    m_file = file.readAll();
    static const QRegularExpression stream(QStringLiteral("stream\\r?\\n"));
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
        if (unpacked.contains(" cm"))
            m_commands += unpacked + '\n';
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
    // Qt writes one transformation from its device pixels to points, flipping y, then
    // draws in device pixels: "a 0 0 d e f cm", "w" for the line width, "J" for the cap,
    // "x y w h re" for a rectangle and "x y m x y' l" for a point.
    static const QRegularExpression token(
        QStringLiteral("([-\\d.]+) 0 0 ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) cm|([-\\d.]+) w|(\\d) J|"
                       "([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) re|"
                       "([-\\d.]+) ([-\\d.]+) m\\s+([-\\d.]+) ([-\\d.]+) l"));
    double a = 1, d = 1, e = 0, f = 0, width = 0;
    int cap = 0;
    double paperHeight = 0;
    static const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
    const auto box = mediaBox.match(QString::fromLatin1(m_file));
    if (box.hasMatch())
        paperHeight = box.captured(2).toDouble();

    auto toPaper = [&](double x, double y) {
        return QPointF(a * x + e, paperHeight - (d * y + f));
    };
    QList<Stroke> result;
    auto it = token.globalMatch(QString::fromLatin1(m_commands));
    while (it.hasNext()) {
        const auto m = it.next();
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
            result.append(
                {QRectF(toPaper(x, y), toPaper(x + w, y + h)).normalized(), false, width * a, cap});
        } else {
            const QPointF from = toPaper(m.captured(11).toDouble(), m.captured(12).toDouble());
            const QPointF to = toPaper(m.captured(13).toDouble(), m.captured(14).toDouble());
            const bool dot = (to - from).manhattanLength() < 0.01;
            result.append({QRectF(from, to).normalized(), dot, width * a, cap});
        }
    }
    return result;
}

QByteArray PdfContent::streamOf(int number) const {
    const QRegularExpression object(
        QStringLiteral("(?:^|\\s)%1 0 obj\\s*<<(?:.(?!endobj))*?>>\\s*stream\\r?\\n").arg(number),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(m_file);
    const auto match = object.match(text);
    if (!match.hasMatch())
        return {};
    const qsizetype begin = match.capturedEnd();
    const qsizetype end = m_file.indexOf("endstream", begin);
    return end < 0 ? QByteArray() : inflate(m_file.mid(begin, end - begin));
}

QHash<uint, QString> PdfContent::glyphCharacters() const {
    // Qt names each font's map in "/ToUnicode N 0 R" and fills it with bfrange entries,
    // "<first> <last> [<char> <char> ...]" or "<first> <last> <char>", and bfchar entries.
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression single(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression code(QStringLiteral("<([0-9A-Fa-f]+)>"));
    auto characters = [](const QString& hex) {
        QString text;
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
            text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
        return text;
    };
    QHash<uint, QString> glyphs;
    for (auto maps = toUnicode.globalMatch(QString::fromLatin1(m_file)); maps.hasNext();) {
        const QString cmap = QString::fromLatin1(streamOf(maps.next().captured(1).toInt()));
        const qsizetype rangesAt = cmap.indexOf(QStringLiteral("beginbfrange"));
        const qsizetype rangesEnd = cmap.indexOf(QStringLiteral("endbfrange"));
        if (rangesAt >= 0 && rangesEnd > rangesAt) {
            const QString ranges = cmap.mid(rangesAt, rangesEnd - rangesAt);
            for (auto it = range.globalMatch(ranges); it.hasNext();) {
                const auto m = it.next();
                const uint first = m.captured(1).toUInt(nullptr, 16);
                const uint last = m.captured(2).toUInt(nullptr, 16);
                QStringList targets;
                for (auto c = code.globalMatch(m.captured(3)); c.hasNext();)
                    targets << characters(c.next().captured(1));
                for (uint glyph = first; glyph <= last; ++glyph) {
                    const qsizetype i = glyph - first;
                    if (targets.size() > 1)
                        glyphs.insert(glyph, targets.value(i));
                    else if (!targets.isEmpty())
                        glyphs.insert(
                            glyph, QString(QChar(char16_t(targets.first().at(0).unicode() + i))));
                }
            }
        }
        const qsizetype charsAt = cmap.indexOf(QStringLiteral("beginbfchar"));
        const qsizetype charsEnd = cmap.indexOf(QStringLiteral("endbfchar"));
        if (charsAt >= 0 && charsEnd > charsAt) {
            const QString chars = cmap.mid(charsAt, charsEnd - charsAt);
            for (auto it = single.globalMatch(chars); it.hasNext();) {
                const auto m = it.next();
                glyphs.insert(m.captured(1).toUInt(nullptr, 16), characters(m.captured(2)));
            }
        }
    }
    return glyphs;
}

QList<QStringList> PdfContent::pageTexts() const {
    const QString file = QString::fromLatin1(m_file);
    // The pages in their order: the Kids of the page tree, each page naming its contents.
    static const QRegularExpression kids(
        QStringLiteral("/Type\\s*/Pages.*?/Kids\\s*\\[([^\\]]*)\\]"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression reference(QStringLiteral("(\\d+) 0 R"));
    const QHash<uint, QString> glyphs = glyphCharacters();
    QList<QStringList> pages;
    const auto tree = kids.match(file);
    if (!tree.hasMatch())
        return pages;
    for (auto kid = reference.globalMatch(tree.captured(1)); kid.hasNext();) {
        const QRegularExpression page(
            QStringLiteral("(?:^|\\s)%1 0 obj\\s*<<(.*?)>>\\s*endobj").arg(kid.next().captured(1)),
            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
        const auto contentsOf = contents.match(page.match(file).captured(1));
        const QString commands = QString::fromLatin1(streamOf(contentsOf.captured(1).toInt()));
        // Each text is one BT .. ET block of glyph numbers shown with Tj.
        static const QRegularExpression block(QStringLiteral("BT(.*?)ET"),
                                              QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
        QStringList texts;
        for (auto b = block.globalMatch(commands); b.hasNext();) {
            QString text;
            for (auto g = shown.globalMatch(b.next().captured(1)); g.hasNext();) {
                const QString hex = g.next().captured(1);
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                    text += glyphs.value(hex.mid(i, 4).toUInt(nullptr, 16), QStringLiteral("?"));
            }
            // The font draws the tab and the space with one glyph, and Qt maps it back to
            // the tab; a card text holds no tab.
            texts << text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        }
        pages << texts;
    }
    return pages;
}
