// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printcards.h"

#include "core/cards/cardset.h"
#include "platform/cardprinter.h"
#include "printing/backside.h"
#include "printing/sheetlayout.h"
#include "printing/wraptext.h"

namespace {

// An empty line prints nothing but keeps its place in the block.
bool printLine(CardPrinter& printer, const QString& line, double centreX, double y) {
    if (line.isEmpty())
        return true;
    return printer.setPrintPosition(centreX - printer.textWidth(line) / 2, y) &&
           printer.printText(line);
}

} // namespace

bool drawOutline(CardPrinter& printer, const CardPlace& place, OutlineStyle style) {
    const double left = place.centreX - place.width / 2;
    const double right = place.centreX + place.width / 2;
    const double top = place.top;
    const double bottom = place.top + place.height;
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

namespace {

void printFace(CardPrinter& printer, const CardSet& cards, int card, CardFace face,
               const CardPlace& place, OutlineStyle style, double wrapLimit) {
    if (!drawOutline(printer, place, style))
        return;

    QString text = cards[card].trimmedText(face);
    wrapTextWiderThan(printer, text, place.width - WrapMargin, wrapLimit);

    // Each line is centred on its own, those of the text's own line breaks too.
    const int lines = static_cast<int>(text.count(LineBreak)) + 1;
    const double blockTop = place.top + place.height / 2 - printer.textHeight(text) / 2;
    for (int i = 1; i <= lines; ++i) {
        qsizetype p = text.indexOf(LineBreak);
        if (p < 0)
            p = text.size();
        const QString line = text.left(p);
        if (!printLine(printer, line, place.centreX, blockTop + (i - 1) * printer.textHeight(line)))
            return;
        text = text.mid(p + 1);
    }
}

} // namespace

void printCardAt(CardPrinter& printer, const CardSet& cards, int card, CardFace face,
                 const CardPlace& place, OutlineStyle style, double wrapLimit) {
    if (card < 1 || card > MaxCards)
        return;
    printFace(printer, cards, card, face, place, style, wrapLimit);
}

void startJob(CardPrinter& printer, const QString& cardFont, const SheetChoices& choices) {
    if (!choices.documentName.isEmpty())
        printer.setDocumentName(choices.documentName);
    const StockLayout& layout = stockLayout(choices.stock);
    if (layout.paper)
        printer.setPaperSize(*layout.paper);
    // Each step is skipped when it fails, and the job goes on.
    if (!cardFont.isEmpty())
        printer.setFontName(cardFont);
    printer.setFontSize(layout.fontSize);
}

namespace {

// The places of a page: as on the front, or where the back of the sheet puts them.
QList<CardPlace> pagePlaces(CardPrinter& printer, const SheetChoices& choices,
                            const BackSide* back) {
    QList<CardPlace> places = frontPlaces(printer, choices.stock);
    if (back) {
        for (CardPlace& place : places)
            place = back->place(place);
    }
    return places;
}

// One page of cards from `first` on, then the page break that ends it. A card that
// fails still takes its place: the next card goes to the next.
void printPage(CardPrinter& printer, const CardSet& cards, int first, int last, CardFace face,
               OutlineStyle style, const SheetChoices& choices, const BackSide* back) {
    const QList<CardPlace> places = pagePlaces(printer, choices, back);
    const double wrapLimit = stockLayout(choices.stock).wrapLimit;
    for (qsizetype s = 0; s < places.size() && first + s <= last; ++s)
        printCardAt(printer, cards, first + static_cast<int>(s), face, places.at(s), style,
                    wrapLimit);
    printer.newPage(); // ejects the sheet, or turns to its back
}

} // namespace

bool printCardRange(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                    int last, CardFace face, OutlineStyle style, const SheetChoices& choices) {
    startJob(printer, cardFont, choices);
    const int perSheet = stockLayout(choices.stock).cardsPerSheet;
    // The sheets come back turned over their long edge for the back pass.
    const BackSide back(printer, SheetFlip::LongSide, choices.backOffset);
    for (int c = first; c <= last; c += perSheet)
        printPage(printer, cards, c, last, face, style, choices,
                  face == CardFace::Back ? &back : nullptr);
    return printer.endDocument();
}

bool printBothFaces(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                    int last, OutlineStyle style, SheetFlip flip, const SheetChoices& choices) {
    startJob(printer, cardFont, choices);
    const int perSheet = stockLayout(choices.stock).cardsPerSheet;
    const BackSide back(printer, flip, choices.backOffset);
    for (int c = first; c <= last; c += perSheet) {
        printPage(printer, cards, c, last, CardFace::Front, style, choices, nullptr);
        printPage(printer, cards, c, last, CardFace::Back, style, choices, &back);
    }
    return printer.endDocument();
}

bool printFaces(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                int last, PrintedFaces faces, OutlineStyle style, SheetFlip flip,
                const SheetChoices& choices) {
    if (faces == PrintedFaces::Both)
        return printBothFaces(printer, cards, cardFont, first, last, style, flip, choices);
    return printCardRange(printer, cards, cardFont, first, last,
                          faces == PrintedFaces::Front ? CardFace::Front : CardFace::Back, style,
                          choices);
}
