// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewlog.h"
#include "study/reviewlogappender.h"
#include "tests/core/childprocess.h"
#include "tests/core/failingfileoperations.h"
#include "tests/support/testfiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using Step = FailingFileOperations::Step;

// Appends reviews to a log in a temporary folder and compares the bytes or the records read back,
// both when the append goes through and when it is stopped. FailingFileOperations, handed to the
// appender, makes one chosen step fail or kills the process there. Kills and the file size limit
// run in a child process, so that the test program itself lives on. QTest calls init before each
// test for an empty folder, and feeds a test the rows of the _data function of the same name.
class TestReviewLogAppender : public QObject {
    Q_OBJECT

private slots:
    void init();
    void newFileIsPrivateWithHeader();
    void appendsAfterWhatIsThere();
    void cutShortLineIsCutOffBeforeTheNext_data();
    void cutShortLineIsCutOffBeforeTheNext();
    void failedWriteLeavesTheFile_data();
    void failedWriteLeavesTheFile();
    void killedMidAppend_data();
    void killedMidAppend();
    void fullDisk();
    void folderInTheWay();

private:
    // A new temporary folder has no data folder in it: a test that writes the log itself makes the
    // folder first.
    QString logPath() const { return m_folder->filePath(QStringLiteral("data/reviews.csv")); }
    std::unique_ptr<QTemporaryDir> m_folder;
};

namespace {

// ReviewLogHeader has no line feed of its own.
const QByteArray Header = QByteArray(ReviewLogHeader) + '\n';
// The ids differ so that idsIn can tell which of the two reviews is in the log.
const ReviewRecord First{11, 3, 1735000000000, 1500};
const ReviewRecord Second{22, 1, 1735000060000, 2500};
// Stays below Header: the objects of one source file are initialised in the order they are
// defined.
const QByteArray Existing = Header + reviewLogLine(First);

// Goes through readReviewLog, so a piece of a line at the end gives no id. For a log that was
// never made the tests expect an empty list.
std::vector<quint64> idsIn(const QString& path) {
    const ReviewLogContents contents = readReviewLog(readBytes(path));
    std::vector<quint64> ids;
    for (const ReviewRecord& record : contents.records)
        ids.push_back(record.cardId);
    return ids;
}

} // namespace

void TestReviewLogAppender::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestReviewLogAppender::newFileIsPrivateWithHeader() {
    // Nothing has made the data folder here, so the append has to make it along with the log.
    ReviewLogAppender log(logPath());
    const FileResult result = log.append(First);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(readBytes(logPath()), Existing);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(logPath()).constData(), &status), 0);
    // st_mode holds the file type too; the mask leaves the permission bits. 0600 lets the owner
    // read and write, and nobody else.
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
}

void TestReviewLogAppender::appendsAfterWhatIsThere() {
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    QVERIFY(writeBytes(logPath(), Existing));
    ReviewLogAppender log(logPath());
    QVERIFY(log.append(Second).ok);
    // The header is not written a second time, and the line before stays byte for byte.
    QCOMPARE(readBytes(logPath()), Existing + reviewLogLine(Second));
}

void TestReviewLogAppender::cutShortLineIsCutOffBeforeTheNext_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // Without its last two bytes, the line feed and a digit, this line still has four fields, with
    // a duration of 250 instead of 2500.
    const QByteArray secondLine = reviewLogLine(Second);
    // A cut-short line that looks complete must not become a review by the next line feed.
    QTest::newRow("most of a line") << Existing + secondLine.chopped(2) << Existing + secondLine;
    // Written straight on, this 2 and the next line's 22 would make a review of card 222.
    QTest::newRow("a few bytes") << Existing + "2" << Existing + secondLine;
    // No whole line is left once the piece is cut off, so the header is written again.
    QTest::newRow("part of the header") << QByteArray("card_id,re") << Header + secondLine;
    QTest::newRow("empty file") << QByteArray() << Header + secondLine;
    // The last line feed lies 10000 bytes before the end, so the search for it has to go on past
    // the first read.
    QTest::newRow("line longer than a read")
        << Existing + QByteArray(10000, '7') << Existing + secondLine;
}

void TestReviewLogAppender::cutShortLineIsCutOffBeforeTheNext() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    QVERIFY(writeBytes(logPath(), before));
    ReviewLogAppender log(logPath());
    const FileResult result = log.append(Second);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(readBytes(logPath()), after);
}

void TestReviewLogAppender::failedWriteLeavesTheFile_data() {
    QTest::addColumn<bool>("existing");
    // Step goes through the table as an int, a type QTest columns take as it is, and is cast back
    // in the test.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::newRow("new file, write") << false << int(Step::Write) << ENOSPC;
    QTest::newRow("new file, sync") << false << int(Step::SyncData) << EIO;
    QTest::newRow("new file, making it") << false << int(Step::CreateNew) << EACCES;
    QTest::newRow("write") << true << int(Step::Write) << ENOSPC;
    QTest::newRow("sync") << true << int(Step::SyncData) << EIO;
    // A log already there is opened, not made, so this row fails another step than the new file's.
    QTest::newRow("open") << true << int(Step::OpenForWriting) << EACCES;
    // Only a log already there has a tail to read, hence no such row for a new one.
    QTest::newRow("read of the tail") << true << int(Step::Read) << EIO;
}

