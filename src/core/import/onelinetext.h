// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// A card text stays on one line: what another program's file holds as a line break or
// a tab is shown and printed as one blank.

// A line break (LF, CR, a vertical tab, a form feed, a next-line, line or paragraph
// separator) or a tab.
bool breaksTheLine(QChar c);

// The text with each line break (CR LF counting as one) and tab as one blank.
QString textOnOneLine(QStringView text);
