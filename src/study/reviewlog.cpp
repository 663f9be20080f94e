// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewlog.h"

#include <algorithm>

#include "study/memoryscheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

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

int daysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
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
    // Year 0 and days a month does not have were never anyone's review.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 60)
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

namespace {

// The end of the line that begins at start (LF, CR LF or CR alone), and where the next
// one begins; -1 when the line has no end.
// bytes holds a CR somewhere: without one (most logs) a line is looked at only once.
qsizetype lineEnd(QByteArrayView bytes, qsizetype start, bool anyCarriageReturn, qsizetype& next) {
    const char* data = bytes.data();
    const size_t rest = size_t(bytes.size() - start);
    const auto* lineFeed = static_cast<const char*>(std::memchr(data + start, '\n', rest));
    const size_t before = lineFeed ? size_t(lineFeed - (data + start)) : rest;
    const auto* carriageReturn =
        anyCarriageReturn ? static_cast<const char*>(std::memchr(data + start, '\r', before))
                          : nullptr;
    if (carriageReturn) {
        const qsizetype at = carriageReturn - data;
        next = lineFeed && at + 1 == lineFeed - data ? at + 2 : at + 1;
        return at;
    }
    if (!lineFeed)
        return -1;
    next = lineFeed - data + 1;
    return lineFeed - data;
}

ReviewLogContents readLines(QByteArrayView bytes, bool fromStart) {
    ReviewLogContents contents;
    contents.records.reserve(static_cast<size_t>(bytes.size() / 48));
    qsizetype start = 0;
    bool first = fromStart;
    const bool anyCarriageReturn = bytes.contains('\r');
    while (start < bytes.size()) {
        qsizetype next = 0;
        const qsizetype end = lineEnd(bytes, start, anyCarriageReturn, next);
        const bool ended = end >= 0;
        const QByteArrayView line = bytes.sliced(start, (ended ? end : bytes.size()) - start);
        ReviewRecord record;
        if (first && line.startsWith("card_id,")) {
            first = false;
            if (!ended && line != QByteArrayView(ReviewLogHeader)) {
                contents.cutShortLastLine = true;
                break;
            }
        } else if (ended) {
            first = false;
            // An empty line is no review, nor a damaged one.
            if (parseRecord(line, record))
                contents.records.push_back(record);
            else if (!line.trimmed().isEmpty())
                ++contents.skippedLines;
        } else if (parseRecord(line, record)) {
            contents.records.push_back(record);
        } else {
            // Being written when the power went, or an editor's trailing blanks.
            contents.cutShortLastLine = !line.trimmed().isEmpty();
            break;
        }
        contents.lastLineUnended = !ended;
        start = ended ? next : bytes.size();
        contents.linesEnd = start;
    }
    return contents;
}

QString refusal(const QString& path, const QString& why) {
    return QCoreApplication::translate("ReviewLog", "The review history %1 cannot be used. %2")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

ReviewLogContents readReviewLog(QByteArrayView bytes) {
    return readLines(bytes, true);
}

ReviewLogContents readReviewLogLines(QByteArrayView bytes) {
    return readLines(bytes, false);
}

QString notAReviewLog(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString(); // not there (or not to be looked at): the open tells why
    QString why;
    if (S_ISDIR(info.st_mode))
        why = QCoreApplication::translate("ReviewLog", "It is a folder, not a file.");
    else if (S_ISFIFO(info.st_mode))
        why = QCoreApplication::translate("ReviewLog", "It is a named pipe (FIFO), not a file.");
    else if (S_ISSOCK(info.st_mode))
        why = QCoreApplication::translate("ReviewLog", "It is a socket, not a file.");
    else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        why = QCoreApplication::translate("ReviewLog", "It is a device, not a file.");
    else if (!S_ISREG(info.st_mode))
        why = QCoreApplication::translate("ReviewLog", "It is not an ordinary file.");
    else if (info.st_size > LargestReviewLog)
        why = QCoreApplication::translate(
            "ReviewLog", "It is larger than 1 GiB, far larger than decades of reviews.");
    return why;
}

bool readReviewLogFile(const QString& path, ReviewLogContents& contents, QString& error,
                       ReviewLogIdentity* identity) {
    contents = ReviewLogContents();
    if (identity)
        *identity = ReviewLogIdentity();
    QFile file(path);
    if (!file.exists())
        return true;
    if (const QString why = notAReviewLog(path); !why.isEmpty()) {
        error = refusal(path, why);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("ReviewLog", "%1 could not be read: %2.")
                    .arg(path, file.errorString());
        return false;
    }
    struct stat info {};
    if (identity && ::fstat(file.handle(), &info) == 0)
        *identity = {true, quint64(info.st_dev), quint64(info.st_ino)};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = QCoreApplication::translate("ReviewLog", "%1 could not be read: %2.")
                    .arg(path, file.errorString());
        return false;
    }
    if (bytes.size() > LargestReviewLog) { // it grew meanwhile
        error = refusal(
            path, QCoreApplication::translate(
                      "ReviewLog", "It is larger than 1 GiB, far larger than decades of reviews."));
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

std::vector<const ReviewRecord*> recordsInTimeOrder(const std::vector<ReviewRecord>& records) {
    std::vector<const ReviewRecord*> inTimeOrder;
    inTimeOrder.reserve(records.size());
    for (const ReviewRecord& record : records)
        inTimeOrder.push_back(&record);
    std::stable_sort(
        inTimeOrder.begin(), inTimeOrder.end(),
        [](const ReviewRecord* a, const ReviewRecord* b) { return a->timeMs < b->timeMs; });
    return inTimeOrder;
}
