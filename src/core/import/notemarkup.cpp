// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/notemarkup.h"

namespace {

constexpr QStringView SoundTag = u"[sound:";
constexpr QStringView ClozeOpening = u"{{c";
constexpr QStringView ClozeSeparator = u"::";
constexpr QStringView ClozeClosing = u"}}";

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Where the text of the deletion opened at `at` begins ("{{c12::" passed), or -1.
qsizetype deletionStart(QStringView text, qsizetype at) {
    qsizetype i = at + ClozeOpening.size();
    const qsizetype digits = i;
    while (i < text.size() && isAsciiDigit(text.at(i)))
        ++i;
    if (i == digits || !text.sliced(i).startsWith(ClozeSeparator))
        return -1;
    return i + ClozeSeparator.size();
}

} // namespace

QString withoutSoundTags(const QString& text, int& removed) {
    QString result;
    qsizetype from = 0;
    while (true) {
        const qsizetype tag = text.indexOf(SoundTag, from);
        // A tag names a file: it holds at least one character before its ']'.
        const qsizetype end = tag < 0 ? -1 : text.indexOf(u']', tag + SoundTag.size() + 1);
        if (end < 0)
            break;
        result += QStringView(text).sliced(from, tag - from);
        from = end + 1;
        ++removed;
        const bool blankBefore = result.isEmpty() || result.endsWith(u' ');
        if (blankBefore && from < text.size() && text.at(from) == u' ')
            ++from;
    }
    if (from == 0)
        return text;
    result += QStringView(text).sliced(from);
    return result;
}

std::optional<ClozeFaces> clozeFaces(QStringView text, int number) {
    ClozeFaces faces;
    bool found = false;
    qsizetype from = 0;
    while (true) {
        const qsizetype opening = text.indexOf(ClozeOpening, from);
        if (opening < 0)
            break;
        const qsizetype start = deletionStart(text, opening);
        if (start < 0) {
            const QStringView passed = text.sliced(from, opening + 1 - from);
            faces.front += passed;
            faces.back += passed;
            from = opening + 1;
            continue;
        }
        // No closing after this one means none after any later opening either.
        const qsizetype closing = text.indexOf(ClozeClosing, start);
        if (closing < 0)
            break;
        const QStringView before = text.sliced(from, opening - from);
        const QStringView deletion = text.sliced(start, closing - start);
        const qsizetype hintAt = deletion.indexOf(ClozeSeparator);
        const QStringView answer = hintAt < 0 ? deletion : deletion.first(hintAt);
        const QStringView hint =
            hintAt < 0 ? QStringView() : deletion.sliced(hintAt + ClozeSeparator.size());
        const bool hidden = number == 0 || text.sliced(opening + ClozeOpening.size(),
                                                       start - ClozeSeparator.size() - opening -
                                                           ClozeOpening.size())
                                                   .toInt() == number;
        faces.front += before;
        if (hidden) {
            faces.front += u'[';
            faces.front += hint.trimmed().isEmpty() ? QStringView(u"\u2026") : hint;
            faces.front += u']';
        } else {
            faces.front += answer;
        }
        faces.back += before;
        faces.back += answer;
        from = closing + ClozeClosing.size();
        found = found || hidden;
    }
    if (!found)
        return std::nullopt;
    faces.front += text.sliced(from);
    faces.back += text.sliced(from);
    return faces;
}
