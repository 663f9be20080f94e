// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Anki packages made here by SQLite, zstd and libzip become card-set files and lines of
// the review history.

#include "core/cards/cardset.h"
#include "core/files/cardsetfile.h"
#include "core/import/ankiimport.h"
#include "core/import/ankiimportcommand.h"
#include "study/cardid.h"
#include "study/reviewhistory.h"
#include "study/reviewlog.h"
#include "study/studyday.h"
#include "tests/core/ankifixtures.h"
#include "tests/core/failingfileoperations.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// Imports packages built in memory and checks what is on disk afterwards: the card-set files, the
// review log and the counts handed back. Apart from summary() and commandLine(), the tests go
// through import(), which puts the package into a temporary folder of its own and runs
// AnkiImport::run() on it. Small helpers then read the folder, the sets and the log back for
// comparison. Several tests share the collection made by japanese(), so a change to its ids, decks
// or texts reaches their expected values too.
Q_DECLARE_METATYPE(PackageForm)
Q_DECLARE_METATYPE(AnkiImportCounts)
Q_DECLARE_METATYPE(FailingFileOperations::Step)

namespace {

using Cards = QList<QPair<QString, QString>>;
// Milliseconds in a day: 24 × 60 × 60 × 1000.
constexpr qint64 Day = 86'400'000;
// A fixed moment in milliseconds since 1970, so that the expected log lines do not depend on the
// clock.
constexpr qint64 Start = 1'700'000'000'000;

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed check marks the running test as failed but returns only from this helper.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every file below folder, by its path from there, sorted.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    // Folders and hidden files are listed too, so an empty folder or a hidden temporary file left
    // behind shows up in the comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order. After sorting, "Japanese.crd" comes before
    // "Japanese/Genki.crd", as "." sorts before "/".
    files.sort();
    return files;
}

// The titles and cards of a card-set file.
Cards setCards(const QString& path) {
    CardSet set;
    // The path stands in for the cards, so a failed comparison names the file that could not be
    // read.
    if (!readCardSetFile(path, set).ok)
        return {{"unreadable", path}};
    // The titles take index 0, so card n is at index n and a set of 200 cards gives a list of 201.
    Cards cards{{set.header().trimmedFront(), set.header().trimmedBack()}};
    for (int i = 1; i <= set.count(); ++i)
        cards.append({set[i].trimmedFront(), set[i].trimmedBack()});
    return cards;
}

// Builds the exact bytes a log with these records must have, so tests can compare the whole file.
QByteArray logOf(const QList<ReviewRecord>& records) {
    QByteArray bytes = QByteArray(ReviewLogHeader) + '\n';
    for (const ReviewRecord& record : records)
        bytes += reviewLogLine(record);
    return bytes;
}

// A deck with a subdeck and a filtered deck; a basic, a reversed and a cloze note type.
FixtureCollection japanese() {
    FixtureCollection c;
    c.types = {basicType(), reversedType(), clozeType()};
    c.decks = {{1, "Default", false},
               {10, "Japanese", false},
               {11, "Japanese::Genki", false},
               {20, "Filtered Deck 1", true}};
    // Note 102 has two deletions and so two cards; note 103 carries bold tags and a sound, which
    // must not reach the card's texts.
    c.notes = {{100, 1001, {"犬", "dog"}},
               {101, 1002, {"猫", "cat"}},
               {102, 1003, {"{{c1::Tokyo}} is the capital of {{c2::Japan}}.", ""}},
               {103, 1001, {"<b>水</b>", "water [sound:mizu.mp3]"}}};
    // The values are card, note, deck, ord and home deck. Cards 200 and 205 belong to Japanese,
    // 201 to 204 to Genki: six cards in two sets, as the tests expect.
    c.cards = {
        {200, 100, 10, 0, 0}, {201, 101, 11, 0, 0},  {202, 101, 11, 1, 0},
        {203, 102, 11, 0, 0}, {204, 102, 20, 1, 11}, // lent to the filtered deck, at home in Genki
        {205, 103, 10, 0, 0}};
    return c;
}

// The temporary folder goes when this object does, so the files must be read while it is still in
// scope.
struct Imported {
    QTemporaryDir dir;
    QString folder;
    QString log;
    AnkiImportResult result;
};

