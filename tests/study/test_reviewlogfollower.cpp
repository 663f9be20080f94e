// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewhistory.h"
#include "study/reviewlog.h"
#include "study/reviewlogappender.h"
#include "study/reviewlogfollower.h"
#include "tests/support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

using Ids = std::vector<quint64>;
// Makes the vector known to Qt's meta-type system, through which QTest hands the table's values to
// QFETCH.
Q_DECLARE_METATYPE(Ids)

// A history kept in step with its log while another program changes the file.
class TestReviewLogFollower : public QObject {
    Q_OBJECT

private slots:
    void followsTheFile_data();
    void followsTheFile();
    void ownReviewCountsOnce();
};

namespace {

const QByteArray Header = QByteArray(ReviewLogHeader) + '\n';

// Reviews lie one minute apart by id, so id order is time order: id 3 gives 1735000180000.
// One-digit ids give lines of equal length, which the same-size row relies on.
QByteArray line(quint64 id) {
    return reviewLogLine({id, 3, 1735000000000 + qint64(id) * 60000, 0});
}

// Order and repeats are kept, so a review taken in twice shows as a repeated id.
Ids idsOf(const ReviewHistory& history) {
    Ids ids;
    for (const ReviewRecord& record : history.records())
        ids.push_back(record.cardId);
    return ids;
}

// Appends raw bytes, whole line or not. The result includes flush(), so a write that fails only
// when the buffer goes out is noticed here; the destructor would close the file without telling.
bool appendBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

// Each row gives the log before the first load, the change made to it, what catchUp() must return,
// and the ids the history must then hold.
void TestReviewLogFollower::followsTheFile_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<Ids>("after");
    const QByteArray two = Header + line(1) + line(2);
    QTest::newRow("added at the end") << two << "append 3" << true << Ids{1, 2, 3};
    QTest::newRow("CR line ends") << QByteArray(two).replace('\n', '\r') << "append 3" << true
                                  << Ids{1, 2, 3};
    // Only the final line feed is dropped, so review 2 must neither be lost nor run together with
    // the appended review 3.
    QTest::newRow("a last review without its line end")
        << two.chopped(1) << "append 3" << true << Ids{1, 2, 3};
    // A line being written is taken in once it is whole, not before.
    QTest::newRow("part of a line") << two << "part of 3" << false << Ids{1, 2};
    QTest::newRow("nothing new") << two << "nothing" << false << Ids{1, 2};
    QTest::newRow("replaced by another file") << two << "replace" << true << Ids{1, 7};
    QTest::newRow("shrank") << two << "shrink" << true << Ids{1};
    // Review 7 takes the place of 2 without changing the file's length, so the size alone cannot
    // reveal the change.
    QTest::newRow("written anew, same size") << two << "rewrite" << true << Ids{1, 7};
    QTest::newRow("removed") << two << "remove" << true << Ids{};
    // Empty bytes mean that no file is written beforehand, so both load() and the append start
    // from a missing log.
    QTest::newRow("made after the first look") << QByteArray() << "append 3" << true << Ids{3};
}

void TestReviewLogFollower::followsTheFile() {
    QFETCH(QByteArray, before);
    QFETCH(QString, change);
    QFETCH(bool, changed);
    QFETCH(Ids, after);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("reviews.csv"));
    if (!before.isEmpty())
        QVERIFY(writeBytes(path, before));
    ReviewHistory history;
    ReviewLogFollower follower(path);
    QString error;
    QVERIFY2(follower.load(history, error), qPrintable(error));

    if (change == QLatin1String("append 3")) {
        QVERIFY(ReviewLogAppender(path).append({3, 3, 1735000000000 + 3 * 60000, 0}).ok);
    } else if (change == QLatin1String("part of 3")) {
        // These 20 bytes lack the line end; sliced(20) below supplies the rest, so the two writes
        // add up to exactly line(3).
        QVERIFY(appendBytes(path, line(3).first(20)));
    } else if (change == QLatin1String("replace")) {
        const QString other = folder.filePath(QStringLiteral("other.csv"));
        QVERIFY(writeBytes(other, Header + line(1) + line(7)));
        // On POSIX systems std::rename puts the new file over the old one in one step, whereas
        // QFile::rename refuses a target that exists.
        QCOMPARE(
            std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
            0);
    } else if (change == QLatin1String("shrink")) {
        QVERIFY(writeBytes(path, Header + line(1)));
    } else if (change == QLatin1String("rewrite")) {
        const QByteArray anew = Header + line(1) + line(7);
        QCOMPARE(anew.size(), before.size());
        QVERIFY(writeBytes(path, anew));
    } else if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(path));
    }
    QCOMPARE(follower.catchUp(history), changed);
    QCOMPARE(idsOf(history), after);
    QCOMPARE(follower.skippedLines(), 0);

    if (change == QLatin1String("part of 3")) {
        QVERIFY(appendBytes(path, line(3).sliced(20)));
        QVERIFY(follower.catchUp(history));
        after = Ids{1, 2, 3};
        QCOMPARE(idsOf(history), after);
    }
    // Looking again finds nothing more.
    QVERIFY(!follower.catchUp(history));
    QCOMPARE(idsOf(history), after);
}

// A review this program wrote and took in itself is not taken in again from the file,
// while one another program wrote just before it is.
void TestReviewLogFollower::ownReviewCountsOnce() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("reviews.csv"));
    QVERIFY(writeBytes(path, Header + line(1)));
    ReviewHistory history;
    ReviewLogFollower follower(path);
    QString error;
    QVERIFY(follower.load(history, error));
    QVERIFY(appendBytes(path, line(2))); // another program's
    const ReviewRecord own{3, 3, 1735000000000 + 3 * 60000, 0};
    QVERIFY(ReviewLogAppender(path).append(own).ok);
    // The history now holds 1 and 3 while the file holds 1, 2 and 3. wroteOwn() tells the follower
    // that 3 is already in, so catchUp() has only 2 to bring; a second copy of 3 would lengthen
    // the list compared below.
    history.add(own);
    follower.wroteOwn(own);
    QVERIFY(follower.catchUp(history));
    QCOMPARE(idsOf(history), (Ids{1, 2, 3}));
}

QTEST_GUILESS_MAIN(TestReviewLogFollower)
#include "test_reviewlogfollower.moc"
