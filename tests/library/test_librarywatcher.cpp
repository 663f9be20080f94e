// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarywatcher.h"
#include "tests/library/libraryfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// What the library hears of changes in its folders and its history, and that a burst of
// changes is told once.
class TestLibraryWatcher : public QObject {
    Q_OBJECT

private slots:
    void init();
    void changesAreTold_data();
    void changesAreTold();
    void aBurstIsToldOnce();
    void aRemovedFolderIsNoLongerWatched();

private:
    QString path(const QString& name) const { return m_folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_folder;
    // Declared after the folder, so when the test object is destroyed the watcher goes before the
    // files it watches.
    std::unique_ptr<LibraryWatcher> m_watcher;
};

// Runs before each test and each data row, so a change made by one row never reaches the next. The
// set and the history are written before the watcher exists, so creating them is not among the
// changes under test.
void TestLibraryWatcher::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(writeSet(path(QStringLiteral("lib/sub/words.crd")), {{"a", "b"}}));
    QVERIFY(QDir().mkpath(path(QStringLiteral("data"))));
    QVERIFY(writeBytes(path(QStringLiteral("data/reviews.csv")), logBytes({})));
    m_watcher = std::make_unique<LibraryWatcher>();
    m_watcher->watch({path(QStringLiteral("lib"))}, path(QStringLiteral("data/reviews.csv")));
    // The set is named as a file besides its folder: cards appended in place change the file but
    // not the folder's list of names.
    m_watcher->watchFiles({path(QStringLiteral("lib/sub/words.crd"))});
}

void TestLibraryWatcher::changesAreTold_data() {
    // The string picks the branch in changesAreTold(). "history" has no test of its own there and
    // takes the final else, as would a new row without a branch.
    QTest::addColumn<QString>("change");
    QTest::newRow("a set copied in") << "copy";
    QTest::newRow("a set replaced, as a save replaces it") << "replace";
    QTest::newRow("cards appended in place") << "append";
    QTest::newRow("a set renamed") << "rename";
    QTest::newRow("a set deleted") << "delete";
    QTest::newRow("a set in a new subfolder") << "new folder";
    QTest::newRow("the history grown") << "history";
}

void TestLibraryWatcher::changesAreTold() {
    QFETCH(QString, change);
    QSignalSpy changed(m_watcher.get(), &LibraryWatcher::changed);
    const QString words = path(QStringLiteral("lib/sub/words.crd"));
    if (change == u"copy") {
        QVERIFY(QFile::copy(words, path(QStringLiteral("lib/copy.crd"))));
    } else if (change == u"replace") {
        QVERIFY(writeSet(path(QStringLiteral("lib/sub/.words.crd.tmp")), {{"c", "d"}}));
        // The rename puts a different file under the old name in one step, so words.crd is never
        // absent or half written.
        QVERIFY(::rename(QFile::encodeName(path(QStringLiteral("lib/sub/.words.crd.tmp"))),
                         QFile::encodeName(words)) == 0);
    } else if (change == u"append") {
        QFile file(words);
        QVERIFY(file.open(QIODevice::Append));
        // One card: two letters, each with "\r\n", make 6 bytes. They may stay in QFile's buffer
        // until the file closes at the end of this branch, before the wait below.
        QVERIFY(file.write("c\r\nd\r\n") == 6);
    } else if (change == u"rename") {
        QVERIFY(QFile::rename(words, path(QStringLiteral("lib/sub/renamed.crd"))));
    } else if (change == u"delete") {
        QVERIFY(QFile::remove(words));
    } else if (change == u"new folder") {
        QVERIFY(QDir().mkpath(path(QStringLiteral("lib/new"))));
        // Takes the signal for the folder itself, so that the wait at the end can be met only by
        // the set written afterwards.
        QVERIFY(changed.wait(2000));
        changed.clear();
        // Once the new folder is watched, a set written into it is heard too.
        QVERIFY(writeSet(path(QStringLiteral("lib/new/later.crd")), {{"a", "b"}}));
    } else {
        QFile file(path(QStringLiteral("data/reviews.csv")));
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(reviewLogLine(reviewOf("a", "b", 3, 1767225600000))) > 0);
    }
    QVERIFY(changed.wait(2000));
}

void TestLibraryWatcher::aBurstIsToldOnce() {
    QSignalSpy changed(m_watcher.get(), &LibraryWatcher::changed);
    // The loop never returns to the event loop, so all ten files are there before the spy starts
    // waiting.
    for (int i = 0; i < 10; ++i)
        QVERIFY(writeSet(path(QStringLiteral("lib/burst-%1.crd").arg(i)), {{"a", "b"}}));
    QVERIFY(changed.wait(2000));
    // Leaves two more quiet periods for a second signal to turn up before counting.
    QTest::qWait(LibraryWatcher::QuietMs * 2);
    QCOMPARE(changed.count(), 1);
}

void TestLibraryWatcher::aRemovedFolderIsNoLongerWatched() {
    QVERIFY(writeSet(path(QStringLiteral("other/set.crd")), {{"a", "b"}}));
    // The second call puts "other" in place of "lib", which init() had watched.
    m_watcher->watch({path(QStringLiteral("other"))}, QString());
    m_watcher->watchFiles({path(QStringLiteral("other/set.crd"))});
    QSignalSpy changed(m_watcher.get(), &LibraryWatcher::changed);
    QVERIFY(writeSet(path(QStringLiteral("lib/sub/new.crd")), {{"a", "b"}}));
    QFile words(path(QStringLiteral("lib/sub/words.crd")));
    QVERIFY(words.open(QIODevice::Append));
    QVERIFY(words.write("c\r\nd\r\n") == 6);
    // Closed by hand, as the file stays in scope during the wait and its bytes must be on disk by
    // then.
    words.close();
    QVERIFY(!changed.wait(LibraryWatcher::QuietMs * 3));
    // The folder watched now is heard.
    QVERIFY(writeSet(path(QStringLiteral("other/second.crd")), {{"a", "b"}}));
    // Shows that the silence above came from the change of folders and not from a watcher that had
    // stopped telling anything.
    QVERIFY(changed.wait(2000));
}

QTEST_GUILESS_MAIN(TestLibraryWatcher)
#include "test_librarywatcher.moc"
