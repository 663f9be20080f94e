// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "core/files/cardsetfile.h"
#include "core/files/recoverycopy.h"
#include "core/files/settingsfile.h"
#include "failingfileoperations.h"
#include "numberedset.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using Step = FailingFileOperations::Step;

namespace {

// The three ways the program writes a file, each with the file it finds on the disk.
enum class Write { Save, Append, Settings };

// One planned failure: the use of step numbered call returns error. Uses are counted for each step
// on its own, from 1, so {Step::Write, 2, EIO} lets the first write pass and fails the second.
// Kills do not go through this type; the tests that need them call killAt.
struct Fault {
    Step step;
    int call;
    int error;
};
using Faults = QList<Fault>;

// The folder refuses new files: what makes a write change the file in place.
const Fault FolderTakesNoNewFiles{Step::CreateNew, 1, EACCES};

// The settings go under their real name, sets under one made up for the tests. Scene uses the same
// name for the reference file and the file under test.
QString fileName(Write write) {
    return write == Write::Settings ? QString::fromLatin1(SettingsFileName)
                                    : QStringLiteral("set.crd");
}

// What the program writes: 3 cards saved over a file of 200, 20 cards appended to a
// file of 3, the settings over older ones. growing saves 20 cards over a file of 3.
FileResult perform(Write write, const QString& path, FileOperations& files, bool growing = false) {
    // Scene calls this for its reference and the tests call it again for the file under test, so
    // what it writes has to be the same at each call. A value that changed between calls would
    // make complete useless for comparison.
    switch (write) {
    case Write::Save:
        // growing matters to this case alone. 3 cards over 200 leave a shorter file, which has to
        // be cut in a write in place; 20 over 3 leave a longer one, which needs room.
        return writeCardSetFile(path, *numberedSet(growing ? 20 : 3, QStringLiteral("new")), files);
    case Write::Append:
        return appendToCardSetFile(path, *numberedSet(20, QStringLiteral("new")), files);
    case Write::Settings: {
        // The fields not set here keep their defaults. Together they have to give other bytes than
        // the older settings in Scene, or failingStep stops at its first comparison.
        Settings settings;
        settings.cardOrder = CardOrder::RandomNonRepeating;
        settings.faceOrder = FaceOrder::BackFirst;
        settings.cardFont = QStringLiteral("DejaVu Serif");
        settings.colourChanges = 1;
        return writeSettingsFile(path, settings, files);
    }
    }
    // Reached only by a value outside the enum; the cases above each return.
    return {};
}

// A folder holding the file that a write finds, and the bytes a complete write leaves.
struct Scene {
    // The expected bytes are not spelled out but learned: the same write runs undisturbed on a
    // reference file that starts with the same old bytes. Only then is the file under test laid
    // down, still untouched by any write of the program.
    explicit Scene(Write write, bool growing = false) {
        path = dir.filePath(fileName(write));
        if (write == Write::Settings)
            old = "1\r\n1\r\n\r\n0\r\nDejaVu Sans\r\n0\r\n";
        else
            old = savedBytes(growing || write == Write::Append ? 3 : 200);
        // A folder apart from dir, so that the reference does not show up in names(). It goes when
        // the constructor ends, by which time complete has been read.
        QTemporaryDir scratch;
        const QString reference = scratch.filePath(fileName(write));
        // The reference needs the old bytes too: an append leaves old and new cards together, so a
        // reference begun empty would give the wrong bytes.
        setUp(reference);
        perform(write, reference, systemFileOperations(), growing);
        complete = readBytes(reference);
        setUp(path);
    }

    // A scene that cannot be set up would test nothing: the test program stops there.
    void setUp(const QString& file) const {
        if (!writeBytes(file, old))
            qFatal("The test cannot write %s", qPrintable(file));
    }

    // The old set is made by the program's own writer and read back, so an append finds a file in
    // the form the program itself saves.
    static QByteArray savedBytes(int cards) {
        QTemporaryDir scratch;
        const QString path = scratch.filePath(QStringLiteral("old.crd"));
        writeCardSetFile(path, *numberedSet(cards, QStringLiteral("old")));
        return readBytes(path);
    }

    // Only the file itself: no new file left behind.
    QStringList names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::System); }

    // Deletes the folder and what is in it when the scene goes. That takes write permission on the
    // folder, so a test that closes it must open it again first.
    QTemporaryDir dir;
    QString path;
    // What the file holds before the write, compared byte for byte wherever a write has to leave
    // it alone or put it back.
    QByteArray old;
    QByteArray complete;
};

