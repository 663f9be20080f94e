// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Cards "front i" / "back i" under the titles Spanish and English, as another program's
// tab-separated word list (kind "txt", with Anki's header lines) or vocabulary file
// (kind "kvtml", version 2) holds them.
inline QByteArray otherProgramsFile(const QString& kind, int cards) {
    QByteArray bytes;
    if (kind == u"txt") {
        bytes = "#separator:tab\n#columns:Spanish\tEnglish\n";
        for (int card = 1; card <= cards; ++card) {
            const QByteArray n = QByteArray::number(card);
            bytes += "front " + n + "\tback " + n + "\n";
        }
        return bytes;
    }
    bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
            "<identifiers><identifier id=\"0\"><name>Spanish</name></identifier>"
            "<identifier id=\"1\"><name>English</name></identifier></identifiers>\n<entries>\n";
    for (int card = 1; card <= cards; ++card) {
        const QByteArray n = QByteArray::number(card);
        bytes += "<entry id=\"" + n + "\"><translation id=\"0\"><text>front " + n +
                 "</text></translation><translation id=\"1\"><text>back " + n +
                 "</text></translation></entry>\n";
    }
    return bytes + "</entries>\n</kvtml>\n";
}
