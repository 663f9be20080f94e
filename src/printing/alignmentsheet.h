// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printcards.h"

#include <QList>

// The sheet that measures how far a printer's backs miss their fronts. Through the
// middle of every card place its front carries two scales, across and down, with a mark
// every millimetre; its back, printed through the same back side and offset as the backs
// of cards, carries vernier scales whose marks are 0.9 mm apart. Held against the light,
// the back's long zero mark lies that many whole millimetres from the front's, and the
// n-th back mark beyond it that lines up with a front mark adds n tenths. The ends of
// the front's scales say in which direction the number counts as positive: the
// direction the offset must then move, so that the reading is added to the offset the
// sheet was printed with. Lengths are in millimetres.
namespace AlignmentSheet {

inline constexpr int MainMarks = 20;    // marks on either side of the zero, 1 mm apart
inline constexpr int VernierMarks = 10; // marks on either side of the zero
inline constexpr double VernierStep = 0.9;
inline constexpr double ShortMark = 2.0;  // the length of a mark
inline constexpr double MiddleMark = 3.0; // every fifth
inline constexpr double LongMark = 4.5;   // the zero and every tenth
inline constexpr double LabelGap = 3.0;   // from the scale's last mark to the middle of its label
inline constexpr int MarkPen = 2;         // device pixels
inline constexpr double LabelFontSize = 8.0; // points

// Where a scale's marks lie from the middle of a card place, along the scale: -20 to 20
// on the front, -9 to 9 in steps of 0.9 on the back.
QList<double> frontMarks();
QList<double> backMarks();
// The length of the mark at that position of that scale.
double markLength(int index, int zeroIndex);

// The front side's signs at each end of the scales: how a reading toward that end
// counts. The offset moves right and down as seen on the back, so which end is "+"
// depends on the edge the sheet turns over.
struct EndSigns {
    bool rightIsPlus = true;  // across: the right end (seen on the front) is "+"
    bool bottomIsPlus = true; // down: the bottom end is "+"
};
EndSigns endSigns(SheetFlip flip);

} // namespace AlignmentSheet

// Prints the alignment sheet on the stock of choices, one page for each face asked for:
// Front, Back (the back pass of a sheet whose front was printed before, turned over its
// long edge) or Both (two pages, the back turned as flip says). The card places carry
// their outlines in the style given. Returns whether the document was ended well.
bool printAlignmentSheet(CardPrinter& printer, const QString& cardFont, PrintedFaces faces,
                         OutlineStyle style, SheetFlip flip, const SheetChoices& choices);
