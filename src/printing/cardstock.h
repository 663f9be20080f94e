// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

class CardPrinter;

// What the cards are printed on: the sheet of three cards cut from the printer's paper,
// index cards that the printer feeds one at a time, or the perforated sheets of business
// cards sold for Letter and A4 printers.
enum class CardStock { ThreeToASheet, IndexCard5x3, IndexCard6x4, BusinessLetter, BusinessA4 };

inline constexpr CardStock AllCardStocks[] = {CardStock::ThreeToASheet, CardStock::IndexCard5x3,
                                              CardStock::IndexCard6x4, CardStock::BusinessLetter,
                                              CardStock::BusinessA4};

// How the cards of a stock lie on their sheet. Lengths are in inches.
struct StockLayout {
    int cardsPerSheet = 0;
    double cardWidth = 0;
    double cardHeight = 0;
    double fontSize = 0; // points, for the card texts
    // Wrapping stops at the first line count whose widest line is narrower than this:
    // the card's width less the wrap margin.
    double wrapLimit = 0;
    // The stock's own paper, which the job is printed on; none: the printer's paper.
    std::optional<QSizeF> paper;
};

const StockLayout& stockLayout(CardStock stock);

// One card's place on a page, in the printer's coordinates (inches from the printable
// area's top-left corner): centred on centreX, from top down by height.
struct CardPlace {
    double centreX = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The places of a sheet's cards as its front is printed, in the order the cards fill
// them: from the top, each row from the left. The printer must be on the stock's paper.
QList<CardPlace> frontPlaces(CardPrinter& printer, CardStock stock);

// The name the command line and the settings know a stock by ("three", "index-5x3",
// "index-6x4", "business", "business-a4"), and back; none for a name of no stock.
QString stockName(CardStock stock);
std::optional<CardStock> stockNamed(const QString& name);
