#include "printing/wraptext.h"

#include "core/codepoints.h"
#include "platform/cardprinter.h"
#include "printing/sheetlayout.h"

#include <QList>

#include <algorithm>

namespace {

// One attempt: text broken for n lines. Lengths and positions count characters
// (code points), so a character beyond the basic plane moves no break.
QString breakIntoLines(const QString& text, int n) {
    QString s = text;
    const qsizetype step = CodePoints::count(text) / n;
    QList<qsizetype> cuts; // where no space was found: break in after this many characters
    for (int k = 1; k < n; ++k) {
        const qsizetype target = step * k; // character L × k, counted from 1
        const qsizetype from = CodePoints::offsetOf(s, std::max<qsizetype>(target - 1, 0));
        const qsizetype space = s.indexOf(QLatin1Char(' '), from);
        if (space >= 0)
            s[space] = LineBreak;
        else
            cuts.append(target);
    }
    // From the back, so that the places still to cut keep their offset. Replacing a
    // space by a break changes no character count, so the targets still hold.
    std::sort(cuts.begin(), cuts.end());
    for (auto it = cuts.crbegin(); it != cuts.crend(); ++it) {
        // Never inside a character: a letter keeps its accents, an emoji its parts.
        const qsizetype at = CodePoints::characterEnd(s, CodePoints::offsetOf(s, *it));
        if (at <= 0 || at >= s.size())
            continue;
        if (s.at(at - 1) == LineBreak || s.at(at) == LineBreak)
            continue; // a break is already there; a second would make an empty line
        s.insert(at, LineBreak);
    }
    return s;
}

// Whether the widest line of text is narrower than limit, measuring only until a line
// is found that is not: the attempt is then turned down without the rest.
bool everyLineNarrowerThan(CardPrinter& printer, const QString& text, double limit) {
    for (const QString& line : text.split(LineBreak)) {
        if (!(printer.textWidth(line) < limit))
            return false;
    }
    return true;
}

} // namespace

void wrapText(CardPrinter& printer, QString& text, int& lines) {
    int n = 1;
    QString s;
    do {
        ++n;
        s = breakIntoLines(text, n);
    } while (n != MaxWrapLines && !everyLineNarrowerThan(printer, s, WrapLimit));
    text = s;
    lines = static_cast<int>(s.count(LineBreak)) + 1;
}
