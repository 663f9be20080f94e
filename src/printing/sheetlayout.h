// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>

// The printed sheet: three index cards of 3 × 5 in, one below the other, centred
// across the sheet. The three slots end 9.75 in down, inside the printable height of
// both Letter (10.72 in) and A4 (11.41 in) paper, and a slot holds five lines of 20-point
// text with room to spare. Lengths are in inches.

inline constexpr int CardsPerSheet = 3;
inline constexpr double CardWidth = 5.0;
// Also the distance from the top of one slot to the top of the next: neighbouring cards
// share an edge.
inline constexpr double CardHeight = 3.0;
inline constexpr double FirstCardTop = 0.75;

// A face text is wrapped when it is wider than the card less this margin.
inline constexpr double WrapMargin = 0.2;
// Wrapping stops at the first line count whose widest line is narrower than this.
inline constexpr double WrapLimit = 4.8;
inline constexpr int MaxWrapLines = 5;

inline constexpr double PrintFontSize = 20.0; // points

// Pen widths in device pixels at CardPrinter::Resolution: a border of about 0.4 mm and
// corner dots of about 1.3 mm.
inline constexpr int BorderPen = 5;
inline constexpr int CornerPen = 15;

// Separates the lines of a wrapped text.
inline constexpr QChar LineBreak = QChar(u'\n');

// What is drawn around each card.
enum class OutlineStyle { NoOutlines, CompleteBorders, CornersOnly };
