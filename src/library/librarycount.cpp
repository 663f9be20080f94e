// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarycount.h"

#include "core/cards/cardset.h"
#include "core/import/anycardsetfile.h"
#include "library/libraryfiles.h"
#include "study/cardmemory.h"
#include "study/memoryscheduler.h"
#include "study/reviewlog.h"
#include "study/studyday.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// What reading one file gives the count: its titles and its cards' ids, not its texts.
struct ReadSet {
    LibrarySet set;
    std::vector<StudyCard> cards;
};

ReadSet readSet(const QString& path) {
    ReadSet read;
    read.set.path = path;
    CardSet cards;
    const LoadResult loaded = readAnyCardSetFile(path, cards);
    if (!loaded.ok) {
        read.set.error = loaded.error;
        return read;
    }
    read.set.frontTitle = cards.header().trimmedText(CardFace::Front);
    read.set.backTitle = cards.header().trimmedText(CardFace::Back);
    read.cards = studyCards(cards);
    return read;
}

// Every file on a few threads, each taking the next file not yet taken.
std::vector<ReadSet> readSets(const QStringList& paths) {
    std::vector<ReadSet> sets(size_t(paths.size()));
    std::atomic<qsizetype> next{0};
    const auto work = [&]() {
        for (qsizetype i = next++; i < paths.size(); i = next++)
            sets[size_t(i)] = readSet(paths[i]);
    };
    const unsigned helpers =
        std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()) - 1, 3);
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < helpers && qsizetype(i + 1) < paths.size(); ++i)
        threads.emplace_back(work);
    work();
    return sets;
}

// What the history says of the library's cards alone: a history holds the cards of
// every set the learner ever studied, and the library needs only its own.
class LibraryMemories {
public:
    explicit LibraryMemories(const std::vector<ReadSet>& sets) {
        qsizetype cards = 0;
        for (const ReadSet& set : sets)
            cards += qsizetype(set.cards.size());
        m_memories.reserve(cards);
        for (const ReadSet& set : sets) {
            for (const StudyCard& card : set.cards)
                m_memories.insert(card.id, CardMemory());
        }
    }

    // The reviews in the order they were written, as ReviewHistory takes them in.
    void replay(const std::vector<ReviewRecord>& records) {
        for (const ReviewRecord& record : records) {
            const auto found = m_memories.find(record.cardId);
            if (found != m_memories.end())
                found->review(m_scheduler, static_cast<Rating>(record.rating), record.timeMs,
                              localStudyDay(record.timeMs));
        }
    }

    SetStanding standingOf(const std::vector<StudyCard>& cards, const StudyOptions& options,
                           qint64 nowMs) const {
        const qint64 today = localStudyDay(nowMs);
        SetStanding standing;
        standing.cards = int(cards.size());
        for (const StudyCard& card : cards) {
            const CardMemory& memory = *m_memories.constFind(card.id);
            if (memory.isNew()) {
                ++standing.fresh;
                continue;
            }
            standing.lastReviewMs = std::max(standing.lastReviewMs, memory.lastReviewMs());
            if (memory.isDue(m_scheduler, nowMs, today, options.retention()))
                ++standing.due;
            else if (memory.stepMinutes() > 0)
                ++standing.learning;
            else
                ++standing.learned;
        }
        return standing;
    }

private:
    MemoryScheduler m_scheduler;
    QHash<quint64, CardMemory> m_memories;
};

} // namespace

LibraryCount countLibrary(const LibraryRequest& request) {
    LibraryCount count;
    const QStringList paths = findLibraryFiles(request.folders);
    // The history is read while the files are read.
    ReviewLogContents contents;
    std::jthread historyReader([&]() {
        if (readReviewLogFile(request.logPath, contents, count.historyError))
            count.skippedLines = contents.skippedLines;
    });
    std::vector<ReadSet> sets = readSets(paths);
    LibraryMemories memories(sets);
    historyReader.join();
    if (count.historyError.isEmpty())
        memories.replay(contents.records);
    count.sets.reserve(sets.size());
    for (ReadSet& read : sets) {
        if (read.set.error.isEmpty()) {
            if (count.historyError.isEmpty())
                read.set.standing = memories.standingOf(read.cards, request.options, request.nowMs);
            else
                read.set.standing.cards = int(read.cards.size());
        }
        count.sets.push_back(std::move(read.set));
    }
    return count;
}
