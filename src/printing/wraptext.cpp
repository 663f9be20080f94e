// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/wraptext.h"

#include "core/cards/codepoints.h"
#include "platform/cardprinter.h"
#include "printing/sheetlayout.h"

#include <QList>

#include <algorithm>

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

namespace {

// What one wrap has measured. A line is never narrower than the part it starts with,
// so a line that begins with a part measured too wide is too wide as well, and is not
// measured. Texts holding a break are measured as they are: their widest line need
// not start them.
class MeasuredLines {
public:
    explicit MeasuredLines(CardPrinter& printer)
        : m_printer(printer) {}

    bool widerThan(const QString& line, double limit) {
        const Known known = knownOf(line);
        if (known.atLeast > limit || known.exact)
            return known.atLeast > limit;
        return measure(line) > limit;
    }

    bool narrowerThan(const QString& line, double limit) {
        const Known known = knownOf(line);
        if (known.atLeast >= limit || known.exact)
            return known.atLeast < limit;
        return measure(line) < limit;
    }

    double measure(const QString& line) {
        const double width = m_printer.textWidth(line);
        if (!line.contains(LineBreak))
            m_measured.append({line, width});
        return width;
    }

private:
    struct Measured {
        QString line;
        double width = 0;
    };
    // The most that the lines measured tell of a line's width: at least the width of
    // the widest part it starts with, exactly that when it is that part.
    struct Known {
        double atLeast = 0;
        bool exact = false;
    };

    Known knownOf(const QString& line) const {
        Known known;
        if (line.contains(LineBreak))
            return known;
        for (const Measured& measured : m_measured) {
            if (!line.startsWith(measured.line))
                continue;
            if (measured.line.size() == line.size())
                return {measured.width, true};
            known.atLeast = std::max(known.atLeast, measured.width);
        }
        return known;
    }

    CardPrinter& m_printer;
    QList<Measured> m_measured;
};

bool everyLineNarrowerThan(MeasuredLines& widths, const QString& text, double limit) {
    for (const QString& line : text.split(LineBreak)) {
        if (!widths.narrowerThan(line, limit))
            return false;
    }
    return true;
}

void wrapMeasured(MeasuredLines& widths, QString& text, double wrapLimit) {
    int n = 1;
    QString s;
    do {
        ++n;
        s = breakIntoLines(text, n);
    } while (n != MaxWrapLines && !everyLineNarrowerThan(widths, s, wrapLimit));
    text = s;
}

} // namespace

void wrapText(CardPrinter& printer, QString& text) {
    MeasuredLines widths(printer);
    wrapMeasured(widths, text, WrapLimit);
}

bool wrapTextWiderThan(CardPrinter& printer, QString& text, double width, double wrapLimit) {
    MeasuredLines widths(printer);
    if (!text.contains(LineBreak)) {
        // The first lines of the attempts first, shortest first, as far as one is too
        // wide: then so is the whole text and every longer first line, and none of
        // them is measured.
        for (int n = MaxWrapLines - 1; n >= 2; --n) {
            const qsizetype end = breakIntoLines(text, n).indexOf(LineBreak);
            if (end > 0 && widths.widerThan(text.left(end), width))
                break;
        }
    }
    if (!widths.widerThan(text, width))
        return false;
    wrapMeasured(widths, text, wrapLimit);
    return true;
}