// chmod is not cut down by the umask, so the file gets exactly the mode given. It follows links:
// given a link, it changes the target.
bool setMode(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// For the child process: a user that file permissions bind. Root is not one, so a test
// run as root goes on as the user nobody.
bool becomeOrdinaryUser() {
    // Not being root is enough, and becomeNobody is then not called. The tests hand this to
    // runInChildProcess, directly or inside prepare, so the test process keeps its own user and
    // can still clean up.
    return ::geteuid() != 0 || becomeNobody();
}

// Names instead of numbers, so that a failed comparison reads "old" against "damaged". QCOMPARE
// compares C strings by their text, not by their address.
const char* contentName(FileContent content) {
    switch (content) {
    case FileContent::Old:
        return "old";
    case FileContent::New:
        return "new";
    case FileContent::Damaged:
        return "damaged";
    }
    return "?";
}

// The file holds what the result says, and the message tells it too: the old bytes,
// the complete new ones, or (said as damaged, where a change in place could not be
// undone) anything. The message names the system's reason.
void verifyOutcome(const Scene& scene, const FileResult& result, FileContent expected, bool ok,
                   int reason) {
    // A failed QCOMPARE or QVERIFY returns from this function only, not from the test that called
    // it. A test that goes on afterwards has to ask QTest::currentTestFailed() first.
    QCOMPARE(contentName(result.content), contentName(expected));
    QCOMPARE(result.ok, ok);
    const QByteArray bytes = readBytes(scene.path);
    if (expected == FileContent::Old)
        QCOMPARE(bytes, scene.old);
    // For Damaged neither comparison applies: the bytes may be any mix, and what is checked is the
    // result and its message.
    if (expected == FileContent::New)
        QCOMPARE(bytes, scene.complete);
    // The folder must hold the one name and nothing else, so this function does not suit a scene
    // with links or further files; the tests that add links compare for themselves.
    QCOMPARE(scene.names(), QStringList{QFileInfo(scene.path).fileName()});
    if (ok) {
        // On success reason is not looked at, which is why successful rows can give 0 and fullDisk
        // can pass EFBIG even where the bytes fit.
        QCOMPARE(result.error, QString());
        return;
    }
    // The reason is looked for as the system's own text for the number: a row with EIO wants
    // strerror(EIO) somewhere in the message. That text comes in the locale's encoding, hence
    // fromLocal8Bit.
    QVERIFY2(result.error.contains(QString::fromLocal8Bit(std::strerror(reason))),
             qPrintable(result.error));
    // strerror gives such a text for a number that is no known error, so this catches a message
    // built from a wrong or lost errno.
    QVERIFY(!result.error.contains(QStringLiteral("Unknown error")));
    // Only failures get this far, so New here means that the bytes are all in the file but the
    // disk did not confirm them, as when syncing the folder fails after the rename.
    const char* told = expected == FileContent::Old   ? "The file was left as it was."
                       : expected == FileContent::New ? "The new content is in the file"
                                                      : "the file may be damaged";
    QVERIFY2(result.error.contains(QLatin1String(told)), qPrintable(result.error));
}

} // namespace

// Qt Test runs the private slots as tests, once for each row that the slot of the same name with
// _data adds; the two must be renamed together. The tests go from errors made up in this process,
// through size limits and kills in a child process, to real file permissions.
class TestWriteFailures : public QObject {
    Q_OBJECT
private slots:
    void failingStep_data();
    void failingStep();
    void fullDisk_data();
    void fullDisk();
    void killedMidWay_data();
    void killedMidWay();
    void killedInPlace_data();
    void killedInPlace();
    void folderClosedToNewFiles_data();
    void folderClosedToNewFiles();
    void writeProtectedFileIsLeftAlone();
    void readOnlyFileIsNotReplaced_data();
    void readOnlyFileIsNotReplaced();
    void appendInPlaceLeavesTheOldBytesAlone();
    void replacingKeepsPermissionsAndLinks();
    void aChainOfLinksStaysAndItsTargetChanges();
    void theNewFileIsPrivateUntilItReplacesOne();
};

