// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/sheetlayout.h"

#include <QString>

class CardPrinter;

// Breaks a face text that is too wide for a card into 2 to 5 lines separated by
// LineBreak, measured in the printer's current font (set it first). Each attempt with
// n lines starts from the text as given: L is its length in characters (code points)
// divided by n, and for k = 1 to n − 1 the first space at or after character L × k
// (counted from 1) becomes a break.
// The first attempt whose widest line is narrower than WrapLimit is taken, the fifth
// in any case.
//
// Where a text has no space at or after L × k, the line is cut between characters
// instead: a break is put in after character L × k (after the whole letter with its
// accents, where it has any), so a long word or a text written without spaces still
// fits the card and no character is lost. No cut is made next to a break already there,
// so no line is empty for want of a space; only a text too short to cut stays one line.
void wrapText(CardPrinter& printer, QString& text);

// One attempt of wrapText: text broken for n lines. Lengths and positions count
// characters (code points), so a character beyond the basic plane moves no break.
QString breakIntoLines(const QString& text, int n);

// Wraps text as wrapText does where it is wider than width, leaving it as it is
// otherwise; returns whether it wrapped. Measures no more than it must: a line is never
// narrower than the part it starts with. A card of another width than the sheet's
// three gives its own wrap limit.
bool wrapTextWiderThan(CardPrinter& printer, QString& text, double width,
                       double wrapLimit = WrapLimit);
