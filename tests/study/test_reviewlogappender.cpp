// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewlog.h"
#include "study/reviewlogappender.h"
#include "tests/core/childprocess.h"
#include "tests/core/failingfileoperations.h"
#include "tests/study/reviewlogentries.h"
#include "tests/support/testfiles.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Step = FailingFileOperations::Step;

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
    void noFailure_data();
    void noFailure();
    void entriesThatAreNoHistory_data();
    void entriesThatAreNoHistory();
    void danglingLinkGetsItsTarget();
    void twoProcessesKeepEveryReview();
    void killedAtRandomLeavesEveryLineWhole();
    void appendAllInTimeOrder();
    void appendAllIsAllOrNothing_data();
    void appendAllIsAllOrNothing();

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
    const QByteArray secondLine = reviewLogLine(Second);
    // A cut-short line must not become a review, nor a damaged line, by the next line end.
    QTest::newRow("most of a line") << Existing + secondLine.first(20) << Existing + secondLine;
    // A whole review is kept, whatever ends its line, and a missing end is put first.
    QTest::newRow("a review without its line end") << Existing.chopped(1) << Existing + secondLine;
    QTest::newRow("a review cut in its duration")
        << Existing + secondLine.chopped(3) << Existing + secondLine.chopped(3) + '\n' + secondLine;
    QTest::newRow("CR line ends") << QByteArray(Existing).replace('\n', '\r')
                                  << QByteArray(Existing).replace('\n', '\r') + secondLine;
    QTest::newRow("CR LF line ends") << QByteArray(Existing).replace("\n", "\r\n")
                                     << QByteArray(Existing).replace("\n", "\r\n") + secondLine;
    QTest::newRow("a header without its line end") << Header.chopped(1) << Header + secondLine;
    QTest::newRow("a few bytes") << Existing + "2" << Existing + secondLine;
    QTest::newRow("part of the header") << QByteArray("card_id,re") << Header + secondLine;
    QTest::newRow("empty file") << QByteArray() << Header + secondLine;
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
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::newRow("new file, write") << false << int(Step::Write) << ENOSPC;
    QTest::newRow("new file, sync") << false << int(Step::SyncData) << EIO;
    QTest::newRow("new file, making it") << false << int(Step::CreateNew) << EACCES;
    QTest::newRow("write") << true << int(Step::Write) << ENOSPC;
    QTest::newRow("sync") << true << int(Step::SyncData) << EIO;
    QTest::newRow("open") << true << int(Step::OpenForWriting) << EACCES;
    QTest::newRow("read of the tail") << true << int(Step::Read) << EIO;
    QTest::newRow("another program holds the lock") << true << int(Step::Lock) << EWOULDBLOCK;
    QTest::newRow("looking at the locked file") << true << int(Step::HandleStatus) << EIO;
    // The name may be lost at a power cut: the review is taken back and told as not written.
    QTest::newRow("new file, folder sync") << false << int(Step::SyncFolder) << EIO;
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

void TestReviewLogAppender::noFailure_data() {
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    // Once the disk holds the line, a failing close loses nothing.
    QTest::newRow("close") << true << int(Step::Close) << EIO;
    QTest::newRow("new file, close") << false << int(Step::Close) << EIO;
    // File systems that cannot sync (some FUSE, network and sync-tool folders).
    QTest::newRow("sync not supported") << true << int(Step::SyncData) << EINVAL;
    QTest::newRow("sync not implemented") << true << int(Step::SyncData) << ENOSYS;
    QTest::newRow("sync, operation not supported") << true << int(Step::SyncData) << ENOTSUP;
    QTest::newRow("new file, folder sync not supported")
        << false << int(Step::SyncFolder) << EINVAL;
    // A signal that cut the wait short: asked again.
    QTest::newRow("sync cut short by a signal") << true << int(Step::SyncData) << EINTR;
    QTest::newRow("new file, folder sync cut short by a signal")
        << false << int(Step::SyncFolder) << EINTR;
    // An append renames nothing, so a file with several names keeps them all.
    QTest::newRow("rename") << true << int(Step::Rename) << EIO;
}