// Each row gives the faults, then what the file must hold, whether the write succeeds, and the
// error its message must name. The call numbers follow the order in which the write uses a step,
// so a call added or dropped in the writing code can shift a fault to another place.
void TestWriteFailures::failingStep_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<FileContent>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("reason"); // the error number the message must name

    const auto Old = FileContent::Old;
    const auto New = FileContent::New;
    const auto Damaged = FileContent::Damaged;
    // Listed first in a row, this sends the write in place. The faults after it then count calls
    // of that write, where the first Write and the first SyncData belong to the recovery copy and
    // the second ones to the file itself.
    const Fault InPlace = FolderTakesNoNewFiles;

    // Save: through a new file in the same folder.
    QTest::newRow("save: examining the file fails")
        << Write::Save << Faults{{Step::Status, 1, EIO}} << Old << false << EIO;
    // A full disk is no reason to go in place: the save ends here. EACCES, as in InPlace, and
    // EPERM, in a row further down, are the refusals after which it goes on in the file itself.
    QTest::newRow("save: no new file can be made")
        << Write::Save << Faults{{Step::CreateNew, 1, ENOSPC}} << Old << false << ENOSPC;
    // Only the first call meets a taken name, so the next try must succeed. The other name must
    // not be mistaken for a folder that refuses new files.
    QTest::newRow("save: a name already taken is passed over")
        << Write::Save << Faults{{Step::CreateNew, 1, EEXIST}} << New << true << 0;
    QTest::newRow("save: the permissions cannot be copied")
        << Write::Save << Faults{{Step::SetPermissions, 1, EPERM}} << Old << false << EPERM;
    QTest::newRow("save: the disk fills up")
        << Write::Save << Faults{{Step::Write, 1, ENOSPC}} << Old << false << ENOSPC;
    QTest::newRow("save: the disk does not confirm the bytes")
        << Write::Save << Faults{{Step::SyncData, 1, EIO}} << Old << false << EIO;
    // EINVAL says that syncing is not supported there, not that bytes were lost, so the save
    // counts as done. EIO in the row above is a real failure.
    QTest::newRow("save: a file system without sync")
        << Write::Save << Faults{{Step::SyncData, 1, EINVAL}} << New << true << 0;
    // Two interruptions in a row: a wait that is repeated just once would still fail here.
    QTest::newRow("save: a wait for the disk is interrupted")
        << Write::Save << Faults{{Step::SyncData, 1, EINTR}, {Step::SyncData, 2, EINTR}} << New
        << true << 0;
    // EPERM is the usual answer to a user who may not give files away, so the save goes on without
    // the owner. Another error, as in the next row, ends it before the file is replaced.
    QTest::newRow("save: the old owner cannot be given back")
        << Write::Save << Faults{{Step::SetOwner, 1, EPERM}} << New << true << 0;
    QTest::newRow("save: the owner fails otherwise")
        << Write::Save << Faults{{Step::SetOwner, 1, EIO}} << Old << false << EIO;
    QTest::newRow("save: an attribute cannot be copied")
        << Write::Save << Faults{{Step::CopyAttributes, 1, EPERM}} << New << true << 0;
    // Unlike EBUSY further down, EPERM here must not end the save: the new content still has to
    // arrive, and no second name may stay in the folder.
    QTest::newRow("save: the folder refuses the rename onto the file")
        << Write::Save << Faults{{Step::Rename, 1, EPERM}} << New << true << 0;
    // Both lock calls fail, so the save has to get by with no lock at all. ENOLCK means that locks
    // cannot be had; EWOULDBLOCK, in the next row, means that someone holds one, and then the file
    // must not be touched.
    QTest::newRow("save: the file has no locks")
        << Write::Save << Faults{{Step::Lock, 1, ENOLCK}, {Step::Lock, 2, ENOLCK}} << New << true
        << 0;
    QTest::newRow("save: another program holds the file locked")
        << Write::Save << Faults{{Step::Lock, 1, EWOULDBLOCK}} << Old << false << EWOULDBLOCK;
    QTest::newRow("append: another program holds the file locked")
        << Write::Append << Faults{{Step::Lock, 1, EWOULDBLOCK}} << Old << false << EWOULDBLOCK;
    // Listing the folder and asking for its name limit may fail without harm to the save; this row
    // and the next hold it to that.
    QTest::newRow("save: the folder cannot be listed")
        << Write::Save << Faults{{Step::ListFolder, 1, EACCES}} << New << true << 0;
    QTest::newRow("save: the folder's name limit is unknown")
        << Write::Save << Faults{{Step::NameLimit, 1, EIO}} << New << true << 0;
    QTest::newRow("save: the locked file cannot be examined")
        << Write::Save << Faults{{Step::HandleStatus, 1, EIO}} << Old << false << EIO;
    // The status calls of a save run in this order: 1 examines the file, 2 checks the name after
    // the lock, 3 checks it before the rename. A failure at any of them comes before the
    // replacement, so the old bytes stay.
    QTest::newRow("save: checking the name before the rename fails")
        << Write::Save << Faults{{Step::Status, 3, EIO}} << Old << false << EIO;
    QTest::newRow("save: checking the name after the lock fails")
        << Write::Save << Faults{{Step::Status, 2, EIO}} << Old << false << EIO;
    // The first close of a save is the new file's and comes before the rename. An error reported
    // that late can therefore still leave the old file in place.
    QTest::newRow("save: closing reports a late write error")
        << Write::Save << Faults{{Step::Close, 1, EIO}} << Old << false << EIO;
    QTest::newRow("save: the new file cannot take the name")
        << Write::Save << Faults{{Step::Rename, 1, EBUSY}} << Old << false << EBUSY;
    // The rename has happened by now, so the file holds the new bytes though the write reports
    // failure. The three rows after this one are errors that do not count as a failure to confirm.
    QTest::newRow("save: the new name is not confirmed")
        << Write::Save << Faults{{Step::SyncFolder, 1, EIO}} << New << false << EIO;
    QTest::newRow("save: a folder without sync")
        << Write::Save << Faults{{Step::SyncFolder, 1, ENOTSUP}} << New << true << 0;
    QTest::newRow("save: a folder that may not be opened to be synced")
        << Write::Save << Faults{{Step::SyncFolder, 1, EACCES}} << New << true << 0;
    QTest::newRow("save: a wait for the folder is interrupted")
        << Write::Save << Faults{{Step::SyncFolder, 1, EINTR}} << New << true << 0;

    // Save where the folder takes no new file: in place, 200 cards cut down to 3.
    QTest::newRow("save in place: complete") << Write::Save << Faults{InPlace} << New << true << 0;
    QTest::newRow("save in place: the folder does not permit a new file")
        << Write::Save << Faults{{Step::CreateNew, 1, EPERM}} << New << true << 0;
    QTest::newRow("save in place: opening fails")
        << Write::Save << Faults{InPlace, {Step::OpenForWriting, 1, EACCES}} << Old << false
        << EACCES;
    // A write in place reads the old bytes before it changes any, since they are what the recovery
    // copy and the way back are made of. Without them it must not begin.
    QTest::newRow("save in place: reading fails")
        << Write::Save << Faults{InPlace, {Step::Read, 1, EIO}} << Old << false << EIO;
    // Write 1 goes to the recovery copy. With no copy kept, the file itself must not be touched,
    // so the old bytes are still there.
    QTest::newRow("save in place: no recovery copy can be kept")
        << Write::Save << Faults{InPlace, {Step::Write, 1, ENOSPC}} << Old << false << ENOSPC;
    QTest::newRow("save in place: the recovery copy is not confirmed")
        << Write::Save << Faults{InPlace, {Step::SyncData, 1, EIO}} << Old << false << EIO;
    // Write 2 is the first into the file itself. The old bytes must then be put back, which is
    // write 3: the next row fails that one as well and ends in Damaged.
    QTest::newRow("save in place: the disk fails mid-write")
        << Write::Save << Faults{InPlace, {Step::Write, 2, EIO}} << Old << false << EIO;
    QTest::newRow("save in place: the old bytes cannot go back")
        << Write::Save << Faults{InPlace, {Step::Write, 2, EIO}, {Step::Write, 3, EIO}} << Damaged
        << false << EIO;
    // The 3 new cards are already written over the start of the 200 old ones when the cut fails.
    // Leaving it there would mix new cards with old, so the old bytes have to go back.
    QTest::newRow("save in place: cutting to the new length fails")
        << Write::Save << Faults{InPlace, {Step::Truncate, 1, EIO}} << Old << false << EIO;
    // SyncData 1 was the copy's, 2 is the file's. The new bytes are all written by then, so the
    // result is New but not ok; in a save through a new file the same error comes before the
    // rename and leaves Old.
    QTest::newRow("save in place: the disk does not confirm the bytes")
        << Write::Save << Faults{InPlace, {Step::SyncData, 2, EIO}} << New << false << EIO;
    QTest::newRow("save in place: a wait for the disk is interrupted")
        << Write::Save << Faults{InPlace, {Step::SyncData, 2, EINTR}} << New << true << 0;
    QTest::newRow("save in place: closing reports a late write error")
        << Write::Save << Faults{InPlace, {Step::Close, 2, EIO}} << New << false << EIO;

    // Append: the old file is read, then replaced by old and new cards together.
    QTest::newRow("append: examining the file fails")
        << Write::Append << Faults{{Step::Status, 1, EIO}} << Old << false << EIO;
    QTest::newRow("append: the file cannot be opened")
        << Write::Append << Faults{{Step::OpenForReading, 1, EACCES}} << Old << false << EACCES;
    QTest::newRow("append: reading fails")
        << Write::Append << Faults{{Step::Read, 1, EIO}} << Old << false << EIO;
    // The old file is closed after the new one, whose close is call 1 in a row below. Its bytes
    // have been read by then, so an error here costs nothing.
    QTest::newRow("append: closing the file it read is no failure")
        << Write::Append << Faults{{Step::Close, 2, EIO}} << New << true << 0;
    QTest::newRow("append: the disk fills up")
        << Write::Append << Faults{{Step::Write, 1, ENOSPC}} << Old << false << ENOSPC;
    QTest::newRow("append: the disk does not confirm the bytes")
        << Write::Append << Faults{{Step::SyncData, 1, EIO}} << Old << false << EIO;
    QTest::newRow("append: closing the new file reports a late write error")
        << Write::Append << Faults{{Step::Close, 1, EIO}} << Old << false << EIO;
    // The number itself does not matter much here: what counts is that an error of the rename
    // reaches the message and leaves the old file.
    QTest::newRow("append: the new file cannot take the name")
        << Write::Append << Faults{{Step::Rename, 1, EXDEV}} << Old << false << EXDEV;
    QTest::newRow("append: the new name is not confirmed")
        << Write::Append << Faults{{Step::SyncFolder, 1, EIO}} << New << false << EIO;

    // Append where the folder takes no new file: the cards go after the old bytes.
    QTest::newRow("append in place: complete")
        << Write::Append << Faults{InPlace} << New << true << 0;
    // The old bytes are not overwritten by an append, so cutting the file back to its old length
    // is enough to undo it. The next row makes that cut fail too.
    QTest::newRow("append in place: the disk fills up")
        << Write::Append << Faults{InPlace, {Step::Write, 2, ENOSPC}} << Old << false << ENOSPC;
    // Two things go wrong, and the message must name the first, ENOSPC: that is what the user can
    // do something about, not the EIO of the cut.
    QTest::newRow("append in place: the file cannot be cut back")
        << Write::Append << Faults{InPlace, {Step::Write, 2, ENOSPC}, {Step::Truncate, 1, EIO}}
        << Damaged << false << ENOSPC;
    QTest::newRow("append in place: the disk does not confirm the bytes")
        << Write::Append << Faults{InPlace, {Step::SyncData, 2, EIO}} << New << false << EIO;

    // The settings file at the end of a run goes the same way.
    QTest::newRow("settings: the disk fills up")
        << Write::Settings << Faults{{Step::Write, 1, ENOSPC}} << Old << false << ENOSPC;
    QTest::newRow("settings: the disk does not confirm the bytes")
        << Write::Settings << Faults{{Step::SyncData, 1, EIO}} << Old << false << EIO;
    QTest::newRow("settings: the new file cannot take the name")
        << Write::Settings << Faults{{Step::Rename, 1, EIO}} << Old << false << EIO;
    QTest::newRow("settings in place: the disk fails mid-write")
        << Write::Settings << Faults{InPlace, {Step::Write, 2, EIO}} << Old << false << EIO;
}