void import(Imported& run, const QByteArray& package, const QString& name = "Japanese.apkg",
            FileOperations& files = systemFileOperations()) {
    run.folder = run.dir.filePath("cards");
    run.log = run.dir.filePath("data/reviews.csv");
    // Only the folder for the cards is made. The log's folder "data" is left to the import, and
    // badPackages() relies on its absence after a refusal.
    QDir().mkpath(run.folder);
    const QString path = run.dir.filePath(name);
    writeFile(path, package);
    // The result is kept, not checked, because some tests expect the import to fail.
    run.result = AnkiImport::run(path, run.folder, run.log, {}, files);
}

} // namespace

class TestAnkiImport : public QObject {
    Q_OBJECT

private slots:
    void everyForm_data();
    void everyForm();
    void reviewsOfEveryTypeAndEase();
    void decksOfManyCards();
    void importedTwice();
    void reviewedYesterdayIsNotDue();
    void badPackages_data();
    void badPackages();
    void failedWritesLeaveNothing_data();
    void failedWritesLeaveNothing();
    void summary_data();
    void summary();
    void commandLine();
};

void TestAnkiImport::everyForm_data() {
    QTest::addColumn<PackageForm>("form");
    QTest::newRow("collection.anki2, schema 11") << PackageForm::Anki2;
    QTest::newRow("collection.anki21 beside the dummy") << PackageForm::Anki21;
    QTest::newRow("collection.anki21b, schema 18, zstd, beside the dummy") << PackageForm::Latest;
}

void TestAnkiImport::everyForm() {
    QFETCH(PackageForm, form);
    Imported run;
    import(run, packageBytes(japanese(), form));
    QVERIFY2(run.result.result.ok, qPrintable(run.result.result.error));
    // The dummy's one note ("Please update…") is nowhere; the empty Default deck makes no set.
    QCOMPARE(filesBelow(run.folder),
             QStringList({"Japanese", "Japanese.crd", "Japanese/Genki.crd"}));
    QCOMPARE(setCards(run.folder + "/Japanese.crd"),
             Cards({{"Front", "Back"}, {"犬", "dog"}, {"水", "water"}}));
    // Titles that differ within the set become Front and Back; the card lent to the
    // filtered deck is at home here, in Anki's order.
    QCOMPARE(setCards(run.folder + "/Japanese/Genki.crd"),
             Cards({{"Front", "Back"},
                    {"猫", "cat"},
                    {"cat", "猫"},
                    {"[…] is the capital of Japan.", "Tokyo is the capital of Japan."},
                    {"Tokyo is the capital of […].", "Tokyo is the capital of Japan."}}));
    const AnkiImportCounts& counts = run.result.counts;
    QCOMPARE(counts.sets, 2);
    // Two cards in Japanese and four in Genki; the one sound is that of note 103.
    QCOMPARE(counts.cards, 6);
    QCOMPARE(counts.sounds, 1);
    QCOMPARE(run.result.files,
             QStringList({run.folder + "/Japanese.crd", run.folder + "/Japanese/Genki.crd"}));
}

void TestAnkiImport::reviewsOfEveryTypeAndEase() {
    FixtureCollection collection = japanese();
    QList<ReviewRecord> expected;
    qint64 time = Start;
    // The history knows a card by an id made from its two texts as the set shows them, not by
    // Anki's number 200 or 204.
    const quint64 dog = cardId("犬", "dog");
    const quint64 lent = cardId("Tokyo is the capital of […].", "Tokyo is the capital of Japan.");
    for (int type = 0; type <= 5; ++type) {
        for (int ease = 0; ease <= 4; ++ease) {
            // A minute between reviews keeps their times distinct, which gives the log a definite
            // order.
            time += 60'000;
            // Written newest first: the history takes them oldest first.
            collection.reviews.prepend({time, 200, ease, type, 1000 + ease});
            // Of the 6 × 5 = 30 reviews, types 0 to 3 with ease 1 to 4 are kept, which makes 16;
            // the other 14 are counted as otherReviews.
            if (type <= 3 && ease >= 1)
                expected.append({dog, ease, time, 1000 + ease});
        }
    }
    // Card 204 sits in the filtered deck, yet its review counts for the card in its home deck,
    // bringing the expected records to 17.
    collection.reviews.append({time + 1, 204, 2, 3, 7000}); // in a filtered deck
    expected.append({lent, 2, time + 1, 7000});
    collection.reviews.append({time + 2, 999, 3, 1, 7000}); // its card was deleted
    // Both schemas must give the same log, byte for byte.
    for (const PackageForm form : {PackageForm::Anki21, PackageForm::Latest}) {
        Imported run;
        import(run, packageBytes(collection, form));
        QVERIFY2(run.result.result.ok, qPrintable(run.result.result.error));
        QCOMPARE(fileBytes(run.log), logOf(expected));
        QCOMPARE(run.result.counts.reviews, expected.size());
        QCOMPARE(run.result.counts.otherReviews, 2 * 5 + 4 * 1); // types 4, 5; ease 0
        QCOMPARE(run.result.counts.reviewsWithoutCard, 1);
        QCOMPARE(QFile::permissions(run.log) & 0077, QFileDevice::Permissions());
    }
}