// What is no failed write is not reported as one: the review is in the file once, and
// the window goes on (a review told as not written is answered, and written, again).
void TestReviewLogAppender::noFailure() {
    QFETCH(bool, existing);
    QFETCH(int, step);
    QFETCH(int, error);
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    if (existing)
        QVERIFY(writeBytes(logPath(), Existing));
    FailingFileOperations files;
    files.fail(Step(step), 1, error);
    const FileResult result = ReviewLogAppender(logPath(), files).append(Second);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(idsIn(logPath()),
             existing ? std::vector<quint64>({11, 22}) : std::vector<quint64>{22});
}

void TestReviewLogAppender::entriesThatAreNoHistory_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder") << "folder"
                            << "It is a folder, not a file.";
    QTest::newRow("FIFO") << "fifo"
                          << "It is a named pipe (FIFO), not a file.";
    QTest::newRow("socket") << "socket"
                            << "It is a socket, not a file.";
    QTest::newRow("larger than 1 GiB")
        << "huge"
        << "It is larger than 1 GiB, far larger than decades of reviews.";
}

// Nothing is written to what is no history, and the refusal says what it is.
void TestReviewLogAppender::entriesThatAreNoHistory() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    QVERIFY(makeEntry(kind, logPath()));
    const QFileInfo before(logPath());
    const FileResult result = ReviewLogAppender(logPath()).append(Second);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(message), qPrintable(result.error));
    const QFileInfo after(logPath());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
}