void TestWriteFailures::failingStep() {
    QFETCH(Write, write);
    QFETCH(Faults, faults);
    QFETCH(FileContent, content);
    QFETCH(bool, ok);
    QFETCH(int, reason);

    const Scene scene(write);
    // Were the two equal, the comparisons of bytes could not tell a write that was done from one
    // that was not, and rows would pass for nothing.
    QCOMPARE_NE(scene.old, scene.complete);
    FailingFileOperations files;
    // The faults are set before the write begins, as the calls are counted from its start. They
    // are returned as errors and kill nothing, so no child process is needed here.
    for (const Fault& fault : faults)
        files.fail(fault.step, fault.call, fault.error);
    const FileResult result = perform(write, scene.path, files);
    verifyOutcome(scene, result, content, ok, reason);
}

void TestWriteFailures::fullDisk_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("growing"); // a save of 20 cards over 3
    QTest::addColumn<qint64>("limit"); // bytes a file may hold
    QTest::addColumn<bool>("fits");

    for (const Write write : {Write::Save, Write::Append, Write::Settings}) {
        const char* name = write == Write::Save     ? "save"
                           : write == Write::Append ? "append"
                                                    : "settings";
        // Built only to learn the sizes; fullDisk() makes a scene of its own. The limits fit there
        // because a scene with the same arguments has the same bytes.
        const Scene scene(write);
        const qint64 size = scene.complete.size();
        // For a complete file of 1000 bytes the limits are 0, 1, 500, 999 and 1000. Only the last
        // has room, so a write one byte short must fail just like one with no room at all.
        const QList<qint64> limits{0, 1, size / 2, size - 1, size};
        for (const qint64 limit : limits) {
            QTest::addRow("%s, room for %lld of %lld bytes", name, limit, size)
                << write << false << false << limit << (limit == size);
        }
    }
    // In place, the old bytes stay where they are and only the rest has to fit.
    const Scene append(Write::Append);
    const Scene growing(Write::Save, true);
    // The two writes in place that make the file longer. A save of 3 cards over 200 would need no
    // more room than the file already has.
    for (const Scene* scene : {&append, &growing}) {
        const bool isAppend = scene == &append;
        const char* name = isAppend ? "append in place" : "save in place of a shorter file";
        const qint64 old = scene->old.size();
        const qint64 size = scene->complete.size();
        // With 100 old bytes and 700 when complete, the limits are 100, 101, 400, 699 and 700.
        // They start at the old size, because the file already holds that much before the write.
        for (const qint64 limit : {old, old + 1, (old + size) / 2, size - 1, size}) {
            QTest::addRow("%s, room for %lld of %lld bytes", name, limit, size)
                << (isAppend ? Write::Append : Write::Save) << true << !isAppend << limit
                << (limit == size);
        }
    }
}

