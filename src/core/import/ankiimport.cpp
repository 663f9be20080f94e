// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/ankiimport.h"

#include "core/cards/cardset.h"
#include "core/files/cardsetfile.h"
#include "core/import/ankicardtexts.h"
#include "core/import/ankicollection.h"
#include "core/import/ankipackage.h"
#include "core/import/ankireviewappend.h"
#include "core/import/importedcards.h"
#include "study/cardid.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace {

// The longest name, in characters, a deck gives a file.
constexpr int NameLength = 120;
constexpr uint NewFile = 0666; // less the user's umask, as any new file

// One card-set file to be: up to MaxCards cards of one deck.
struct PlannedSet {
    QStringList deck;
    std::unique_ptr<ImportedCards> cards;
    QString frontTitle;
    QString backTitle;
    // Once set, this stays set, and the set is then given no title on that side.
    bool frontTitlesDiffer = false;
    bool backTitlesDiffer = false;
    QString base; // the file's path without ".crd" or its number
    QString path;
    // Filled in card order: the id of card 1 is at index 0.
    std::vector<quint64> ids; // the card ids of its cards, once written
};

// Where an imported card went: its set and its place there (1 on).
struct Place {
    // An index into Importer::m_sets, from 0, unlike card.
    int set = 0;
    int card = 0;
};

// A part of a deck's name as a name in a folder: no separators, no control characters,
// neither "." nor "..", and not too long.
QString fileNamePart(const QString& part) {
    QString name;
    // "Genki 1/2" becomes "Genki 1-2", so that one deck level cannot turn into two folders.
    for (const QChar c : part)
        name += (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) ? QChar(u'-') : c;
    name = name.trimmed();
    // Trimmed again because the cut can fall just after a space.
    if (name.size() > NameLength)
        name = name.left(NameLength).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = AnkiImport::tr("Deck");
    // A leading dot would hide the file.
    if (name.startsWith(u'.'))
        name.prepend(u'_');
    return name;
}

QString numberedName(const QString& base, int number) {
    return number == 1 ? base + QLatin1String(".crd")
                       : QStringLiteral("%1 (%2).crd").arg(base).arg(number);
}

// The first card's title is kept and the later ones are compared with it: "Front", "Front", "Word"
// leaves "Front" with differ set.
void keepTitle(QString& title, bool& differ, const QString& found, bool first) {
    if (first)
        title = found;
    else if (title != found)
        differ = true;
}

// Carries one import through its steps, each needing the one before: planSets fills m_sets and
// m_places, nameSets gives the base paths, writeSets makes the files and the card ids, and reviews
// joins ids and places. The counts and lists only grow, so an object serves a single run.
class Importer {
public:
    Importer(const QString& folder, const AnkiImport::Progress& progress, FileOperations& files)
        : m_folder(folder)
        , m_progress(progress)
        , m_files(files) {}

    AnkiImportResult run(const QString& package, const QString& reviewLog);

private:
    // An empty progress function is allowed; nothing is reported then.
    void tell(int percent) const {
        if (m_progress)
            m_progress(percent);
    }
    void planSets(const AnkiCollection& collection);
    void nameSets();
    FileResult writeSets();
    FileResult writeSet(PlannedSet& set, CardSet& cards);
    std::vector<ReviewRecord> reviews(const AnkiCollection& collection);
    void undo();

    QString m_folder;
    // Both references belong to the caller and must outlive the importer.
    const AnkiImport::Progress& m_progress;
    FileOperations& m_files;
    std::vector<PlannedSet> m_sets;
    QHash<qint64, Place> m_places;    // by the Anki card's id
    // Sets with the same base share a number, so a deck's second file does not try the first one's
    // name again.
    QHash<QString, int> m_nextNumber; // by PlannedSet::base
    // What this run itself has made; undo() removes these files and folders and no others.
    QStringList m_written;
    QStringList m_madeFolders;
    AnkiImportCounts m_counts;
};

