// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/ankireviewappend.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>

namespace {

// Adds imported reviews to the end of the review history, leaving out those it already holds.
// append opens or creates the file, locks it and reads it; newLines then sorts the reviews and
// filters them against what was read, and the remaining lines are written after the last complete
// one and synced. A failed write or sync cuts the file back to where the new lines began, or
// removes it if it was created here.
constexpr uint OwnerOnly = 0600;

struct Failure {
    QString step;
    int error = 0;
};

FileResult failed(const QString& path, const Failure& failure, bool existed) {
    FileResult result =
        FileResult::systemFailure(failure.step, failure.error, FileContent::Old, existed);
    // Both values go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    result.error =
        ImportedReviewAppender::tr("The reviews could not be added to the history %1.\n%2")
            .arg(QDir::toNativeSeparators(path), result.error);
    return result;
}

// known holds only the reviews of the file; repeats among the new ones are found because sorting
// puts them side by side. With card 7 at time 1000 in the file, the new reviews (7, 1000), (7,
// 2000) and (7, 2000) give one line and raise alreadyThere by 2.
QByteArray newLines(std::vector<ReviewRecord>& reviews, const ReviewLogContents& existing,
                    int& alreadyThere) {
    QSet<std::pair<quint64, qint64>> known;
    known.reserve(qsizetype(existing.records.size()));
    for (const ReviewRecord& record : existing.records)
        known.insert({record.cardId, record.timeMs});
    // By time, and a card's twice-given review next to itself.
    std::stable_sort(reviews.begin(), reviews.end(),
                     [](const ReviewRecord& a, const ReviewRecord& b) {
                         return a.timeMs != b.timeMs ? a.timeMs < b.timeMs : a.cardId < b.cardId;
                     });
    QByteArray lines;
    lines.reserve(qsizetype(reviews.size()) * 56);
    const ReviewRecord* previous = nullptr;
    for (const ReviewRecord& record : reviews) {
        const bool twice =
            previous && previous->cardId == record.cardId && previous->timeMs == record.timeMs;
        previous = &record;
        if (twice || known.contains({record.cardId, record.timeMs})) {
            ++alreadyThere;
            continue;
        }
        lines += reviewLogLine(record);
    }
    return lines;
}

} // namespace

ImportedReviews ImportedReviewAppender::append(const QString& path,
                                               std::vector<ReviewRecord> reviews,
                                               FileOperations& files) {
    ImportedReviews outcome;
    const QString folder = QFileInfo(path).absolutePath();
    FileStatus status;
    // 0 when the path was found, otherwise the error number; only ENOENT leads to making the file.
    int missing = files.status(path, status);
    bool made = false;
    int handle = -1;
    if (missing == ENOENT) {
        if (reviews.empty()) {
            outcome.result = FileResult::success();
            return outcome;
        }
        if (!QDir().mkpath(folder)) {
            outcome.result = failed(path, {tr("Making the folder failed"), EACCES}, false);
            return outcome;
        }
        const int error = files.createNew(path, OwnerOnly, handle);
        made = error == 0;
        if (error == EEXIST)
            missing = 0; // made by another program meanwhile: added to like any other
        else if (error != 0) {
            outcome.result = failed(path, {tr("Making the file failed"), error}, false);
            return outcome;
        }
    } else if (missing != 0) {
        outcome.result = failed(path, {tr("Looking at the file failed"), missing}, true);
        return outcome;
    } else if (!status.ordinary) {
        outcome.result = failed(path, {tr("Opening the file failed"), EISDIR}, true);
        return outcome;
    }
    if (!made) {
        if (const int error = files.openForWriting(path, handle)) {
            outcome.result = failed(path, {tr("Opening the file failed"), error}, true);
            return outcome;
        }
    }
    // end is where the new lines start, or -1 while none have been written, which leaves the
    // length alone. The cut needs the open handle, so it comes before the close.
    const auto fail = [&](const Failure& failure, qint64 end) {
        if (end >= 0)
            files.truncate(handle, end);
        files.close(handle);
        if (made)
            files.remove(path);
        outcome.result = failed(path, failure, !made);
        outcome.added = 0;
        return outcome;
    };
    // Everything below happens while no other writer of this program adds to the file.
    if (const int error = files.lock(handle))
        return fail({tr("Waiting for another program to finish with the file failed"), error}, -1);
    // The size is asked for again under the lock, because another program may have added lines
    // since the first look.
    FileStatus open;
    if (const int error = files.handleStatus(handle, open))
        return fail({tr("Looking at the file failed"), error}, -1);
    QByteArray old;
    if (const int error = files.read(handle, 0, open.size, old))
        return fail({tr("Reading the file failed"), error}, -1);
    // A last line without its line feed was never counted: the new lines replace it.
    const qint64 end = old.lastIndexOf('\n') + 1;
    const ReviewLogContents existing = readReviewLog(QByteArrayView(old).first(end));
    old.clear();
    QByteArray bytes = newLines(reviews, existing, outcome.alreadyThere);
    outcome.added = int(reviews.size()) - outcome.alreadyThere;
    // Nothing to add and no partial line to cut, so the file is not written to.
    if (bytes.isEmpty() && end == open.size) {
        files.close(handle);
        outcome.result = FileResult::success();
        return outcome;
    }
    if (end == 0)
        bytes.prepend(QByteArray(ReviewLogHeader) + '\n');
    // Cut before writing, since new lines shorter than the partial one would leave its tail behind
    // them.
    if (end < open.size) {
        if (const int error = files.truncate(handle, end))
            return fail({tr("Writing to the disk failed"), error}, -1);
    }
    if (const int error = files.write(handle, end, bytes))
        return fail({tr("Writing to the disk failed"), error}, end);
    // Where syncUnsupported accepts the error, the lines stay and count as written.
    if (const int error = files.syncDataFully(handle); error != 0 && !syncUnsupported(error))
        return fail({tr("Writing to the disk failed"), error}, end);
    if (const int error = files.close(handle)) {
        outcome.result = failed(path, {tr("Writing to the disk failed"), error}, true);
        outcome.added = 0;
        return outcome;
    }
    if (made) {
        // The name of a new file is kept in its folder, which needs a sync of its own; syncing the
        // file covers only the file.
        if (const int error = files.syncFolderFully(folder);
            error != 0 && !syncUnsupported(error)) {
            // Not known to stay after a power cut: the history stays as it was instead.
            files.remove(path);
            outcome.result = failed(path, {tr("Writing to the disk failed"), error}, false);
            outcome.added = 0;
            return outcome;
        }
    }
    outcome.result = FileResult::success(FileContent::New);
    return outcome;
}