void TestWriteFailures::fullDisk() {
    QFETCH(Write, write);
    QFETCH(bool, inPlace);
    QFETCH(bool, growing);
    QFETCH(qint64, limit);
    QFETCH(bool, fits);

    const Scene scene(write, growing);
    // The limit is set in the child, where it cannot hinder the test process in making its next
    // scenes.
    const auto result = runInChildProcess([&] { return limitFileSize(limit); },
                                          [&] {
                                              FailingFileOperations files;
                                              // Only the first CreateNew is refused, the one
                                              // beside the file. A later one still goes through.
                                              if (inPlace)
                                                  files.fail(FolderTakesNoNewFiles.step, 1,
                                                             FolderTakesNoNewFiles.error);
                                              return perform(write, scene.path, files, growing);
                                          });
    QVERIFY(result);
    // A write past a process's file size limit fails with EFBIG, not with the ENOSPC of a disk
    // that is really full, so that is the reason the message must name.
    verifyOutcome(scene, *result, fits ? FileContent::New : FileContent::Old, fits, EFBIG);
}

void TestWriteFailures::killedMidWay_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("call");
    QTest::addColumn<FileContent>("content");

    QTest::newRow("save, halfway through the bytes")
        << Write::Save << Step::Write << 1 << FileContent::Old;
    QTest::newRow("save, waiting for the disk")
        << Write::Save << Step::SyncData << 1 << FileContent::Old;
    QTest::newRow("save, before the new file takes the name")
        << Write::Save << Step::Rename << 1 << FileContent::Old;
    // The rename divides the rows: a kill at any step before it leaves the old bytes, and syncing
    // the folder is the first step here that comes after it.
    QTest::newRow("save, after it took the name")
        << Write::Save << Step::SyncFolder << 1 << FileContent::New;
    QTest::newRow("append, halfway through the bytes")
        << Write::Append << Step::Write << 1 << FileContent::Old;
    QTest::newRow("append, before the new file takes the name")
        << Write::Append << Step::Rename << 1 << FileContent::Old;
    QTest::newRow("settings, halfway through the bytes")
        << Write::Settings << Step::Write << 1 << FileContent::Old;
}

