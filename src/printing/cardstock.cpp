// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/cardstock.h"

#include "platform/cardprinter.h"
#include "printing/sheetlayout.h"

namespace {

constexpr double MillimetresPerInch = 25.4;

// The text size follows the card's width, as 20 points fill the 5 in card; the wrap
// limit is the card's width less the wrap margin, as 4.8 in is for that card.
const StockLayout ThreeLayout{CardsPerSheet, CardWidth, CardHeight, PrintFontSize, WrapLimit, {}};
const StockLayout Index5x3Layout{1, 5.0, 3.0, 20.0, 4.8, QSizeF(5.0, 3.0)};
const StockLayout Index6x4Layout{1, 6.0, 4.0, 24.0, 5.8, QSizeF(6.0, 4.0)};
// Two columns of five with no gaps between them, the common perforated sheets.
const StockLayout BusinessLetterLayout{10, 3.5, 2.0, 14.0, 3.3, QSizeF(8.5, 11.0)};
const StockLayout BusinessA4Layout{10,
                                   85 / MillimetresPerInch,
                                   55 / MillimetresPerInch,
                                   13.0,
                                   85 / MillimetresPerInch - WrapMargin,
                                   QSizeF(210 / MillimetresPerInch, 297 / MillimetresPerInch)};

constexpr int BusinessColumns = 2;

} // namespace

const StockLayout& stockLayout(CardStock stock) {
    switch (stock) {
    case CardStock::ThreeToASheet:
        break;
    case CardStock::IndexCard5x3:
        return Index5x3Layout;
    case CardStock::IndexCard6x4:
        return Index6x4Layout;
    case CardStock::BusinessLetter:
        return BusinessLetterLayout;
    case CardStock::BusinessA4:
        return BusinessA4Layout;
    }
    return ThreeLayout;
}

QList<CardPlace> frontPlaces(CardPrinter& printer, CardStock stock) {
    const StockLayout& layout = stockLayout(stock);
    const double printableWidth = printer.printableWidth();
    QList<CardPlace> places;
    if (stock == CardStock::ThreeToASheet) {
        // Slot after slot down from the first, each sharing its top edge with the one above.
        double top = FirstCardTop;
        for (int s = 0; s < CardsPerSheet; ++s) {
            places.append({printableWidth / 2, top, CardWidth, CardHeight});
            top += CardHeight;
        }
        return places;
    }
    // The other stocks are laid out on their paper, whose edges lie outside the
    // printable area: the printable band is centred across the paper.
    const QSizeF paper = printer.paperSize();
    const double paperLeft = -(paper.width() - printableWidth) / 2;
    const double paperTop = printer.paperMiddle() - paper.height() / 2;
    const int columns = layout.cardsPerSheet == 1 ? 1 : BusinessColumns;
    const int rows = layout.cardsPerSheet / columns;
    // Centred on the sheet: a card that is the page fills it, and the business cards'
    // block leaves equal margins (0.75 in and 0.5 in on Letter, 20 mm and 11 mm on A4).
    const double left = paperLeft + (paper.width() - columns * layout.cardWidth) / 2;
    const double top = paperTop + (paper.height() - rows * layout.cardHeight) / 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            places.append({left + (column + 0.5) * layout.cardWidth, top + row * layout.cardHeight,
                           layout.cardWidth, layout.cardHeight});
        }
    }
    return places;
}

QString stockName(CardStock stock) {
    switch (stock) {
    case CardStock::ThreeToASheet:
        break;
    case CardStock::IndexCard5x3:
        return QStringLiteral("index-5x3");
    case CardStock::IndexCard6x4:
        return QStringLiteral("index-6x4");
    case CardStock::BusinessLetter:
        return QStringLiteral("business");
    case CardStock::BusinessA4:
        return QStringLiteral("business-a4");
    }
    return QStringLiteral("three");
}

std::optional<CardStock> stockNamed(const QString& name) {
    for (CardStock stock : AllCardStocks) {
        if (stockName(stock) == name)
            return stock;
    }
    return std::nullopt;
}
