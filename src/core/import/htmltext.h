// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// What a text written in HTML (a field of a word list exported with its formatting)
// shows, on one line: tags are dropped, a line break and the edges of a block
// (paragraph, division, list item, table cell and the like) become blanks, character
// references are decoded (a no-break space becomes a blank), and every run of white
// space becomes one blank, none at either end, as a browser shows it. Styles, scripts
// and comments are left out whole. A '<' that begins no tag and an '&' that begins no
// known reference are kept as they are.
QString plainTextFromHtml(QStringView html);
// The same, adding the number of pictures (<img> tags) it dropped to images.
QString plainTextFromHtml(QStringView html, int& images);
