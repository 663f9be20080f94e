// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The lines that may open a word list exported by a flashcard program: settings written
// "#name:value" ("#separator:tab", "#html:true", "#columns:Front<tab>Back",
// "#guid column:1", "#notetype column:2", "#deck column:3", "#tags column:5"), other
// lines beginning with '#' (comments), and an old-style first line "tags:...". They end
// at the first line that is none of these; later lines beginning with '#' are cards.
struct TextFileHeader {
    std::optional<QChar> separator; // named by "#separator:"
    bool html = false;              // "#html:true": fields are written in HTML
    QString columns;                // the titles of the columns, not split yet
    QList<int> otherColumns;        // 1-based columns that hold no card text, sorted
    qsizetype bodyStart = 0;        // where the first record begins

    // The 1-based columns of the front and back texts: the first two that are not
    // otherColumns.
    int frontColumn() const;
    int backColumn() const;
};

TextFileHeader readTextFileHeader(QStringView text);