// A review that may not be on the disk is reported, and it is not in the log to be
// read back: the learner answers the card again.
void TestReviewLogAppender::failedWriteLeavesTheFile() {
    QFETCH(bool, existing);
    QFETCH(int, step);
    QFETCH(int, error);
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    if (existing)
        QVERIFY(writeBytes(logPath(), Existing));
    // Declared before the appender that is given it, and so destroyed after it.
    FailingFileOperations files;
    files.fail(Step(step), 1, error);
    ReviewLogAppender log(logPath(), files);
    const FileResult result = log.append(Second);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QString::fromLocal8Bit(std::strerror(error))),
             qPrintable(result.error));
    QVERIFY2(result.error.contains(logPath()), qPrintable(result.error));
    // In the sync rows the write has gone through before the failure, so the append has to take
    // its line back: 11 alone is left.
    QCOMPARE(idsIn(logPath()), existing ? std::vector<quint64>{11} : std::vector<quint64>{});
    // The next append goes through.
    ReviewLogAppender again(logPath());
    QVERIFY(again.append(Second).ok);
    // A leftover of the failed append would show here as a second 22.
    QCOMPARE(idsIn(logPath()),
             existing ? std::vector<quint64>({11, 22}) : std::vector<quint64>{22});
}

void TestReviewLogAppender::killedMidAppend_data() {
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("step");
    QTest::newRow("new file, mid-write") << false << int(Step::Write);
    QTest::newRow("new file, before the sync") << false << int(Step::SyncData);
    QTest::newRow("mid-write") << true << int(Step::Write);
    QTest::newRow("before the sync") << true << int(Step::SyncData);
    QTest::newRow("reading the tail") << true << int(Step::Read);
}

// The process dies at a step of the append: the log holds its reviews, the interrupted
// one at most, and the next append adds a whole line.
void TestReviewLogAppender::killedMidAppend() {
    QFETCH(bool, existing);
    QFETCH(int, step);
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    if (existing)
        QVERIFY(writeBytes(logPath(), Existing));
    const QString path = logPath();
    // The first function prepares the child and has nothing to do here; the second does the
    // append. A child that dies hands back no result.
    const std::optional<FileResult> child =
        runInChildProcess([]() { return true; },
                          [path, step]() {
                              FailingFileOperations files;
                              files.killAt(Step(step), 1);
                              ReviewLogAppender log(path, files);
                              return log.append(Second);
                          });
    QVERIFY(!child); // it died
    const ReviewLogContents contents = readReviewLog(readBytes(path));
    // A piece of a line at the end is told by cutShortLastLine and is not counted here, so 0 holds
    // after a kill in mid-write too.
    QCOMPARE(contents.skippedLines, 0);
    std::vector<quint64> ids = idsIn(path);
    if (ids.size() == size_t(existing ? 2 : 1))
        ids.pop_back(); // the line was all written before the kill
    QCOMPARE(ids, existing ? std::vector<quint64>{11} : std::vector<quint64>{});

    ReviewLogAppender log(path);
    // First, not Second, so that the last record's id, 11, cannot be that of the interrupted
    // review, 22.
    QVERIFY(log.append(First).ok);
    const ReviewLogContents after = readReviewLog(readBytes(path));
    QCOMPARE(after.skippedLines, 0);
    QVERIFY(!after.cutShortLastLine);
    QCOMPARE(after.records.back().cardId, First.cardId);
}

// A disk that fills up in the middle of the line, in a child limited to the file's size
// and a few bytes more.
void TestReviewLogAppender::fullDisk() {
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    QVERIFY(writeBytes(logPath(), Existing));
    const QString path = logPath();
    // Ten bytes of Second's line still fit, "22,1,17350", and the rest does not. The limit is set
    // in the child because it would hold for the whole test program.
    const std::optional<FileResult> child =
        runInChildProcess([]() { return limitFileSize(Existing.size() + 10); },
                          [path]() { return ReviewLogAppender(path).append(Second); });
    // Unlike a killed child, this one has to live on and report the failure.
    QVERIFY(child);
    QVERIFY(!child->ok);
    QVERIFY2(child->error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(child->error));
    // The ten bytes that did fit are taken off by the failing append itself, not left for the next
    // one.
    QCOMPARE(readBytes(path), Existing);
}

void TestReviewLogAppender::folderInTheWay() {
    // Makes a folder of the log's own name, which cannot be opened for writing as a file.
    QVERIFY(QDir().mkpath(logPath()));
    const FileResult result = ReviewLogAppender(logPath()).append(First);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
}

QTEST_GUILESS_MAIN(TestReviewLogAppender)
#include "test_reviewlogappender.moc"
