// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarycount.h"
#include "library/libraryfiles.h"
#include "library/librarytexts.h"
#include "tests/library/libraryfixture.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The files a library finds in its folders and how their cards stand against a history.
class TestLibraryCount : public QObject {
    Q_OBJECT

private slots:
    void init();
    void findsTheFilesOpenedAsSets();
    void countsAgainstAHandMadeHistory();
    void unreadableFilesAreListedWithTheirReason();
    void unreadableHistoryCountsNothingDue();

private:
    static constexpr qint64 Minute = 60 * 1000;
    static constexpr qint64 Day = 24 * 60 * Minute;
    QString path(const QString& name) const { return m_folder->filePath(name); }
    LibraryCount count(const QStringList& folders) const;

    std::unique_ptr<QTemporaryDir> m_folder;
    qint64 m_now = 0;
};

void TestLibraryCount::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_now = QDateTime(QDate(2026, 3, 10), QTime(15, 0)).toMSecsSinceEpoch();
}

LibraryCount TestLibraryCount::count(const QStringList& folders) const {
    LibraryRequest request;
    request.folders = folders;
    request.logPath = path(QStringLiteral("reviews.csv"));
    request.nowMs = m_now;
    return countLibrary(request);
}

void TestLibraryCount::findsTheFilesOpenedAsSets() {
    const QList<QPair<QString, QString>> card{{QStringLiteral("a"), QStringLiteral("b")}};
    const QString top = path(QStringLiteral("top"));
    // Every name the open dialogs offer, in any case, in the folder and below it.
    for (const char* name : {"a.crd", "B.TXT", "list.tsv", "sub/c.kvtml", "sub/deeper/d.csv",
                             // Not sets: other files, hidden ones, a save's temporary file.
                             "notes.pdf", "README", ".hidden.crd", ".git/e.crd", "words.crd.tmp"})
        QVERIFY(writeSet(top + QLatin1Char('/') + QLatin1String(name), card));
    // A link to a set is the same set; a link to a folder is not followed.
    QVERIFY(QFile::link(top + QStringLiteral("/a.crd"), top + QStringLiteral("/z-link.crd")));
    QVERIFY(QFile::link(top, top + QStringLiteral("/sub/loop")));

    // The folder inside another adds nothing, a folder that is not there nothing either.
    const QStringList found =
        findLibraryFiles({top, top + QStringLiteral("/sub"), path(QStringLiteral("missing"))});
    QStringList relative;
    for (const QString& file : found)
        relative << QDir(top).relativeFilePath(file);
    QCOMPARE(relative,
             (QStringList{"B.TXT", "a.crd", "list.tsv", "sub/c.kvtml", "sub/deeper/d.csv"}));
}

void TestLibraryCount::countsAgainstAHandMadeHistory() {
    const auto card = [](int i) {
        return QPair<QString, QString>(QStringLiteral("front %1").arg(i),
                                       QStringLiteral("back %1").arg(i));
    };
    // Card 1 twice and an empty card: neither counts as a card of its own.
    QVERIFY(writeSet(path(QStringLiteral("lib/words.crd")),
                     {card(1), card(2), card(3), card(4), card(5), card(1), {}}));
    QVERIFY(writeSet(path(QStringLiteral("lib/more/other.crd")), {card(6), card(7), card(1)}));
    const auto review = [&](int i, Rating rating, qint64 ago) {
        return reviewOf(card(i).first, card(i).second, int(rating), m_now - ago);
    };
    QVERIFY(writeBytes(path(QStringLiteral("reviews.csv")),
                       logBytes({
                           // Learned long ago, due again by now.
                           review(1, Rating::Good, 40 * Day),
                           review(1, Rating::Good, 40 * Day - 20 * Minute),
                           // Forgotten 3 minutes ago: its 1-minute step has passed, so due.
                           review(3, Rating::Again, 3 * Minute),
                           // Learned yesterday with Easy: not due for days.
                           review(4, Rating::Easy, Day),
                           // Seen a minute ago: in its 10-minute step.
                           review(2, Rating::Good, Minute),
                           // A card of no set of the library.
                           review(99, Rating::Good, 0),
                       })));

    const LibraryCount counted = count({path(QStringLiteral("lib"))});
    QCOMPARE(counted.historyError, QString());
    QCOMPARE(int(counted.sets.size()), 2);
    const LibrarySet& words = counted.sets[1];
    QVERIFY(words.path.endsWith(QStringLiteral("/lib/words.crd")));
    QCOMPARE(words.error, QString());
    QCOMPARE(words.frontTitle, QStringLiteral("English"));
    QCOMPARE(words.backTitle, QStringLiteral("German"));
    QCOMPARE(words.standing.cards, 5);
    QCOMPARE(words.standing.due, 2);
    QCOMPARE(words.standing.learning, 1);
    QCOMPARE(words.standing.fresh, 1);
    QCOMPARE(words.standing.learned, 1);
    QCOMPARE(words.standing.lastReviewMs, m_now - Minute);

    // The other set shares card 1 and counts it as its own too.
    const LibrarySet& other = counted.sets[0];
    QVERIFY(other.path.endsWith(QStringLiteral("/lib/more/other.crd")));
    QCOMPARE(other.standing.cards, 3);
    QCOMPARE(other.standing.due, 1);
    QCOMPARE(other.standing.fresh, 2);
    QCOMPARE(other.standing.lastReviewMs, m_now - 40 * Day + 20 * Minute);

    QCOMPARE(LibraryTexts::totals(counted), QStringLiteral("2 sets, 8 cards: 3 due, 3 new"));
}

