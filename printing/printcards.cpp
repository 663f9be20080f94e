#include "printing/printcards.h"

#include "core/cardset.h"
#include "platform/cardprinter.h"
#include "printing/sheetlayout.h"
#include "printing/wraptext.h"

namespace {

bool drawOutline(CardPrinter& printer, double left, double top, double right, double bottom,
                 OutlineStyle style) {
    switch (style) {
    case OutlineStyle::CompleteBorders:
        return printer.setPenWidth(BorderPen) && printer.drawRectangle(left, top, right, bottom);
    case OutlineStyle::CornersOnly:
        return printer.setPenWidth(CornerPen) && printer.drawDot(left, top) &&
               printer.drawDot(right, top) && printer.drawDot(left, bottom) &&
               printer.drawDot(right, bottom);
    case OutlineStyle::NoOutlines:
        break;
    }
    return true;
}

// An empty line prints nothing but keeps its place in the block.
bool printLine(CardPrinter& printer, const QString& line, double centreX, double y) {
    if (line.isEmpty())
        return true;
    return printer.setPrintPosition(centreX - printer.textWidth(line) / 2, y) &&
           printer.printText(line);
}

} // namespace

void printCard(CardPrinter& printer, const CardSet& cards, int card, CardFace face, double top,
               double height, double width, OutlineStyle style) {
    if (card < 1 || card > MaxCards)
        return;
    if (!printer.useInches())
        return;
    int lines = 1;
    const double cx = printer.printableWidth() / 2;

    if (!drawOutline(printer, cx - width / 2, top, cx + width / 2, top + height, style))
        return;

    QString text = cards[card].trimmedText(face);
    if (printer.textWidth(text) > width - WrapMargin)
        wrapText(printer, text, lines);

    // Each line is centred on its own, those of the text's own line breaks too.
    lines = static_cast<int>(text.count(LineBreak)) + 1;
    const double blockTop = top + height / 2 - printer.textHeight(text) / 2;
    for (int i = 1; i <= lines; ++i) {
        qsizetype p = text.indexOf(LineBreak);
        if (p < 0)
            p = text.size();
        const QString line = text.left(p);
        if (!printLine(printer, line, cx, blockTop + (i - 1) * printer.textHeight(line)))
            return;
        text = text.mid(p + 1);
    }
}

void printCardRange(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                    int last, CardFace face, OutlineStyle style) {
    // Each of these steps is skipped when it fails; the job goes on.
    if (!cardFont.isEmpty())
        printer.setFontName(cardFont);
    printer.setFontSize(PrintFontSize);
    printer.useInches();

    for (int c = first; c <= last; c += CardsPerSheet) {
        double top = FirstCardTop;
        for (int s = 0; s < CardsPerSheet && c + s <= last; ++s) {
            // A card that fails still takes its slot: the next card goes one lower.
            printCard(printer, cards, c + s, face, top, CardHeight, CardWidth, style);
            top += CardHeight;
        }
        printer.newPage(); // ejects the sheet
    }
    printer.endDocument();
}