void TestAnkiImport::decksOfManyCards() {
    QList<QStringList> notes;
    for (int i = 1; i <= 450; ++i)
        notes.append({QStringLiteral("word %1").arg(i), QStringLiteral("Wort %1").arg(i)});
    // One text longer than a card holds.
    notes[7][1] = QString(130, u'x');
    FixtureCollection collection = simpleCollection(notes, "Genki Vocab");
    Imported run;
    const QString taken = run.dir.filePath("cards/Genki Vocab (2).crd");
    QDir().mkpath(run.dir.filePath("cards"));
    // This name is taken before the import, so the numbering must step over (2) and leave the
    // file's bytes alone.
    writeFile(taken, "keep me\r\n");
    import(run, packageBytes(collection, PackageForm::Latest));
    QVERIFY2(run.result.result.ok, qPrintable(run.result.result.error));
    QCOMPARE(filesBelow(run.folder), QStringList({"Genki Vocab (2).crd", "Genki Vocab (3).crd",
                                                  "Genki Vocab (4).crd", "Genki Vocab.crd"}));
    QCOMPARE(fileBytes(taken), "keep me\r\n");
    const Cards first = setCards(run.folder + "/Genki Vocab.crd");
    const Cards second = setCards(run.folder + "/Genki Vocab (3).crd");
    const Cards third = setCards(run.folder + "/Genki Vocab (4).crd");
    // 450 cards are split into 200, 200 and 50; each list is one longer for its titles.
    QCOMPARE(first.size(), 201);
    QCOMPARE(second.size(), 201);
    QCOMPARE(third.size(), 51);
    QCOMPARE(first.at(0), qMakePair(QString("Front"), QString("Back")));
    QCOMPARE(first.at(1), qMakePair(QString("word 1"), QString("Wort 1")));
    // The text of 130 characters is cut to 128 and counted once in textsCut.
    QCOMPARE(first.at(8).second, QString(128, u'x'));
    QCOMPARE(second.at(1), qMakePair(QString("word 201"), QString("Wort 201")));
    QCOMPARE(third.at(50), qMakePair(QString("word 450"), QString("Wort 450")));
    QCOMPARE(run.result.counts.sets, 3);
    QCOMPARE(run.result.counts.cards, 450);
    QCOMPARE(run.result.counts.textsCut, 1);
}

void TestAnkiImport::importedTwice() {
    FixtureCollection collection = japanese();
    // Five reviews of card 201, a day apart, give the second import something to recognise.
    for (int i = 0; i < 5; ++i)
        collection.reviews.append({Start + i * Day, 201, 3, 1, 4000});
    Imported run;
    import(run, packageBytes(collection, PackageForm::Latest));
    QVERIFY(run.result.result.ok);
    const QByteArray history = fileBytes(run.log);
    QCOMPARE(run.result.counts.reviews, 5);
    QCOMPARE(run.result.counts.reviewsAlreadyThere, 0);

    // The same package again, into the same folder and log.
    const AnkiImportResult again =
        AnkiImport::run(run.dir.filePath("Japanese.apkg"), run.folder, run.log);
    QVERIFY(again.result.ok);
    // Nothing is appended: reviews already in the log are counted in reviewsAlreadyThere instead,
    // and the file stays identical.
    QCOMPARE(fileBytes(run.log), history);
    QCOMPARE(again.counts.reviews, 0);
    QCOMPARE(again.counts.reviewsAlreadyThere, 5);
    // The sets are written again beside the first ones, never over them.
    QCOMPARE(again.files, QStringList({run.folder + "/Japanese (2).crd",
                                       run.folder + "/Japanese/Genki (2).crd"}));
}

