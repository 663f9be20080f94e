// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/textfileheader.h"

#include <algorithm>

namespace {

struct NamedSeparator {
    const char16_t* name;
    char16_t separator;
};

constexpr NamedSeparator SeparatorNames[] = {
    {u"comma", u','}, {u"semicolon", u';'}, {u"tab", u'\t'},
    {u"space", u' '}, {u"pipe", u'|'},      {u"colon", u':'},
};

// A separator given by its name or as the character itself. A quote or a line end
// cannot part fields, so they are not taken.
std::optional<QChar> separatorFrom(QStringView value) {
    const QString name = value.trimmed().toString().toLower();
    for (const NamedSeparator& named : SeparatorNames) {
        if (name == QStringView(named.name))
            return QChar(named.separator);
    }
    if (value.size() == 1 && value.at(0) != u'"' && value.at(0) != u'\r' && value.at(0) != u'\n')
        return value.at(0);
    return std::nullopt;
}

std::optional<int> columnFrom(QStringView value) {
    bool ok = false;
    const int column = value.trimmed().toInt(&ok);
    if (!ok || column < 1)
        return std::nullopt;
    return column;
}

void readSetting(QStringView name, QStringView value, TextFileHeader& header) {
    if (name == u"separator") {
        if (const auto separator = separatorFrom(value))
            header.separator = separator;
    } else if (name == u"html") {
        const QString flag = value.trimmed().toString().toLower();
        if (flag == u"true" || flag == u"false")
            header.html = flag == u"true";
    } else if (name == u"columns") {
        header.columns = value.toString();
    } else if (name == u"guid column" || name == u"notetype column" || name == u"deck column" ||
               name == u"tags column") {
        if (const auto column = columnFrom(value))
            header.otherColumns << *column;
    }
}

// Where the line starting at `at` ends, line end excluded.
qsizetype lineEnd(QStringView text, qsizetype at) {
    while (at < text.size() && text.at(at) != u'\r' && text.at(at) != u'\n')
        ++at;
    return at;
}

// Where the line after the one ending at `end` starts.
qsizetype nextLine(QStringView text, qsizetype end) {
    if (end >= text.size())
        return end;
    if (text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n')
        return end + 2;
    return end + 1;
}

// Walks the columns and the sorted other columns side by side: a header may name
// thousands of them.
int textColumn(const QList<int>& otherColumns, int which) {
    auto other = otherColumns.cbegin();
    int column = 0;
    for (int found = -1; found < which;) {
        ++column;
        while (other != otherColumns.cend() && *other < column)
            ++other;
        if (other == otherColumns.cend() || *other != column)
            ++found;
    }
    return column;
}

} // namespace

int TextFileHeader::frontColumn() const {
    return textColumn(otherColumns, 0);
}

int TextFileHeader::backColumn() const {
    return textColumn(otherColumns, 1);
}

TextFileHeader readTextFileHeader(QStringView text) {
    TextFileHeader header;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype end = lineEnd(text, at);
        const QStringView line = text.sliced(at, end - at);
        if (line.startsWith(u'#')) {
            const qsizetype colon = line.indexOf(u':');
            if (colon > 0)
                readSetting(line.sliced(1, colon - 1).trimmed().toString().toLower(),
                            line.sliced(colon + 1), header);
        } else if (!(at == 0 && line.startsWith(u"tags:"))) {
            break;
        }
        at = nextLine(text, end);
    }
    header.bodyStart = at;
    // Sorted once, without repeats, for the walks and searches that use them.
    std::sort(header.otherColumns.begin(), header.otherColumns.end());
    header.otherColumns.erase(std::unique(header.otherColumns.begin(), header.otherColumns.end()),
                              header.otherColumns.end());
    return header;
}
