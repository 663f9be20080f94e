// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "core/files/cardsetfile.h"
#include "core/files/recoverycopy.h"
#include "failingfileoperations.h"
#include "numberedset.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using Step = FailingFileOperations::Step;
using State = RecoveryCopy::Found::State;

namespace {

struct Fault {
    Step step;
    int call;
    int error; // 0: the process is killed there
};
using Faults = QList<Fault>;

// The folder refuses new files: what makes a write change the file in place.
const Fault InPlace{Step::CreateNew, 1, EACCES};

enum class Write { Save, Append };

QString recoveryFolder() {
    return QFileInfo(RecoveryCopy::pathFor(QStringLiteral("/any"))).absolutePath();
}

// Each test begins without a recovery folder; a link in its place is removed, not followed.
void removeRecoveryFolder() {
    const QString folder = recoveryFolder();
    if (QFileInfo(folder).isSymLink())
        QFile::remove(folder);
    else
        QDir(folder).removeRecursively();
}

uint modeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

FileResult perform(Write write, const QString& path, FileOperations& files) {
    return write == Write::Save
               ? writeCardSetFile(path, *numberedSet(3, QStringLiteral("saved")), files)
               : appendToCardSetFile(path, *numberedSet(20, QStringLiteral("added")), files);
}

// Runs the write in a child process with the faults; a kill among them gives nullopt.
std::optional<FileResult> performWith(Write write, const QString& path, const Faults& faults) {
    return runInChildProcess([] { return true; },
                             [&] {
                                 FailingFileOperations files;
                                 for (const Fault& fault : faults) {
                                     if (fault.error == 0)
                                         files.killAt(fault.step, fault.call);
                                     else
                                         files.fail(fault.step, fault.call, fault.error);
                                 }
                                 return perform(write, path, files);
                             });
}

// A set of 3 cards, and what the same write leaves when it is complete.
struct Scene {
    explicit Scene(Write write = Write::Save) {
        path = dir.filePath(QStringLiteral("set.crd"));
        QTemporaryDir scratch;
        const QString reference = scratch.filePath(QStringLiteral("set.crd"));
        if (!writeCardSetFile(path, *numberedSet(3, QStringLiteral("old"))).ok ||
            !writeCardSetFile(reference, *numberedSet(3, QStringLiteral("old"))).ok)
            qFatal("The test cannot write its set");
        whole = readBytes(path);
        perform(write, reference, systemFileOperations());
        complete = readBytes(reference);
    }

    // An append in place killed halfway through its write: the file ends inside a card,
    // and the copy holds the whole set.
    bool tear() {
        if (performWith(Write::Append, path, {InPlace, {Step::Write, 2, 0}}))
            return false; // not killed
        torn = readBytes(path);
        return torn != whole && torn.startsWith(whole) && found().state == State::Kept &&
               found().oldContent == whole;
    }

    RecoveryCopy::Found found() const { return RecoveryCopy::find(path, readBytes(path)); }

    QTemporaryDir dir;
    QString path;
    QByteArray whole;
    QByteArray complete;
    QByteArray torn;
};

} // namespace

Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(State)

class TestRecoveryCopies : public QObject {
    Q_OBJECT
private slots:
    void init() { removeRecoveryFolder(); }
    void cleanup() { removeRecoveryFolder(); }
    void aChangeCutShortIsNotBuiltOn_data();
    void aChangeCutShortIsNotBuiltOn();
    void aCopyTheFileNoLongerNeedsIsSettled_data();
    void aCopyTheFileNoLongerNeedsIsSettled();
    void onlyAPrivateCopyIsTaken_data();
    void onlyAPrivateCopyIsTaken();
};

void TestRecoveryCopies::aChangeCutShortIsNotBuiltOn_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("fileHolds"); // "torn" or "complete"
    QTest::addColumn<bool>("copyStays");    // still the whole set's

    QTest::newRow("an append is refused") << Write::Append << Faults{} << false << "torn" << true;
    QTest::newRow("an append in place is refused")
        << Write::Append << Faults{InPlace} << false << "torn" << true;
    // A save does not build on the file; once it is on the disk, the copy is of nothing.
    QTest::newRow("a save through a new file ends the copy")
        << Write::Save << Faults{} << true << "complete" << false;
    QTest::newRow("a save in place ends the copy once complete")
        << Write::Save << Faults{InPlace} << true << "complete" << false;
    // Until then the copy stays the whole set, never the torn file.
    QTest::newRow("a save in place that fails keeps the whole set's copy")
        << Write::Save << Faults{InPlace, {Step::Write, 2, EIO}} << false << "torn" << true;
    QTest::newRow("a save in place killed midway keeps the whole set's copy")
        << Write::Save << Faults{InPlace, {Step::Write, 2, 0}} << false << "" << true;
    QTest::newRow("a save through a new file that fails keeps the copy")
        << Write::Save << Faults{{Step::Write, 1, ENOSPC}} << false << "torn" << true;
}

