#include "editor/typinglimit.h"

#include "core/codepoints.h"

namespace {

bool breaksTheLine(QChar c) {
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QString singleLineText(QStringView text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (!breaksTheLine(c)) {
            line.append(c);
            continue;
        }
        line.append(QLatin1Char(' '));
        if (c == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n')
            ++at; // CR LF is one line break
    }
    return line;
}

qsizetype typingRoom(QStringView kept, int limit) {
    return qMax<qsizetype>(0, limit - CodePoints::count(kept));
}

QString fittedInput(QStringView input, qsizetype room) {
    return CodePoints::cut(singleLineText(input), room);
}