void TestLibraryCount::unreadableFilesAreListedWithTheirReason() {
    QVERIFY(writeSet(path(QStringLiteral("lib/good.crd")), {{"front", "back"}}));
    // A vocabulary file cut short and a pipe that no program writes to.
    QVERIFY(writeBytes(path(QStringLiteral("lib/broken.kvtml")),
                       "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><entries><entry id=\"0\">"
                       "<translation id=\"0\"><text>Hund</text></translation></entries>"));
    QCOMPARE(mkfifo(QFile::encodeName(path(QStringLiteral("lib/pipe.crd"))).constData(), 0600), 0);

    const LibraryCount counted = count({path(QStringLiteral("lib"))});
    QCOMPARE(int(counted.sets.size()), 3);
    QCOMPARE(QFileInfo(counted.sets[0].path).fileName(), QStringLiteral("broken.kvtml"));
    QCOMPARE(QFileInfo(counted.sets[2].path).fileName(), QStringLiteral("pipe.crd"));
    for (const size_t unreadable : {size_t(0), size_t(2)}) {
        const LibrarySet& set = counted.sets[unreadable];
        QVERIFY2(!set.error.isEmpty(), qPrintable(set.path));
        QCOMPARE(set.standing.cards, 0);
        QVERIFY(LibraryTexts::unreadable(set).endsWith(set.error));
    }
    QCOMPARE(counted.sets[1].error, QString());
    QCOMPARE(counted.sets[1].standing.fresh, 1);
    QCOMPARE(LibraryTexts::totals(counted),
             QStringLiteral("1 set, 1 card: 0 due, 1 new\n2 files could not be read."));
}

void TestLibraryCount::unreadableHistoryCountsNothingDue() {
    QVERIFY(writeSet(path(QStringLiteral("lib/good.crd")), {{"front", "back"}, {"f2", "b2"}}));
    // A folder where the history should be.
    QVERIFY(QDir().mkpath(path(QStringLiteral("reviews.csv"))));
    const LibraryCount counted = count({path(QStringLiteral("lib"))});
    QVERIFY(!counted.historyError.isEmpty());
    QCOMPARE(int(counted.sets.size()), 1);
    const SetStanding& standing = counted.sets[0].standing;
    QCOMPARE(standing.cards, 2);
    QCOMPARE(standing.due + standing.fresh + standing.learning + standing.learned, 0);
    const QString totals = LibraryTexts::totals(counted);
    QVERIFY2(totals.startsWith(QStringLiteral("1 set, 2 cards\n")), qPrintable(totals));
    QVERIFY2(totals.endsWith(counted.historyError), qPrintable(totals));
}

QTEST_GUILESS_MAIN(TestLibraryCount)
#include "test_librarycount.moc"