// Makes nothing on disk. Cards are shared out by deck, and each deck starts a new set whenever its
// current one is full.
void Importer::planSets(const AnkiCollection& collection) {
    // The decks in the order of their names, each taking its cards in Anki's order.
    QHash<qint64, QStringList> deckPaths;
    // Only decks that have cards get a path, so empty ones leave no trace. A card whose deck is
    // unknown goes under "Default".
    for (const AnkiCard& card : collection.cards) {
        if (deckPaths.contains(card.deckId))
            continue;
        const auto deck = collection.decks.constFind(card.deckId);
        QStringList path = deck != collection.decks.cend() ? deck->path : QStringList();
        if (path.isEmpty())
            path = QStringList{QStringLiteral("Default")};
        deckPaths.insert(card.deckId, path);
    }
    QList<qint64> deckIds = deckPaths.keys();
    // Two decks can share a path, such as two unknown ones under "Default". The id then decides;
    // without it their order would follow that of the hash, which is not fixed.
    std::sort(deckIds.begin(), deckIds.end(), [&](qint64 a, qint64 b) {
        const QStringList& left = deckPaths[a];
        const QStringList& right = deckPaths[b];
        return left != right ? left < right : a < b;
    });
    // The pointers lead into collection.cards, which must not change while they are in use.
    QHash<qint64, std::vector<const AnkiCard*>> cardsOfDeck;
    for (const AnkiCard& card : collection.cards)
        cardsOfDeck[card.deckId].push_back(&card);

    for (const qint64 deckId : deckIds) {
        // Starts at -1 for each deck, so that no set holds cards of two decks.
        int current = -1;
        for (const AnkiCard* card : cardsOfDeck[deckId]) {
            const auto note = collection.notes.constFind(card->noteId);
            // The note is tested before its typeId is read. A card without its note, or whose note
            // has no known type, is counted with the empty ones.
            const auto type = note == collection.notes.cend()
                                  ? collection.noteTypes.cend()
                                  : collection.noteTypes.constFind(note->typeId);
            if (type == collection.noteTypes.cend()) {
                ++m_counts.emptyCards;
                continue;
            }
            // The set is kept as an index because adding to m_sets can move its elements; the
            // reference below is taken only after that.
            if (current < 0 || m_sets[size_t(current)].cards->isFull()) {
                PlannedSet set;
                set.deck = deckPaths[deckId];
                set.cards = std::make_unique<ImportedCards>(ImportUnit::Entry);
                m_sets.push_back(std::move(set));
                current = int(m_sets.size()) - 1;
            }
            PlannedSet& set = m_sets[size_t(current)];
            const AnkiCardTexts texts = ankiCardTexts(*type, *note, card->ord);
            // Whether add() took the card is seen from the size alone. The old size also tells if
            // this is the first card, whose titles are kept, and gives its place: 0 before means
            // place 1.
            const int before = set.cards->size();
            set.cards->add(texts.front, texts.back, texts.leftOut);
            if (set.cards->size() == before) {
                ++m_counts.emptyCards;
                continue;
            }
            keepTitle(set.frontTitle, set.frontTitlesDiffer, texts.frontTitle, before == 0);
            keepTitle(set.backTitle, set.backTitlesDiffer, texts.backTitle, before == 0);
            m_places.insert(card->id, {current, before + 1});
        }
        // A deck whose cards all showed nothing leaves an empty set behind.
        if (current >= 0 && m_sets[size_t(current)].cards->size() == 0)
            m_sets.pop_back();
    }
    // Done after the last card, since any card can still make the titles differ.
    for (PlannedSet& set : m_sets) {
        set.cards->setTitles(set.frontTitlesDiffer ? QString() : set.frontTitle,
                             set.backTitlesDiffer ? QString() : set.backTitle);
        const ImportCounts& counts = set.cards->counts();
        m_counts.cards += set.cards->size();
        m_counts.textsCut += counts.textsCut;
        m_counts.sounds += counts.sounds;
        m_counts.pictures += counts.images;
    }
}

void Importer::nameSets() {
    for (PlannedSet& set : m_sets) {
        QStringList parts;
        // Each level is cleaned by itself and only then joined, so the slashes in the path are the
        // ones between levels. All sets of a deck get the same base; writeSet tells them apart by
        // number.
        for (const QString& part : set.deck)
            parts.append(fileNamePart(part));
        set.base = QDir(m_folder).filePath(parts.join(u'/'));
    }
}

