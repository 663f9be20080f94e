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
