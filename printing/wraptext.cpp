#include "printing/wraptext.h"

#include "platform/cardprinter.h"
#include "printing/sheetlayout.h"

#include <QList>

#include <algorithm>

namespace {

// One attempt: text broken for n lines.
QString BreakIntoLines(const QString& text, int n) {
    QString s = text;
    const qsizetype step = text.size() / n;
    QList<qsizetype> cuts; // where no space was found: break in before this index
    for (int k = 1; k < n; ++k) {
        const qsizetype target =
            step * k; // character L × k, as an index counted from 0, is target − 1
        const qsizetype space = s.indexOf(QLatin1Char(' '), std::max<qsizetype>(target - 1, 0));
        if (space >= 0)
            s[space] = LineBreak;
        else
            cuts.append(target);
    }
    // From the back, so that the places still to cut keep their index.
    std::sort(cuts.begin(), cuts.end());
    for (auto it = cuts.crbegin(); it != cuts.crend(); ++it) {
        qsizetype at = *it;
        if (at < s.size() && s.at(at).isLowSurrogate())
            ++at; // never between the halves of one character
        if (at <= 0 || at >= s.size())
            continue;
        if (s.at(at - 1) == LineBreak || s.at(at) == LineBreak)
            continue; // a break is already there; a second would make an empty line
        s.insert(at, LineBreak);
    }
    return s;
}

} // namespace

void WrapText(CardPrinter& printer, QString& text, int& lines) {
    int n = 1;
    QString s;
    do {
        ++n;
        s = BreakIntoLines(text, n);
    } while (!(printer.textWidth(s) < WrapLimit || n == MaxWrapLines));
    text = s;
    lines = static_cast<int>(s.count(LineBreak)) + 1;
}