// The program killed at any moment leaves the old file or the new one, never a torn
// one. A half-written new file may stay behind beside it.
void TestWriteFailures::killedMidWay() {
    QFETCH(Write, write);
    QFETCH(Step, step);
    QFETCH(int, call);
    QFETCH(FileContent, content);

    const Scene scene(write);
    // killAt ends the whole process, so the write has to run in a child. There is nothing to
    // prepare in it, hence the function that just returns true.
    const auto result = runInChildProcess([] { return true; },
                                          [&] {
                                              FailingFileOperations files;
                                              files.killAt(step, call);
                                              return perform(write, scene.path, files);
                                          });
    QVERIFY(!result); // it did not live to tell
    // verifyOutcome does not fit: there is no result to check, and a second name in the folder is
    // allowed here.
    QCOMPARE(readBytes(scene.path), content == FileContent::Old ? scene.old : scene.complete);
}

void TestWriteFailures::killedInPlace_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("growing");
    // Saving over a longer file also has to cut it, over a shorter one to extend it, so a kill can
    // tear the two in different ways.
    QTest::newRow("save over a longer file") << Write::Save << false;
    QTest::newRow("save over a shorter file") << Write::Save << true;
    QTest::newRow("append") << Write::Append << false;
    QTest::newRow("settings") << Write::Settings << false;
}

// A write in place killed at any step leaves the file old or complete, or its old content
// in the recovery copy; once it is complete, the copy is gone.
void TestWriteFailures::killedInPlace() {
    QFETCH(Write, write);
    QFETCH(bool, growing);
    int kills = 0;
    // 10 steps with 4 calls each make 40 scenes and child processes for every row. Many of these
    // pairs do not occur in a given write, and the child then finishes normally.
    for (const Step step :
         {Step::OpenForWriting, Step::Read, Step::CreateNew, Step::Write, Step::SyncData,
          Step::Close, Step::Rename, Step::SyncFolder, Step::Truncate, Step::Remove}) {
        for (int call = 1; call <= 4; ++call) {
            const Scene scene(write, growing);
            const auto result = runInChildProcess(
                [] { return true; },
                [&] {
                    FailingFileOperations files;
                    files.fail(FolderTakesNoNewFiles.step, 1, FolderTakesNoNewFiles.error);
                    files.killAt(step, call);
                    return perform(write, scene.path, files, growing);
                });
            // The file is read before anything else is done, and find() is given these same bytes
            // to judge the copy by. Only a copy in state Kept counts below; any other state is
            // treated as no copy.
            const QByteArray bytes = readBytes(scene.path);
            const RecoveryCopy::Found found = RecoveryCopy::find(scene.path, bytes);
            const std::optional<QByteArray> copy = found.state == RecoveryCopy::Found::State::Kept
                                                       ? std::optional(found.oldContent)
                                                       : std::nullopt;
            // The copy lies outside the scene's folder and would outlive it. It is removed as soon
            // as it has been read and before the checks, since a failing check returns at once.
            RecoveryCopy::discard(systemFileOperations(), scene.path);
            if (result) { // the write had no such call and went through
                QVERIFY2(result->ok, qPrintable(result->error));
                QCOMPARE(bytes, scene.complete);
                QVERIFY(!copy);
                continue;
            }
            ++kills;
            const bool whole = bytes == scene.old || bytes == scene.complete;
            // An empty optional is unequal to any bytes, so a torn file without a copy fails here,
            // and so does one whose copy is not exactly the old content.
            QVERIFY2(
                whole || copy == scene.old,
                qPrintable(QStringLiteral("killed at call %1 of step %2: %3 bytes, %4")
                               .arg(call)
                               .arg(int(step))
                               .arg(bytes.size())
                               .arg(copy ? QStringLiteral("a copy of %1 bytes").arg(copy->size())
                                         : QStringLiteral("no copy"))));
        }
    }
    // Guards against a loop that tests nothing: if the kills stopped taking effect, all 40 writes
    // would go through and the checks above would still pass.
    QVERIFY(kills >= 10);
}

void TestWriteFailures::folderClosedToNewFiles_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("growing");
    QTest::addColumn<bool>("diskFull"); // no room past the old bytes
    QTest::addColumn<bool>("ok");

    QTest::newRow("save") << Write::Save << false << false << true;
    QTest::newRow("append") << Write::Append << false << false << true;
    QTest::newRow("settings") << Write::Settings << false << false << true;
    QTest::newRow("append to a full disk") << Write::Append << false << true << false;
    QTest::newRow("save over a shorter file on a full disk")
        << Write::Save << true << true << false;
}