FileResult Importer::writeSet(PlannedSet& set, CardSet& cards) {
    // The folders of a subdeck, made where missing and removed again on failure.
    QStringList missing;
    for (QDir folder = QFileInfo(set.base).dir(); !folder.exists();) {
        missing.prepend(folder.absolutePath());
        if (!folder.cdUp())
            break;
    }
    // Each folder is noted as soon as it is made, so a failure further on still lets undo() remove
    // it.
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder))
            return FileResult::failure(AnkiImport::tr("The folder %1 could not be made.")
                                           .arg(QDir::toNativeSeparators(folder)));
        m_madeFolders.append(folder);
    }
    // The name is taken by making the file, so that no file of that name is ever
    // replaced, not even one that another program makes meanwhile.
    int& number = m_nextNumber[set.base];
    // A base not seen before starts at 0 in the hash and is raised to 1, the number that stands
    // for the plain name.
    number = std::max(number, 1);
    while (true) {
        // If "Genki.crd" is there already, the next round tries "Genki (2).crd". The number moves
        // on even when the name is taken, so the set after this one goes on from there.
        set.path = numberedName(set.base, number++);
        int handle = -1;
        const int error = m_files.createNew(set.path, NewFile, handle);
        if (error == 0) {
            // The empty file only holds the name; writeCardSetFile fills it below. It is noted in
            // m_written before that, so that undo() also removes a file whose writing failed.
            m_files.close(handle);
            m_written.append(set.path);
            break;
        }
        // Only a taken name is worth another try. Any other error, such as a folder without write
        // permission, would come back for each number and the loop would not end.
        if (error != EEXIST)
            return FileResult::systemFailure(
                AnkiImport::tr("Making %1 failed").arg(QDir::toNativeSeparators(set.path)), error,
                FileContent::Old, false);
    }
    // The card set is shared by all calls, so the cards of the set before are cleared first.
    cards = CardSet();
    if (const LoadResult put = set.cards->putInto(cards); !put.ok)
        return put;
    if (FileResult written = writeCardSetFile(set.path, cards, m_files); !written.ok)
        return written;
    // The history knows a card by the texts a load gives back, so they are read back.
    if (FileResult read = readCardSetFile(set.path, cards, nullptr, m_files); !read.ok)
        return read;
    // Cards count from 1, ids from 0. reviews() finds an id by this order, so none may be left out
    // here.
    for (int i = 1; i <= cards.count(); ++i)
        set.ids.push_back(cardId(cards[i].trimmedFront(), cards[i].trimmedBack()));
    return FileResult::success();
}

FileResult Importer::writeSets() {
    // One card set serves all files in turn.
    auto cards = std::make_unique<CardSet>();
    for (size_t i = 0; i < m_sets.size(); ++i) {
        if (FileResult written = writeSet(m_sets[i], *cards); !written.ok)
            return written;
        // Goes from 40 to 90 as the files are written: four sets give 52, 65, 77 and 90.
        tell(40 + int(50 * (i + 1) / m_sets.size()));
    }
    return FileResult::success();
}

// To be called after writeSets(), which fills the card ids; before that the lookup by place would
// find none.
std::vector<ReviewRecord> Importer::reviews(const AnkiCollection& collection) {
    std::vector<ReviewRecord> records;
    records.reserve(collection.reviews.size());
    for (const AnkiReview& review : collection.reviews) {
        // Manual entries (4), reschedulings (5) and rows without a rating are no reviews.
        if (review.ease < 1 || review.ease > 4 || review.type < 0 || review.type > 3) {
            ++m_counts.otherReviews;
            continue;
        }
        const auto place = m_places.constFind(review.cardId);
        // The card was left out in planSets, or the collection does not hold it.
        if (place == m_places.cend()) {
            ++m_counts.reviewsWithoutCard;
            continue;
        }
        const PlannedSet& set = m_sets[size_t(place->set)];
        records.push_back(
            {set.ids.at(size_t(place->card - 1)), review.ease, review.timeMs, review.durationMs});
    }
    return records;
}

// Files go first, since rmdir removes only an empty folder. Folders go in the reverse of the order
// they were made, inner before outer. A folder into which something else has been put meanwhile
// stays.
void Importer::undo() {
    for (const QString& path : m_written)
        m_files.remove(path);
    for (auto folder = m_madeFolders.crbegin(); folder != m_madeFolders.crend(); ++folder)
        QDir().rmdir(*folder);
    m_written.clear();
    m_madeFolders.clear();
}

