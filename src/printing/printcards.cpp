#include "printing/printcards.h"

#include "core/cards/cardset.h"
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
    const double cx = printer.printableWidth() / 2;

    if (!drawOutline(printer, cx - width / 2, top, cx + width / 2, top + height, style))
        return;

    QString text = cards[card].trimmedText(face);
    wrapTextWiderThan(printer, text, width - WrapMargin);

    // Each line is centred on its own, those of the text's own line breaks too.
    const int lines = static_cast<int>(text.count(LineBreak)) + 1;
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

namespace {

// The job's font; each step is skipped when it fails, and the job goes on.
void startJob(CardPrinter& printer, const QString& cardFont) {
    if (!cardFont.isEmpty())
        printer.setFontName(cardFont);
    printer.setFontSize(PrintFontSize);
}

// One page of up to three cards from `first` on, then the page break that ends it.
// A card that fails still takes its slot: the next card goes one lower. With
// `mirrored` each card goes where the sheet turned over its short edge brings it.
void printPage(CardPrinter& printer, const CardSet& cards, int first, int last, CardFace face,
               OutlineStyle style, bool mirrored) {
    const double middle = mirrored ? printer.paperMiddle() : 0;
    double top = FirstCardTop;
    for (int s = 0; s < CardsPerSheet && first + s <= last; ++s) {
        const double at = mirrored ? 2 * middle - (top + CardHeight) : top;
        printCard(printer, cards, first + s, face, at, CardHeight, CardWidth, style);
        top += CardHeight;
    }
    printer.newPage(); // ejects the sheet, or turns to its back
}

} // namespace

void printCardRange(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                    int last, CardFace face, OutlineStyle style) {
    startJob(printer, cardFont);
    for (int c = first; c <= last; c += CardsPerSheet)
        printPage(printer, cards, c, last, face, style, false);
    printer.endDocument();
}

void printBothFaces(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                    int last, OutlineStyle style, SheetFlip flip) {
    startJob(printer, cardFont);
    for (int c = first; c <= last; c += CardsPerSheet) {
        printPage(printer, cards, c, last, CardFace::Front, style, false);
        printPage(printer, cards, c, last, CardFace::Back, style, flip == SheetFlip::ShortSide);
    }
    printer.endDocument();
}