// A shared set in a folder the user may not write to: the file itself may be written,
// but no new file can be made beside it.
void TestWriteFailures::folderClosedToNewFiles() {
    QFETCH(Write, write);
    QFETCH(bool, growing);
    QFETCH(bool, diskFull);
    QFETCH(bool, ok);
    // A trial child that changes its user and does nothing more. If even that gives no result, the
    // permissions set below would bind nobody and the test would prove nothing.
    if (!runInChildProcess(becomeOrdinaryUser, [] { return FileResult::success(); }))
        QSKIP("Root here may not act as another user, and root may write to any folder.");

    const Scene scene(write, growing);
    const QString folder = scene.dir.path();
    // In a run as root the child is another user than the file's owner, so the file has to be
    // writable for all.
    QVERIFY(setMode(scene.path, 0666));
    // 0555 lets the child enter and list the folder but make, rename or remove nothing in it. It
    // binds the folder's owner as well, so the test also works when not run as root.
    QVERIFY(setMode(folder, 0555));
    // Declared after scene and so run before its destructor, on every return from here on. Without
    // it the temporary folder could not be emptied.
    const auto reopen = qScopeGuard([&] { setMode(folder, 0700); });

    // Room for one byte more than the old content: with 100 old bytes the file may grow to 101.
    // The write can thus start past the old end but not finish, and has to be undone.
    const qint64 limit = scene.old.size() + 1;
    // The limit is set only where the row asks for a full disk, and only once the change of user
    // has succeeded.
    const auto prepare = [&] {
        return becomeOrdinaryUser() && (!diskFull || limitFileSize(limit));
    };
    const auto result = runInChildProcess(
        prepare, [&] { return perform(write, scene.path, systemFileOperations(), growing); });
    QVERIFY(result);
    verifyOutcome(scene, *result, ok ? FileContent::New : FileContent::Old, ok, EFBIG);
    if (QTest::currentTestFailed())
        return;

    // A new file cannot be made there at all.
    const QString fresh = QDir(folder).filePath(QStringLiteral("fresh.crd"));
    // With no file of that name there is nothing to change in place, so the refusal of the folder
    // is final and must reach the user as EACCES.
    const auto refused = runInChildProcess(
        prepare, [&] { return perform(Write::Save, fresh, systemFileOperations()); });
    QVERIFY(refused);
    QVERIFY(!refused->ok);
    QVERIFY2(refused->error.contains(QString::fromLocal8Bit(std::strerror(EACCES))),
             qPrintable(refused->error));
    // For a file that did not exist, the message must not say that it was left as it was.
    QVERIFY(refused->error.contains(QStringLiteral("No file was made.")));
    QVERIFY(!QFile::exists(fresh));
}

// Replacing a write-protected file by a new one would get round its protection.
void TestWriteFailures::writeProtectedFileIsLeftAlone() {
    if (!runInChildProcess(becomeOrdinaryUser, [] { return FileResult::success(); }))
        QSKIP("Root here may not act as another user, and root may write to any file.");
    for (const Write write : {Write::Save, Write::Append}) {
        const Scene scene(write);
        // The file's mode is now the one obstacle: the folder, open to all, would let the child
        // make a new file and rename it over this one.
        QVERIFY(setMode(scene.path, 0444));
        QVERIFY(setMode(scene.dir.path(), 0777));
        const auto result = runInChildProcess(
            becomeOrdinaryUser, [&] { return perform(write, scene.path, systemFileOperations()); });
        QVERIFY(result);
        verifyOutcome(scene, *result, FileContent::Old, false, EACCES);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestWriteFailures::readOnlyFileIsNotReplaced_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<int>("refusal"); // what the system says of the file; 0: a real one
    for (const Write write : {Write::Save, Write::Append, Write::Settings}) {
        const char* name = write == Write::Save     ? "save"
                           : write == Write::Append ? "append"
                                                    : "settings";
        QTest::addRow("%s: a file made read-only", name) << write << EACCES;
        QTest::addRow("%s: a read-only file system", name) << write << EROFS;
        // 0 stands for a refusal that is not made up: readOnlyFileIsNotReplaced() then sets a real
        // mode and runs the write as an ordinary user.
        QTest::addRow("%s: the user's own file at 0444", name) << write << 0;
    }
}

// A file that may not be written is never replaced by a rename, though the folder would
// let the new file take its name: the owner's own read-only file stays as it is.
void TestWriteFailures::readOnlyFileIsNotReplaced() {
    QFETCH(Write, write);
    QFETCH(int, refusal);
    const Scene scene(write);
    if (refusal != 0) {
        FailingFileOperations files;
        files.refusedWrites = refusal;
        const FileResult result = perform(write, scene.path, files);
        verifyOutcome(scene, result, FileContent::Old, false, refusal);
        // The refusal has to be noticed before anything is tried on the file: neither a rename
        // onto it nor an attempt to open it for writing may have happened.
        QCOMPARE(files.calls(Step::Rename), 0);
        QCOMPARE(files.calls(Step::OpenForWriting), 0);
        return;
    }
    // Its owner's, in a folder the owner may write to: only its mode keeps it.
    QVERIFY(setMode(scene.dir.path(), 0777));
    // The file made by the scene belongs to the user running the test, possibly root. It is
    // removed so that the child can make it anew and own it, which the folder's 0777 permits.
    QVERIFY(QFile::remove(scene.path));
    const auto result = runInChildProcess(becomeOrdinaryUser, [&] {
        // The mode comes after the bytes, since at 0444 the owner could no longer open the file to
        // write them.
        if (!writeBytes(scene.path, scene.old) || !setMode(scene.path, 0444))
            return FileResult::failure(QStringLiteral("no scene"));
        return perform(write, scene.path, systemFileOperations());
    });
    if (!result)
        QSKIP("Root here may not act as another user, and root may write to any file.");
    // A failed set-up comes back as an ordinary failure too. Its own text keeps it apart from the
    // refusal that is being tested.
    QVERIFY2(result->error != QLatin1String("no scene"), "The child could not set up its file");
    verifyOutcome(scene, *result, FileContent::Old, false, EACCES);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(scene.path).constData(), &status), 0);
    // 07777 drops the file type from st_mode and keeps the permission bits. They must still be
    // 0444: an owner could loosen the mode, write and fail to put it back.
    QCOMPARE(status.st_mode & 07777, mode_t(0444));
}

