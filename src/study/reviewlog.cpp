// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewlog.h"

#include "study/memoryscheduler.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr qint64 DayMs = 24 * 3600 * 1000;
// The last millisecond of 9999, the last year a date is written with: times beyond it
// are no one's reviews, and would overflow when steps and days are added to them.
constexpr qint64 LastTimeMs = 253402300799999;

// The days from 1970-01-01 to a date of the proleptic Gregorian calendar, counted in
// cycles of 400 years whose years begin on 1 March, so that the leap day ends a year.
qint64 daysSinceEpoch(qint64 year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The civil date of a day count from 1970-01-01, the inverse of daysSinceEpoch.
void civilDate(qint64 days, qint64& year, int& month, int& day) {
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// count digits at text[at], as a number.
bool digits(QByteArrayView text, qsizetype at, int count, int& value) {
    if (at + count > text.size())
        return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (!isDigit(c))
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool parseUnsigned(QByteArrayView text, quint64 limit, quint64& value) {
    if (text.isEmpty() || text.size() > 19)
        return false;
    value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
        value = value * 10 + quint64(c - '0');
    }
    return value <= limit;
}

// A number of milliseconds; some tools write a fraction.
bool parseDuration(QByteArrayView text, qint64& value) {
    const qsizetype point = text.indexOf('.');
    quint64 whole = 0;
    if (!parseUnsigned(point < 0 ? text : text.first(point), quint64(1) << 53, whole))
        return false;
    if (point >= 0) {
        for (const char c : text.sliced(point + 1)) {
            if (!isDigit(c))
                return false;
        }
    }
    value = static_cast<qint64>(whole);
    return true;
}

// Splits a line into exactly four fields at its commas.
bool splitFields(QByteArrayView line, QByteArrayView (&fields)[4]) {
    qsizetype start = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype comma = line.indexOf(',', start);
        if (comma < 0)
            return false;
        fields[i] = line.sliced(start, comma - start);
        start = comma + 1;
    }
    fields[3] = line.sliced(start);
    return !fields[3].contains(',');
}

bool parseRecord(QByteArrayView line, ReviewRecord& record) {
    QByteArrayView fields[4];
    if (!splitFields(line, fields))
        return false;
    quint64 id = 0;
    quint64 rating = 0;
    if (!parseUnsigned(fields[0], quint64(INT64_MAX), id) || !parseUnsigned(fields[1], 4, rating) ||
        !isRating(static_cast<int>(rating)))
        return false;
    record.cardId = id;
    record.rating = static_cast<int>(rating);
    // Some tools write milliseconds since the epoch instead of a date.
    quint64 epochMs = 0;
    if (parseUnsigned(fields[2], quint64(INT64_MAX), epochMs)) {
        if (epochMs > quint64(LastTimeMs))
            return false;
        record.timeMs = static_cast<qint64>(epochMs);
    } else if (!parseIsoTime(fields[2], record.timeMs))
        return false;
    record.durationMs = 0;
    return fields[3].isEmpty() || parseDuration(fields[3], record.durationMs);
}

} // namespace

bool parseIsoTime(QByteArrayView text, qint64& msSinceEpoch) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
        !digits(text, 5, 2, month) || text[7] != '-' || !digits(text, 8, 2, day) ||
        (text[10] != 'T' && text[10] != ' ') || !digits(text, 11, 2, hour) || text[13] != ':' ||
        !digits(text, 14, 2, minute) || text[16] != ':' || !digits(text, 17, 2, second))
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return false;
    qsizetype at = 19;
    int milliseconds = 0;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        int scale = 100;
        const qsizetype first = at;
        for (; at < text.size() && isDigit(text[at]); ++at) {
            milliseconds += (text[at] - '0') * scale;
            scale /= 10;
        }
        if (at == first)
            return false;
    }
    qint64 offsetMinutes = 0;
    if (at < text.size()) {
        const char sign = text[at];
        if (sign == 'Z' || sign == 'z') {
            ++at;
        } else if (sign == '+' || sign == '-') {
            int offsetHours = 0, offsetMins = 0;
            if (!digits(text, at + 1, 2, offsetHours))
                return false;
            at += 3;
            if (at < text.size() && text[at] == ':')
                ++at;
            if (!digits(text, at, 2, offsetMins) || offsetHours > 23 || offsetMins > 59)
                return false;
            at += 2;
            offsetMinutes = (offsetHours * 60 + offsetMins) * (sign == '-' ? -1 : 1);
        }
    }
    if (at != text.size())
        return false;
    const qint64 days = daysSinceEpoch(year, month, day);
    msSinceEpoch =
        days * DayMs + ((hour * 60LL + minute - offsetMinutes) * 60 + second) * 1000 + milliseconds;
    return true;
}

ReviewLogContents readReviewLog(QByteArrayView bytes) {
    ReviewLogContents contents;
    contents.records.reserve(static_cast<size_t>(bytes.size() / 48));
    qsizetype start = 0;
    bool first = true;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            contents.cutShortLastLine = true;
            break;
        }
        QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (first) {
            first = false;
            if (line.startsWith("card_id,"))
                continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        ReviewRecord record;
        if (parseRecord(line, record))
            contents.records.push_back(record);
        else
            ++contents.skippedLines;
    }
    return contents;
}

bool readReviewLogFile(const QString& path, ReviewLogContents& contents, QString& error) {
    contents = ReviewLogContents();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!QFileInfo(path).isFile()) {
        error = QCoreApplication::translate("ReviewLog", "%1 is not a file.").arg(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("ReviewLog", "%1 could not be read: %2.")
                    .arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = QCoreApplication::translate("ReviewLog", "%1 could not be read: %2.")
                    .arg(path, file.errorString());
        return false;
    }
    contents = readReviewLog(bytes);
    return true;
}

QByteArray reviewLogLine(const ReviewRecord& record) {
    const qint64 days =
        record.timeMs >= 0 ? record.timeMs / DayMs : -((-record.timeMs + DayMs - 1) / DayMs);
    const qint64 inDay = record.timeMs - days * DayMs;
    qint64 year = 0;
    int month = 0, day = 0;
    civilDate(days, year, month, day);
    char time[96];
    std::snprintf(time, sizeof time, "%04lld-%02d-%02dT%02lld:%02lld:%02lld.%03lld+00:00",
                  static_cast<long long>(year), month, day, static_cast<long long>(inDay / 3600000),
                  static_cast<long long>(inDay / 60000 % 60),
                  static_cast<long long>(inDay / 1000 % 60), static_cast<long long>(inDay % 1000));
    QByteArray line = QByteArray::number(record.cardId);
    line += ',';
    line += QByteArray::number(record.rating);
    line += ',';
    line += time;
    line += ',';
    line += QByteArray::number(record.durationMs);
    line += '\n';
    return line;
}
