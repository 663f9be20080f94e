#include "editor/typinglimit.h"

#include "core/codepoints.h"
#include "core/onelinetext.h"

qsizetype typingRoom(QStringView kept, int limit) {
    return qMax<qsizetype>(0, limit - CodePoints::count(kept));
}

QString fittedInput(QStringView input, qsizetype room) {
    return CodePoints::cut(textOnOneLine(input), room);
}