void TestWriteFailures::appendInPlaceLeavesTheOldBytesAlone() {
    const Scene scene(Write::Append);
    FailingFileOperations files;
    files.fail(FolderTakesNoNewFiles.step, 1, FolderTakesNoNewFiles.error);
    verifyOutcome(scene, perform(Write::Append, scene.path, files), FileContent::New, true, 0);
    if (QTest::currentTestFailed())
        return;
    // The first write is the recovery copy's.
    QCOMPARE(files.writeOffsets.size(), 2);
    // The last write is the file's own, and it must start at or after the old end. The bytes alone
    // would not show this: a write that put the same old cards down again would leave an equal
    // file, yet put them at risk.
    QCOMPARE_GE(files.writeOffsets.last(), scene.old.size());
}

void TestWriteFailures::replacingKeepsPermissionsAndLinks() {
    const Scene scene(Write::Save);
    // A mode that is hard to get by accident: a new private file has 0600, and one made under the
    // common mask 022 has 0644.
    QVERIFY(setMode(scene.path, 0640));
    const QString link = scene.dir.filePath(QStringLiteral("link.crd"));
    QVERIFY(QFile::link(scene.path, link));

    // The save is given the link. A rename onto that name would replace the link by a file and
    // leave the set unchanged; the next two checks rule out both.
    QVERIFY(perform(Write::Save, link, systemFileOperations()).ok);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(scene.path), scene.complete);
    struct stat info {};
    QCOMPARE_EQ(::stat(QFile::encodeName(scene.path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));

    // A new file gets what the user's mask leaves of read and write for all.
    const QString fresh = scene.dir.filePath(QStringLiteral("fresh.crd"));
    QVERIFY(perform(Write::Save, fresh, systemFileOperations()).ok);
    // umask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
    // 022 the fresh file must have 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE_EQ(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0666 & ~mask));
}

void TestWriteFailures::aChainOfLinksStaysAndItsTargetChanges() {
    const Scene scene(Write::Save);
    const QString first = scene.dir.filePath(QStringLiteral("first.crd"));
    const QString second = scene.dir.filePath(QStringLiteral("second.crd"));
    QVERIFY(QFile::link(scene.path, first));
    QVERIFY(QFile::link(first, second));

    // The chain is second.crd to first.crd to set.crd. Following a single link would put the new
    // content in place of first.crd.
    QVERIFY(perform(Write::Save, second, systemFileOperations()).ok);
    // symLinkTarget() follows one link only, so each link of the chain is checked for itself.
    QCOMPARE(QFileInfo(second).symLinkTarget(), first);
    QCOMPARE(QFileInfo(first).symLinkTarget(), scene.path);
    QCOMPARE(readBytes(scene.path), scene.complete);
    // The links are listed with the file, in order of name; a new file left behind would be a
    // fourth entry.
    QCOMPARE(scene.names(), (QStringList{"first.crd", "second.crd", "set.crd"}));
}

// Until it takes the old file's name, the new one is the user's alone (its permissions
// are the old file's only once it is complete); a file with a new name is made as any
// new file is, for the mask to cut down.
void TestWriteFailures::theNewFileIsPrivateUntilItReplacesOne() {
    const Scene scene(Write::Save);
    QVERIFY(setMode(scene.path, 0644));
    FailingFileOperations replacing;
    QVERIFY(perform(Write::Save, scene.path, replacing).ok);
    // The whole list is compared, so exactly one file was made, and with 0600 although the old one
    // has 0644.
    QCOMPARE(replacing.createdPermissions, QList<uint>{0600});

    FailingFileOperations creating;
    QVERIFY(perform(Write::Save, scene.dir.filePath(QStringLiteral("fresh.crd")), creating).ok);
    // The mode asked for is recorded, before the system applies the mask; the mode that results is
    // checked in replacingKeepsPermissionsAndLinks().
    QCOMPARE(creating.createdPermissions, QList<uint>{0666});
}

QTEST_GUILESS_MAIN(TestWriteFailures)
#include "test_writefailures.moc"