// A change cut short left a torn file and the whole set in the copy: what comes next never
// appends to the torn bytes, nor puts them in the copy's place.
void TestRecoveryCopies::aChangeCutShortIsNotBuiltOn() {
    QFETCH(Write, write);
    QFETCH(Faults, faults);
    QFETCH(bool, ok);
    QFETCH(QString, fileHolds);
    QFETCH(bool, copyStays);

    Scene scene(write);
    QVERIFY(scene.tear());
    const std::optional<FileResult> result = performWith(write, scene.path, faults);
    const bool killed = !result;
    QCOMPARE(killed, fileHolds.isEmpty());
    if (result) {
        QCOMPARE(result->ok, ok);
        if (!ok && write == Write::Append)
            QVERIFY2(result->error.contains(QStringLiteral("a copy of what it held before was "
                                                           "kept")),
                     qPrintable(result->error));
    }
    const QByteArray bytes = readBytes(scene.path);
    if (fileHolds == QLatin1String("torn"))
        QCOMPARE(bytes, scene.torn);
    if (fileHolds == QLatin1String("complete"))
        QCOMPARE(bytes, scene.complete);
    const RecoveryCopy::Found found = scene.found();
    QCOMPARE(found.state, copyStays ? State::Kept : State::None);
    if (copyStays)
        QCOMPARE(found.oldContent, scene.whole);
}

void TestRecoveryCopies::aCopyTheFileNoLongerNeedsIsSettled_data() {
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<QString>("fileHolds"); // "old", "new" or "" for either or a mix
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("copyLeft"); // a file is still at the copy's place

    QTest::newRow("complete") << Faults{InPlace} << "new" << State::None << false;
    QTest::newRow("killed after the write, before the copy went")
        << Faults{InPlace, {Step::Remove, 1, 0}} << "new" << State::Settled << true;
    QTest::newRow("the copy could not be removed after the write")
        << Faults{InPlace, {Step::Remove, 1, EIO}} << "new" << State::Settled << true;
    QTest::newRow("the write failed and the old bytes went back")
        << Faults{InPlace, {Step::Write, 2, EIO}} << "old" << State::None << false;
    QTest::newRow("killed while the old bytes went back")
        << Faults{InPlace, {Step::Write, 2, EIO}, {Step::SyncData, 2, 0}} << "old" << State::Settled
        << true;
    QTest::newRow("killed midway through the write")
        << Faults{InPlace, {Step::Write, 2, 0}} << "" << State::Kept << true;
}

// A copy is of the change in progress: whatever the file holds once that change is over,
// whole old or whole new, the copy is of no use and is never offered.
void TestRecoveryCopies::aCopyTheFileNoLongerNeedsIsSettled() {
    QFETCH(Faults, faults);
    QFETCH(QString, fileHolds);
    QFETCH(State, state);
    QFETCH(bool, copyLeft);

    const Scene scene(Write::Save);
    performWith(Write::Save, scene.path, faults);
    const QByteArray bytes = readBytes(scene.path);
    if (fileHolds == QLatin1String("old"))
        QCOMPARE(bytes, scene.whole);
    if (fileHolds == QLatin1String("new"))
        QCOMPARE(bytes, scene.complete);
    QCOMPARE(QFileInfo::exists(RecoveryCopy::pathFor(scene.path)), copyLeft);
    const RecoveryCopy::Found found = scene.found();
    QCOMPARE(found.state, state);
    if (state == State::Kept)
        QCOMPARE(found.oldContent, scene.whole);

    // The next change settles a copy of no use without a word, and goes ahead.
    if (state == State::Settled) {
        FailingFileOperations files;
        files.fail(InPlace.step, InPlace.call, InPlace.error);
        const FileResult again = perform(Write::Append, scene.path, files);
        QVERIFY2(again.ok, qPrintable(again.error));
        QVERIFY(!QFileInfo::exists(RecoveryCopy::pathFor(scene.path)));
    }
}