// A link to a history not made yet leads to where it is to be made, as a save does.
void TestReviewLogAppender::danglingLinkGetsItsTarget() {
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    const QString target = m_folder->filePath(QStringLiteral("synced/reviews.csv"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(QFile::link(target, logPath()));
    ReviewLogAppender log(logPath());
    for (const ReviewRecord& record : {First, Second}) {
        const FileResult result = log.append(record);
        QVERIFY2(result.ok, qPrintable(result.error));
    }
    QVERIFY(QFileInfo(logPath()).isSymLink());
    QCOMPARE(readBytes(target), Existing + reviewLogLine(Second));
}

namespace {

// Appends count reviews of card first, first + 1, …, in a child process; the child's id.
pid_t appendingChild(const QString& path, quint64 first, int count) {
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ReviewLogAppender log(path);
    for (int i = 0; i < count; ++i) {
        const ReviewRecord record{first + quint64(i), 3, 1735000000000 + i, 1000 + i};
        if (!log.append(record).ok)
            ::_exit(1);
    }
    ::_exit(0);
}

bool exitedWell(pid_t child) {
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace

// Two running copies of the program answering at once: each takes its turn at the end
// of the file, and not one review is lost or torn.
void TestReviewLogAppender::twoProcessesKeepEveryReview() {
    constexpr int Each = 2000;
    const QString path = logPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // Ids of unequal length, so that a line written over another would leave a fragment.
    const pid_t left = appendingChild(path, 1, Each);
    const pid_t right = appendingChild(path, 1'000'000'000'000, Each);
    const bool leftDone = exitedWell(left);
    const bool rightDone = exitedWell(right);
    QVERIFY(leftDone && rightDone);
    const ReviewLogContents contents = readReviewLog(readBytes(path));
    QCOMPARE(contents.skippedLines, 0);
    QVERIFY(!contents.cutShortLastLine);
    QCOMPARE(int(contents.records.size()), 2 * Each);
    // Each writer's reviews in the order it wrote them.
    quint64 nextLeft = 1;
    quint64 nextRight = 1'000'000'000'000;
    for (const ReviewRecord& record : contents.records) {
        quint64& expected = record.cardId < 1'000'000'000'000 ? nextLeft : nextRight;
        QCOMPARE(record.cardId, expected);
        ++expected;
    }
    QCOMPARE(nextLeft, quint64(1 + Each));
    QCOMPARE(nextRight, quint64(1'000'000'000'000 + Each));
    QCOMPARE(readBytes(path).count(ReviewLogHeader), 1);
}

// A child appending without end is killed at random moments: every line in the file is
// whole, each review follows the one before, and the next append goes on after them.
void TestReviewLogAppender::killedAtRandomLeavesEveryLineWhole() {
    const QString path = logPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QRandomGenerator random(31);
    QElapsedTimer time;
    time.start();
    quint64 next = 1;
    for (int kill = 0; kill < 60 && time.elapsed() < 20'000; ++kill) {
        const pid_t child = appendingChild(path, next, 1'000'000);
        QVERIFY(child > 0);
        ::usleep(useconds_t(random.bounded(1'000, 15'000)));
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        const ReviewLogContents contents = readReviewLog(readBytes(path));
        QCOMPARE(contents.skippedLines, 0);
        quint64 expected = 1;
        for (const ReviewRecord& record : contents.records) {
            QCOMPARE(record.cardId, expected);
            ++expected;
        }
        // The next writer starts on a line of its own.
        const FileResult result = ReviewLogAppender(path).append({expected, 3, 1, 0});
        QVERIFY2(result.ok, qPrintable(result.error));
        next = expected + 1;
        const ReviewLogContents after = readReviewLog(readBytes(path));
        QCOMPARE(after.skippedLines, 0);
        QVERIFY(!after.cutShortLastLine);
        QCOMPARE(after.records.back().cardId, expected);
    }
}

namespace {

// Reviews brought in from elsewhere, not in time order; two at one moment.
const std::vector<ReviewRecord> Imported{{33, 3, 1735000300000, 0},
                                         {31, 1, 1735000100000, 0},
                                         {32, 4, 1735000200000, 0},
                                         {34, 2, 1735000200000, 0}};

} // namespace

// Many reviews in one step: after what is there (a last review without its line end keeps
// it), in time order, those at one moment in the order given.
void TestReviewLogAppender::appendAllInTimeOrder() {
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    QVERIFY(writeBytes(logPath(), Existing.chopped(1)));
    ReviewLogAppender log(logPath());
    const FileResult result = log.appendAll(Imported);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(idsIn(logPath()), (std::vector<quint64>{11, 31, 32, 34, 33}));
    QCOMPARE(readBytes(logPath()).count('\n'), 6);
    // And then one more, on a line of its own.
    QVERIFY(log.append(Second).ok);
    QCOMPARE(idsIn(logPath()), (std::vector<quint64>{11, 31, 32, 34, 33, 22}));

    // A new history is made as append() makes it.
    const QString other = m_folder->filePath(QStringLiteral("other/reviews.csv"));
    QVERIFY(ReviewLogAppender(other).appendAll(Imported).ok);
    QVERIFY(readBytes(other).startsWith(Header));
    QCOMPARE(idsIn(other), (std::vector<quint64>{31, 32, 34, 33}));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(other).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
}

void TestReviewLogAppender::appendAllIsAllOrNothing_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error"); // 0: killed there
    QTest::newRow("write") << int(Step::Write) << ENOSPC;
    QTest::newRow("sync") << int(Step::SyncData) << EIO;
    QTest::newRow("rename") << int(Step::Rename) << EIO;
    QTest::newRow("killed mid-write") << int(Step::Write) << 0;
    QTest::newRow("killed before the rename") << int(Step::Rename) << 0;
}

// A bulk append that fails, or is killed, leaves the history as it was: none of the
// reviews, nor part of them.
void TestReviewLogAppender::appendAllIsAllOrNothing() {
    QFETCH(int, step);
    QFETCH(int, error);
    QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
    QVERIFY(writeBytes(logPath(), Existing));
    const QString path = logPath();
    if (error != 0) {
        FailingFileOperations files;
        files.fail(Step(step), 1, error);
        const FileResult result = ReviewLogAppender(path, files).appendAll(Imported);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QString::fromLocal8Bit(std::strerror(error))),
                 qPrintable(result.error));
    } else {
        const std::optional<FileResult> child =
            runInChildProcess([]() { return true; },
                              [path, step]() {
                                  FailingFileOperations files;
                                  files.killAt(Step(step), 1);
                                  return ReviewLogAppender(path, files).appendAll(Imported);
                              });
        QVERIFY(!child);
    }
    QCOMPARE(readBytes(path), Existing);
    // The next append goes through, and a file a killed one left is not taken for the log.
    QVERIFY(ReviewLogAppender(path).appendAll(Imported).ok);
    QCOMPARE(idsIn(path), (std::vector<quint64>{11, 31, 32, 34, 33}));
}

QTEST_GUILESS_MAIN(TestReviewLogAppender)
#include "test_reviewlogappender.moc"
