// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "platform/cardprinter.h"
#include "printing/backoffset.h"
#include "printing/cardstock.h"
#include "printing/sheetlayout.h"

#include <QString>

// The faces a job prints: one of them on every page, or both, a page of fronts and a
// page of their backs for each sheet.
enum class PrintedFaces { Front, Back, Both };

// What a job is printed on beyond the face and the outlines. Left as they are, they give
// the sheet of three cards on the printer's paper, backs exactly behind their fronts.
struct SheetChoices {
    CardStock stock = CardStock::ThreeToASheet;
    // Moves every back face: in the back pass, and on the back pages of both faces.
    BackOffset backOffset;
    QString documentName; // the name the print queue shows; empty: the printer's own
};

// Prints cards first to last of the set as one document, three to a sheet from the top
// of each sheet, with the chosen face and outline style. cardFont is the face name of the card
// font; empty keeps the printer's default font. Fronts and backs printed in two passes of the same
// range land in the same slots of the same sheets. A step that fails is skipped; a card
// that fails leaves its slot empty.
//
// On another stock the cards fill its places in the same way, and a back pass puts each
// back where the sheet turned over its long edge brings its front. Returns whether the
// document was ended well: false when the printer could not start it.
bool printCardRange(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                    int last, CardFace face, OutlineStyle style, const SheetChoices& choices = {});

// Prints cards first to last as one two-sided document: for each sheet a page of
// fronts, then a page of their backs, so that a printer that prints both sides puts
// every card's back behind its front. Turned over the long side, a back keeps its
// front's slot (the slots are centred across the paper); turned over the short side,
// it goes to the place mirrored about the paper's middle, so the top card's back is
// at the bottom of its page. Failures are handled as in printCardRange.
bool printBothFaces(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                    int last, OutlineStyle style, SheetFlip flip, const SheetChoices& choices = {});

// printCardRange for one face, printBothFaces for both.
bool printFaces(CardPrinter& printer, const CardSet& cards, const QString& cardFont, int first,
                int last, PrintedFaces faces, OutlineStyle style, SheetFlip flip,
                const SheetChoices& choices);

// Draws one card in a place of any stock on the current sheet: its outline, then its face
// text centred on the place; a text wider than the card less the wrap margin is wrapped
// until its lines are narrower than wrapLimit. Stops at the first step that fails.
void printCardAt(CardPrinter& printer, const CardSet& cards, int card, CardFace face,
                 const CardPlace& place, OutlineStyle style, double wrapLimit);

// What every job does first: its name and paper, before anything is drawn, then the
// stock's font (the card font, where one was chosen) in inches.
void startJob(CardPrinter& printer, const QString& cardFont, const SheetChoices& choices);

// The outline of a place in the style given; false when a step failed.
bool drawOutline(CardPrinter& printer, const CardPlace& place, OutlineStyle style);