void TestRecoveryCopies::onlyAPrivateCopyIsTaken_data() {
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("why"); // part of what the user is told

    QTest::newRow("a folder others may write to") << "open folder"
                                                  << "0777";
    QTest::newRow("a folder of another user's") << "foreign folder"
                                                << "another user";
    QTest::newRow("a linked folder") << "linked folder"
                                     << "symbolic link";
    QTest::newRow("a link at the copy's place") << "linked copy"
                                                << "symbolic link";
    QTest::newRow("a copy of another user's") << "foreign copy"
                                              << "not an ordinary file of yours";
    QTest::newRow("a copy with a second name") << "second name"
                                               << "not an ordinary file of yours";
    QTest::newRow("a pipe at the copy's place") << "pipe"
                                                << "not an ordinary file of yours";
}

// What could have been put there by someone else, or leads elsewhere, is never taken as a
// copy: it is not offered, not written over, not removed, and its folder's mode is not
// changed; a change in place, which would need a copy there, is refused and says why.
void TestRecoveryCopies::onlyAPrivateCopyIsTaken() {
    QFETCH(QString, setUp);
    QFETCH(QString, why);
    if (::geteuid() != 0 && setUp.startsWith(QLatin1String("foreign")))
        QSKIP("Only root can give a file to another user.");

    const Scene scene;
    const QString folder = recoveryFolder();
    const QString copy = RecoveryCopy::pathFor(scene.path);
    QTemporaryDir elsewhere;
    const QString secret = elsewhere.filePath(QStringLiteral("private"));
    const QByteArray planted = "planted\r\nBack\r\nx\r\ny\r\n";
    QVERIFY(writeBytes(secret, planted));
    QVERIFY(::chmod(QFile::encodeName(secret).constData(), 0600) == 0);
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray copyName = QFile::encodeName(copy);

    if (setUp == QLatin1String("linked folder")) {
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QVERIFY(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0755) == 0);
        QVERIFY(QFile::link(elsewhere.path(), folder));
        QVERIFY(QFile::copy(secret, elsewhere.filePath(QFileInfo(copy).fileName())));
    } else {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(folderName.constData(), setUp == "open folder" ? 0777 : 0700) == 0);
        if (setUp == QLatin1String("linked copy")) {
            QVERIFY(QFile::link(secret, copy));
        } else if (setUp == QLatin1String("pipe")) {
            QVERIFY(::mkfifo(copyName.constData(), 0600) == 0);
        } else {
            QVERIFY(writeBytes(copy, planted));
            if (setUp == QLatin1String("second name"))
                QVERIFY(::link(copyName.constData(),
                               QFile::encodeName(elsewhere.filePath("other")).constData()) == 0);
            if (setUp == QLatin1String("foreign copy"))
                QVERIFY(::chown(copyName.constData(), 65534, 65534) == 0);
            if (setUp == QLatin1String("foreign folder"))
                QVERIFY(::chown(folderName.constData(), 65534, 65534) == 0);
        }
    }
    const uint folderMode = modeOf(QFileInfo(folder).canonicalFilePath());

    const RecoveryCopy::Found found = scene.found();
    QCOMPARE(found.state, State::Untrusted);
    QVERIFY2(found.why.contains(why), qPrintable(found.why));
    QVERIFY(found.oldContent.isEmpty());

    // A change in place is refused, and says why; one through a new file goes ahead.
    FailingFileOperations files;
    files.fail(InPlace.step, InPlace.call, InPlace.error);
    const FileResult inPlace = perform(Write::Save, scene.path, files);
    QVERIFY(!inPlace.ok);
    QVERIFY2(inPlace.error.contains(why), qPrintable(inPlace.error));
    QCOMPARE(readBytes(scene.path), scene.whole);
    const FileResult throughNewFile = perform(Write::Append, scene.path, systemFileOperations());
    QVERIFY2(throughNewFile.ok, qPrintable(throughNewFile.error));

    // Nothing there was changed.
    RecoveryCopy::discard(systemFileOperations(), scene.path);
    QCOMPARE(modeOf(QFileInfo(folder).canonicalFilePath()), folderMode);
    QCOMPARE(readBytes(secret), planted);
    QCOMPARE(modeOf(secret), 0600u);
    if (setUp == QLatin1String("linked folder"))
        QVERIFY(QFileInfo(folder).isSymLink());
    else if (setUp == QLatin1String("linked copy"))
        QVERIFY(QFileInfo(copy).isSymLink());
    else if (setUp == QLatin1String("pipe"))
        QVERIFY(QFileInfo(copy).exists() && !QFileInfo(copy).isFile());
    else
        QCOMPARE(readBytes(copy), planted);
}

QTEST_GUILESS_MAIN(TestRecoveryCopies)
#include "test_recoverycopies.moc"