void TestAnkiImport::reviewedYesterdayIsNotDue() {
    // The real clock is used, and the reviews are placed relative to it, because being due depends
    // on the distance between them and now.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    FixtureCollection collection =
        simpleCollection({{"der Hund", "the dog"}, {"die Katze", "the cat"}});
    // The ids are taken from the fixture, so the reviews belong to its cards whatever numbers it
    // gives them.
    const qint64 dog = collection.cards.at(0).id;
    const qint64 cat = collection.cards.at(1).id;
    // The dog learned over half a year, the last review yesterday; the cat forgotten once,
    // a month ago.
    collection.reviews = {
        {now - 200 * Day, dog, 3, 0, 6000}, {now - 200 * Day + 600'000, dog, 3, 0, 3000},
        {now - 190 * Day, dog, 3, 1, 3000}, {now - 170 * Day, dog, 3, 1, 3000},
        {now - 120 * Day, dog, 4, 1, 2000}, {now - 1 * Day, dog, 3, 1, 2000},
        {now - 30 * Day, cat, 1, 0, 9000}};
    Imported run;
    import(run, packageBytes(collection, PackageForm::Latest));
    QVERIFY(run.result.result.ok);
    ReviewLogContents contents;
    QString error;
    QVERIFY(readReviewLogFile(run.log, contents, error));
    // Six reviews of the dog and one of the cat.
    QCOMPARE(contents.records.size(), size_t(7));
    ReviewHistory history;
    // The history is rebuilt from the log alone, so this checks that the imported lines are enough
    // to schedule by.
    history.replay(contents.records);
    const qint64 today = localStudyDay(now);
    const CardMemory& dogMemory = history.memory(cardId("der Hund", "the dog"));
    QCOMPARE(dogMemory.reviews(), 6);
    QVERIFY(!dogMemory.isDue(history.scheduler(), now, today, 0.9));
    // Not being due today would also hold for a card due tomorrow; this asks for more than 30
    // days, which needs the older reviews to have counted.
    QVERIFY(dogMemory.dueDay(history.scheduler(), 0.9) > today + 30);
    QVERIFY(
        history.memory(cardId("die Katze", "the cat")).isDue(history.scheduler(), now, today, 0.9));
}

void TestAnkiImport::badPackages_data() {
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("error");

    const FixtureCollection collection = japanese();
    // The length is given because the text contains a zero byte, at which the constructor would
    // otherwise stop.
    QTest::newRow("not a zip") << QByteArray("SQLite format 3\0 and more", 26) << "not a zip file";
    QTest::newRow("an empty file") << QByteArray() << "not an Anki package";
    QTest::newRow("no collection") << zipBytes({{"media", "{}"}}) << "holds no collection";
    QTest::newRow("a collection that is no SQLite")
        << zipBytes({{"collection.anki2", QByteArray(4096, 'x')}}) << "not an SQLite database";
    QTest::newRow("a latest collection that is no zstd")
        << zipBytes({{"meta", protobufVarintField(1, 3)},
                     {"collection.anki21b", QByteArray("\x28\xb5\x2f\xfd garbage", 12)}})
        << "damaged";
    // The meta entry decides which collection is read. The older one beside it must not be used
    // instead, since it holds just the note asking to update.
    QTest::newRow("meta names the latest form, which is missing")
        << zipBytes({{"meta", protobufVarintField(1, 3)}, {"collection.anki2", dummyCollection()}})
        << "no collection.anki21b";
    QTest::newRow("meta of a newer Anki")
        << zipBytes({{"meta", protobufVarintField(1, 9)}, {"collection.anki2", dummyCollection()}})
        << "version of Anki";
    // The collection itself is readable; the second entry's path alone makes the import refuse the
    // package.
    QTest::newRow("an entry named with ..")
        << zipBytes({{"collection.anki2", schema11Collection(collection)}, {"../../.bashrc", "x"}})
        << "leads out of its folder";

    // One table is dropped at a time, and the message must name that very table.
    for (const char* table : {"revlog", "notes", "cards", "col"}) {
        QTest::addRow("no table %s", table)
            << zipBytes({{"collection.anki2", withoutTable(schema11Collection(collection), table)}})
            << QStringLiteral("no table \"%1\"").arg(table);
    }
    QTest::newRow("schema 18 without its templates")
        << zipBytes({{"meta", protobufVarintField(1, 3)},
                     {"collection.anki21b",
                      zstdBytes(withoutTable(schema18Collection(collection), "templates"))}})
        << "no table \"templates\"";
    // Uses the anki21 name without a dummy or meta beside it; the error shows the count with its
    // thousands separated.
    QTest::newRow("a million notes")
        << zipBytes({{"collection.anki21", collectionOfNotes(1'000'000)}}) << "1,000,000 notes";
    // Claims of gigabytes in the zip's central directory.
    QByteArray huge = zipBytes({{"collection.anki2", schema11Collection(collection)}});
    // This signature starts an entry's record in the zip's central directory.
    const qsizetype central = huge.indexOf("PK\x01\x02");
    QVERIFY(central > 0);
    // The entry's uncompressed size is the four bytes at offset 24 of that record. Set to 0xf0
    // each, they claim 4,042,322,160 bytes, while the data itself stays small.
    for (int i = 0; i < 4; ++i)
        huge[central + 24 + i] = char(0xf0);
    QTest::newRow("an entry claiming gigabytes") << huge << "claims";
}

void TestAnkiImport::badPackages() {
    QFETCH(QByteArray, package);
    QFETCH(QString, error);
    Imported run;
    import(run, package);
    QVERIFY(!run.result.result.ok);
    QVERIFY2(run.result.result.error.contains(error), qPrintable(run.result.result.error));
    // Just the package and the empty cards folder that import() made remain; the log's folder must
    // not have been created either.
    QCOMPARE(filesBelow(run.dir.path()), QStringList({"Japanese.apkg", "cards"}));
}

void TestAnkiImport::failedWritesLeaveNothing_data() {
    using Step = FailingFileOperations::Step;
    QTest::addColumn<Step>("step");
    // From 1, the call that fails; 0 and less, from the last call of a whole import on.
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("error");
    QTest::newRow("the first set cannot be made") << Step::CreateNew << 1 << EACCES;
    // The last write of an import goes to the history, so the one before it belongs to the last
    // set.
    QTest::newRow("the disk fills writing the last set") << Step::Write << -1 << ENOSPC;
    QTest::newRow("the history is locked by another program") << Step::Lock << 0 << EWOULDBLOCK;
    QTest::newRow("the disk fills writing the history") << Step::Write << 0 << ENOSPC;
    QTest::newRow("the history cannot be synced") << Step::SyncData << 0 << EIO;
}

void TestAnkiImport::failedWritesLeaveNothing() {
    QFETCH(FailingFileOperations::Step, step);
    QFETCH(int, call);
    QFETCH(int, error);
    FixtureCollection collection = japanese();
    // Without new reviews there would be nothing to write to the history, and its steps could not
    // fail.
    for (int i = 0; i < 5; ++i)
        collection.reviews.append({Start + i * Day, 201, 3, 1, 4000});
    const QByteArray package = packageBytes(collection, PackageForm::Latest);
    // A record from before the import, which must survive every failure unchanged.
    const QByteArray earlier = logOf({{42, 3, Start - Day, 1000}});

    // How often a whole import takes the step, with a history already there.
    FailingFileOperations counting;
    {
        Imported run;
        QDir().mkpath(run.dir.filePath("data"));
        writeFile(run.dir.filePath("data/reviews.csv"), earlier);
        import(run, package, "Japanese.apkg", counting);
        // The counts are of use only when the import ran to its end.
        QVERIFY(run.result.result.ok);
    }
    FailingFileOperations failing;
    // If the counting run saw 5 writes, call 0 gives 5 + 0 = 5, the last one, and call -1 gives 4.
    // A positive call is taken as it is.
    failing.fail(step, call > 0 ? call : counting.calls(step) + call, error);
    Imported run;
    QDir().mkpath(run.dir.filePath("data"));
    // The failing run must start from the same files as the counting run, or its calls would not
    // line up with the counts.
    writeFile(run.dir.filePath("data/reviews.csv"), earlier);
    import(run, package, "Japanese.apkg", failing);
    QVERIFY(!run.result.result.ok);
    QVERIFY(!run.result.result.error.isEmpty());
    // Sets already finished when the later step fails must go again, together with the Japanese
    // folder made for the subdeck.
    QCOMPARE(filesBelow(run.folder), QStringList());
    // A failing write leaves half of its bytes in the file first, so the import has to take those
    // back for the log to match.
    QCOMPARE(fileBytes(run.log), earlier);
}

void TestAnkiImport::summary_data() {
    QTest::addColumn<AnkiImportCounts>("counts");
    QTest::addColumn<QString>("text");
    AnkiImportCounts japanese;
    japanese.sets = 15;
    japanese.cards = 2913;
    japanese.reviews = 41220;
    japanese.pictures = 37;
    japanese.sounds = 4;
    japanese.reviewsWithoutCard = 12;
    japanese.textsCut = 61;
    // Counts left at 0, such as emptyCards here, are not mentioned, and thousands are separated by
    // commas.
    QTest::newRow("what the learner is told")
        << japanese
        << "15 sets, 2,913 cards and 41,220 reviews from Japanese.apkg; left out: 37 pictures, "
           "4 sounds, 12 reviews without a card, 61 texts cut to 128 characters";
    AnkiImportCounts one;
    one.sets = 1;
    one.cards = 1;
    one.otherReviews = 1;
    one.reviewsAlreadyThere = 1;
    one.emptyCards = 1;
    // A count of one takes the singular. Sets, cards and reviews are named even at zero, as "0
    // reviews" shows.
    QTest::newRow("one of each, nothing added")
        << one
        << "1 set, 1 card and 0 reviews from Japanese.apkg; left out: 1 manual or rescheduling "
           "entry, 1 review already in the history, 1 card without text";
}

void TestAnkiImport::summary() {
    QFETCH(AnkiImportCounts, counts);
    QTEST(AnkiImport::summary(counts, "Japanese.apkg"), "text");
}

void TestAnkiImport::commandLine() {
    QTemporaryDir dir;
    const QString package = dir.filePath("Japanese.apkg");
    writeFile(package, packageBytes(japanese(), PackageForm::Latest));
    writeFile(dir.filePath("broken.apkg"), "no zip");
    QDir().mkpath(dir.filePath("into"));
    // Runs the command with temporary files in place of the standard streams, and gives back its
    // exit status and what it wrote to each.
    const auto run = [&](const QString& path, QByteArray& output, QByteArray& errors) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const int status = AnkiImportCommand::run(path, dir.filePath("into"),
                                                  dir.filePath("reviews.csv"), out, err);
        for (auto [file, bytes] : {std::pair{out, &output}, std::pair{err, &errors}}) {
            // The command left the position at the end of what it wrote; reading has to start from
            // the beginning.
            std::rewind(file);
            char buffer[4096];
            // The same arrays serve both runs, so the first run's text must not remain in them.
            bytes->clear();
            while (const size_t n = std::fread(buffer, 1, sizeof buffer, file))
                bytes->append(buffer, qsizetype(n));
            // Closing a file from tmpfile() also deletes it.
            std::fclose(file);
        }
        return status;
    };
    QByteArray output;
    QByteArray errors;
    QCOMPARE(run(package, output, errors), 0);
    QCOMPARE(output, "2 sets, 6 cards and 0 reviews from Japanese.apkg; left out: 1 sound\n");
    QCOMPARE(errors, "");
    // A failure gives status 1 and goes to the error stream only, leaving the output empty.
    QCOMPARE(run(dir.filePath("broken.apkg"), output, errors), 1);
    QCOMPARE(output, "");
    QVERIFY(errors.startsWith("mnemocards: This is not an Anki package that can be read"));
    QVERIFY(errors.endsWith("Nothing was written.\n"));
    // The folder holds what the first run wrote and nothing from the broken package.
    QCOMPARE(filesBelow(dir.filePath("into")),
             QStringList({"Japanese", "Japanese.crd", "Japanese/Genki.crd"}));
}

QTEST_GUILESS_MAIN(TestAnkiImport)
#include "test_ankiimport.moc"