AnkiImportResult Importer::run(const QString& package, const QString& reviewLog) {
    AnkiImportResult result;
    tell(0);
    AnkiCollection collection;
    {
        // The package and its bytes live only in this block, so their memory is free again before
        // the cards are planned.
        AnkiPackage read;
        if (result.result = AnkiPackage::read(package, read); !result.result.ok)
            return result;
        tell(10);
        const QByteArray bytes = read.takeCollection();
        if (result.result = AnkiCollectionReader::read(bytes, collection); !result.result.ok)
            return result;
    }
    tell(25);
    planSets(collection);
    // This and the folder test come before anything is made on disk, so they return without
    // undo().
    if (m_sets.empty()) {
        result.result = FileResult::failure(AnkiImport::tr("The package holds no cards."));
        return result;
    }
    if (!QFileInfo(m_folder).isDir()) {
        result.result = FileResult::failure(AnkiImport::tr("The folder %1 does not exist.")
                                                .arg(QDir::toNativeSeparators(m_folder)));
        return result;
    }
    nameSets();
    tell(40);
    if (result.result = writeSets(); !result.result.ok) {
        undo();
        return result;
    }
    // The history is written last, when all the files are there, as it needs their card ids. If it
    // fails, the files are taken back, so that no sets stay behind without their reviews.
    ImportedReviews added = ImportedReviewAppender::append(reviewLog, reviews(collection), m_files);
    if (!added.result.ok) {
        undo();
        result.result = added.result;
        return result;
    }
    // Counts and files are handed over only on success; a failed run returns just its reason.
    m_counts.sets = int(m_sets.size());
    m_counts.reviews = added.added;
    m_counts.reviewsAlreadyThere = added.alreadyThere;
    result.counts = m_counts;
    result.files = m_written;
    result.result = FileResult::success(FileContent::New);
    tell(100);
    return result;
}

// many must hold %1, which is filled with digits grouped the English way: 1234 gives "1,234
// cards".
QString counted(int count, const QString& one, const QString& many) {
    return count == 1 ? one : many.arg(QLocale(QLocale::English).toString(count));
}

} // namespace

AnkiImportResult AnkiImport::run(const QString& package, const QString& folder,
                                 const QString& reviewLog, const Progress& progress,
                                 FileOperations& files) {
    // A new importer for each call, so that no counts or file names carry over from an earlier
    // import.
    Importer importer(folder, progress, files);
    return importer.run(package, reviewLog);
}

QString AnkiImport::summary(const AnkiImportCounts& counts, const QString& packageName) {
    const QString written =
        tr("%1, %2 and %3 from %4")
            .arg(counted(counts.sets, tr("1 set"), tr("%1 sets")),
                 counted(counts.cards, tr("1 card"), tr("%1 cards")),
                 counted(counts.reviews, tr("1 review"), tr("%1 reviews")), packageName);
    QStringList leftOut;
    const auto add = [&](int count, const QString& one, const QString& many) {
        // Zero counts are passed over, so the summary names only what was really left out.
        if (count > 0)
            leftOut.append(counted(count, one, many));
    };
    add(counts.pictures, tr("1 picture"), tr("%1 pictures"));
    add(counts.sounds, tr("1 sound"), tr("%1 sounds"));
    add(counts.reviewsWithoutCard, tr("1 review without a card"), tr("%1 reviews without a card"));
    add(counts.otherReviews, tr("1 manual or rescheduling entry"),
        tr("%1 manual or rescheduling entries"));
    add(counts.reviewsAlreadyThere, tr("1 review already in the history"),
        tr("%1 reviews already in the history"));
    add(counts.emptyCards, tr("1 card without text"), tr("%1 cards without text"));
    add(counts.textsCut, tr("1 text cut to 128 characters"), tr("%1 texts cut to 128 characters"));
    if (leftOut.isEmpty())
        return written;
    // Gives, for example, "2 sets, 40 cards and 1 review from japanese.apkg; left out: 3 sounds".
    return tr("%1; left out: %2").arg(written, leftOut.join(QStringLiteral(", ")));
}
