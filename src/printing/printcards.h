#pragma once

#include "core/cards/cardset.h"
#include "platform/cardprinter.h"
#include "printing/sheetlayout.h"

#include <QString>

// Prints cards first to last of the set as one document, three to a sheet from the top
// of each sheet, with the chosen face and outline style. cardFont is the face name of the card
// font; empty keeps the printer's default font. Fronts and backs printed in two passes of the same
// range land in the same slots of the same sheets. A step that fails is skipped; a card
// that fails leaves its slot empty.
void printCardRange(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                    int last, CardFace face, OutlineStyle style);

// Prints cards first to last as one two-sided document: for each sheet a page of
// fronts, then a page of their backs, so that a printer that prints both sides puts
// every card's back behind its front. Turned over the long side, a back keeps its
// front's slot (the slots are centred across the paper); turned over the short side,
// it goes to the place mirrored about the paper's middle, so the top card's back is
// at the bottom of its page. Failures are handled as in printCardRange.
void printBothFaces(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                    int last, OutlineStyle style, SheetFlip flip);

// Draws one card on the current sheet: its outline, then its face text centred on the
// card, wrapped when it is too wide. top is the card's top edge; the card is centred
// across the printable width. Stops at the first step that fails.
void printCard(CardPrinter& printer, const CardSet& cards, int card, CardFace face, double top,
               double height, double width, OutlineStyle style);
