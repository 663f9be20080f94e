// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayrow.h"

#include "study/reviewhistory.h"
#include "study/reviewlog.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <functional>

#include <algorithm>
#include <vector>

namespace {

constexpr int Reviews = 1000000;
constexpr int Cards = 20000;
constexpr int Runs = 7;

// A learner's ten months: the cards in turn, one review every 26 seconds, one in ten
// forgotten.
QByteArray sampleLog() {
    QByteArray log = QByteArray(ReviewLogHeader) + '\n';
    log.reserve(qsizetype(Reviews) * 56);
    const qint64 start = 1735689600000; // 2025-01-01
    for (int i = 0; i < Reviews; ++i) {
        const ReviewRecord record{quint64(1000003) * quint64(i % Cards + 1), i % 10 == 7 ? 1 : 3,
                                  start + qint64(i) * 26000, 4000 + i % 5000};
        log += reviewLogLine(record);
    }
    return log;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) * 1e-9;
}

} // namespace

BenchRow replayRow(const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("reviews.csv"));
    {
        QFile file(path);
        const QByteArray log = sampleLog();
        if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size())
            qFatal("The review log could not be written to %s", qPrintable(path));
    }

    std::vector<double> ours;
    std::vector<double> floor;
    for (int run = 0; run < Runs; ++run) {
        ours.push_back(timed([&]() {
            ReviewLogContents contents;
            QString error;
            if (!readReviewLogFile(path, contents, error) ||
                contents.records.size() != size_t(Reviews))
                qFatal("The review log could not be read back");
            ReviewHistory history;
            history.replay(contents.records);
            if (history.memory(1000003).reviews() != Reviews / Cards)
                qFatal("The replay lost reviews");
        }));
        // Floor: bare Qt parsing the same CSV into the same four values a line, and no
        // more (no checks, no replay).
        floor.push_back(timed([&]() {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("The review log could not be read back");
            const QByteArray bytes = file.readAll();
            std::vector<ReviewRecord> records;
            records.reserve(Reviews);
            const QList<QByteArray> lines = bytes.split('\n');
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QList<QByteArray> fields = lines.at(i).split(',');
                if (fields.size() != 4)
                    continue;
                records.push_back(
                    {fields.at(0).toULongLong(), fields.at(1).toInt(),
                     QDateTime::fromString(QString::fromLatin1(fields.at(2)), Qt::ISODateWithMs)
                         .toMSecsSinceEpoch(),
                     fields.at(3).toLongLong()});
            }
            if (records.size() != size_t(Reviews))
                qFatal("The floor did not parse every review");
        }));
    }
    const double oursMedian = median(ours);
    const double floorMedian = median(floor);
    return {QStringLiteral("read and replay a review log of 1,000,000 reviews of %1 cards")
                .arg(QLocale(QLocale::English).toString(Cards)),
            formatSeconds(oursMedian),
            formatSeconds(floorMedian) + QStringLiteral(" (parse the CSV)"),
            {Ratio{QStringLiteral("of 1 s"), oursMedian, 1.0, QString()},
             Ratio{QStringLiteral("of parsing"), oursMedian / floorMedian, 1.5, QString()}},
            QString()};
}
