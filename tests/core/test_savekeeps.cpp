// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "core/files/cardsetfile.h"
#include "failingfileoperations.h"
#include "numberedset.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using Step = FailingFileOperations::Step;

namespace {

// A user and a group that no account has: only root can give a file to them.
constexpr uid_t OtherUser = 1234;
constexpr gid_t OtherGroup = 1234;
// The identity that the child process is expected to have after becomeNobody(): a set that was
// replaced by a new file has to belong to this user, so the number must match the one that helper
// switches to.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

enum class Write { Save, Append };

// Save writes three cards and Append adds five, all named "new", while savedBytes() names its
// cards "old". The content is fixed, so completeBytes() can repeat the same write on a scratch
// file and get the bytes to expect. A test passes its own FileOperations to make a step fail or to
// be killed at it.
FileResult perform(Write write, const QString& path,
                   FileOperations& files = systemFileOperations()) {
    return write == Write::Save
               ? writeCardSetFile(path, *numberedSet(3, QStringLiteral("new")), files)
               : appendToCardSetFile(path, *numberedSet(5, QStringLiteral("new")), files);
}

// Here the caller picks the prefix and the number of cards, so that every single append can be
// found again in the finished set.
FileResult perform(Write write, const QString& path, const QString& prefix, int cards) {
    return write == Write::Save ? writeCardSetFile(path, *numberedSet(cards, prefix))
                                : appendToCardSetFile(path, *numberedSet(cards, prefix));
}

QByteArray encodedName(const QString& path) {
    return QFile::encodeName(path);
}

// A failed stat gives inode 0 instead of an error. Symbolic links are followed, so the result
// describes the file they lead to.
struct stat statusOf(const QString& path) {
    struct stat info {};
    if (::stat(encodedName(path).constData(), &info) != 0)
        info.st_ino = 0;
    return info;
}

// Every extended attribute of the file by name, the ACL among them.
QMap<QByteArray, QByteArray> attributes(const QString& path) {
    QMap<QByteArray, QByteArray> found;
    QByteArray names(4096, '\0');
    // The kernel returns the names one after the other, each ended by a zero byte. A negative size
    // means failure, also when the list does not fit the 4096 bytes, and gives an empty map.
    const ssize_t size = ::listxattr(encodedName(path).constData(), names.data(), names.size());
    if (size < 0)
        return found;
    // The zero byte after the last name makes split() return one empty piece at the end: two names
    // give three pieces. That piece, or the single empty one of an empty list, is skipped below.
    for (const QByteArray& name : names.first(size).split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value(4096, '\0');
        const ssize_t length =
            ::getxattr(encodedName(path).constData(), name.constData(), value.data(), value.size());
        // A value that cannot be read comes back as length -1 and is stored as empty, so its name
        // still takes part in the comparison.
        found.insert(name, value.first(qMax<ssize_t>(length, 0)));
    }
    return found;
}

// The bytes of an access ACL that gives OtherUser read access besides the mode's own
// entries, as the kernel stores it: a version, then tag, permissions and id per entry.
QByteArray aclGivingOtherUserRead() {
    // The result is 44 bytes: 4 for the version and 8 for each of the five entries. Numbers are
    // copied as they lie in memory, which is the kernel's layout on a little-endian machine.
    QByteArray acl;
    const auto put32 = [&](quint32 value) {
        acl.append(reinterpret_cast<const char*>(&value), 4);
    };
    const auto entry = [&](quint16 tag, quint16 permissions, quint32 id) {
        acl.append(reinterpret_cast<const char*>(&tag), 2);
        acl.append(reinterpret_cast<const char*>(&permissions), 2);
        put32(id);
    };
    // The kernel accepts the entries only in the order of their tags, and asks for a mask as soon
    // as a single user is named. The id 0xFFFFFFFF stands in entries that name nobody. With a mask
    // present, the mask is what the mode shows as group bits, so owner 6, mask 4 and others 0 keep
    // the file at 0640.
    put32(2);                   // version
    entry(0x01, 6, 0xFFFFFFFF); // the owner: read and write
    entry(0x02, 4, OtherUser);  // one more user: read
    entry(0x04, 4, 0xFFFFFFFF); // the owning group: read
    entry(0x10, 4, 0xFFFFFFFF); // the mask
    entry(0x20, 0, 0xFFFFFFFF); // everyone else: nothing
    return acl;
}

struct Folder {
    Folder() { QVERIFY(dir.isValid()); }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    // Hidden and special files are listed too, so a temporary file that a write leaves behind
    // makes a comparison with the expected names fail. The names come sorted, which those
    // comparisons rely on.
    QStringList names() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
    QTemporaryDir dir;
};

// The bytes come from the program's own writer in a folder that is gone on return, so the caller's
// folder holds nothing but what the test puts there.
QByteArray savedBytes(int cards) {
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("old.crd"));
    writeCardSetFile(path, *numberedSet(cards, QStringLiteral("old")));
    return readBytes(path);
}

// What a write leaves in a file that held old: the bytes it writes to a file of its own.
QByteArray completeBytes(Write write, const QByteArray& old) {
    // After Save the old content does not matter; after Append the new cards follow the old ones,
    // so three old cards and five new ones make eight. A failure gives empty bytes, which the
    // caller's comparison with the real file then reports.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("set.crd"));
    if (!writeBytes(path, old) || !perform(write, path).ok)
        return {};
    return readBytes(path);
}

// Whether user attributes work depends on the file system below the folder, so it is tried on a
// real file. The probe is removed in either case, since later checks may list the folder.
bool takesUserAttributes(const QString& folder) {
    const QString probe = QDir(folder).filePath(QStringLiteral("probe"));
    const bool written = writeBytes(probe, "x") &&
                         ::setxattr(encodedName(probe).constData(), "user.probe", "1", 1, 0) == 0;
    QFile::remove(probe);
    return written;
}

} // namespace

// Each test does a real write to a file in a temporary folder and then looks at what goes with the
// bytes: owner, group, mode, links, attributes and files left behind. A write may rename a new
// file over the old one or write into the old one; the tests allow either way as long as these
// things stay. Steps that change the user or get killed run in a child process, so that the test
// program itself goes on unharmed.
class TestSaveKeeps : public QObject {
    Q_OBJECT
private slots:
    void ownerGroupAndModeStay_data();
    void ownerGroupAndModeStay();
    void hardLinksStayOneFile_data();
    void hardLinksStayOneFile();
    void attributesAndAclStay();
    void twoProgramsAppendingKeepEveryCard();
    void temporaryFilesAreHiddenAndCleared();
    void longNamesCanBeSaved_data();
    void longNamesCanBeSaved();
};

void TestSaveKeeps::ownerGroupAndModeStay_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("asNobody"); // the user who saves; otherwise root
    QTest::addColumn<uint>("folderOwner");
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<uint>("fileOwner");
    QTest::addColumn<uint>("fileGroup");
    QTest::addColumn<uint>("fileMode");

    // Four situations for each of the two writes, eight rows in all.
    for (const Write write : {Write::Save, Write::Append}) {
        const char* name = write == Write::Save ? "save" : "append";
        // A new file made by root belongs to root, so a replacement has to be given back to
        // 1234:1234 with mode 0640.
        QTest::addRow("%s: root saves a user's set", name)
            << write << false << uint(0) << 0755u << uint(OtherUser) << uint(OtherGroup) << 0640u;
        // The folder would let this user rename a new file over the set, but that file would then
        // belong to the saver. As the owner must stay, the write has to go into the existing file,
        // which mode 0666 permits.
        QTest::addRow("%s: a user saves a group member's set in the user's own folder", name)
            << write << true << uint(Nobody) << 0755u << uint(OtherUser) << uint(NoGroup) << 0666u;
        // In a sticky folder only root or the owner of the file or of the folder may replace a
        // file, so the rename is refused here even though everyone may create files.
        QTest::addRow("%s: a user saves another user's set in a shared sticky folder", name)
            << write << true << uint(0) << 01777u << uint(OtherUser) << uint(OtherGroup) << 0666u;
        // Mode 0733 lets others create and reach files but not list them, so the save must succeed
        // even where it cannot look for leftover files.
        QTest::addRow("%s: a user saves in a folder that may be written but not read", name)
            << write << true << uint(0) << 0733u << uint(Nobody) << uint(NoGroup) << 0644u;
    }
}

void TestSaveKeeps::ownerGroupAndModeStay() {
    QFETCH(Write, write);
    QFETCH(bool, asNobody);
    QFETCH(uint, folderOwner);
    QFETCH(uint, folderMode);
    QFETCH(uint, fileOwner);
    QFETCH(uint, fileGroup);
    QFETCH(uint, fileMode);
    if (::geteuid() != 0)
        QSKIP("Only root can give the files to other users.");
    // Giving up root cannot be undone within a process, so even this trial runs in a child. It
    // comes before any files are set up.
    if (asNobody && !runInChildProcess(becomeNobody, [] { return FileResult::success(); }))
        QSKIP("Root here may not act as another user.");

    Folder outer; // the temporary folder itself is private to root
    const QString folder = outer.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chmod(encodedName(outer.dir.path()).constData(), 0755) == 0);
    const QString path = QDir(folder).filePath(QStringLiteral("set.crd"));
    const QByteArray old = savedBytes(3);
    QVERIFY(writeBytes(path, old));
    QVERIFY(::chown(encodedName(path).constData(), fileOwner, fileGroup) == 0);
    QVERIFY(::chmod(encodedName(path).constData(), fileMode) == 0);
    QVERIFY(::chown(encodedName(folder).constData(), folderOwner, NoGroup) == 0);
    QVERIFY(::chmod(encodedName(folder).constData(), folderMode) == 0);
    // The inode tells afterwards which way the write took: the same number means the old file was
    // written into, another one that a new file took its place.
    const ino_t inode = statusOf(path).st_ino;

    // Only the write runs as the other user. All checks below stay with the parent, which is root
    // and can therefore also list the folder with mode 0733.
    const auto result = runInChildProcess([&] { return !asNobody || becomeNobody(); },
                                          [&] { return perform(write, path); });
    QVERIFY(result);
    QVERIFY2(result->ok, qPrintable(result->error));
    QCOMPARE(readBytes(path), completeBytes(write, old));
    const struct stat info = statusOf(path);
    QCOMPARE(uint(info.st_uid), fileOwner);
    QCOMPARE(uint(info.st_gid), fileGroup);
    QCOMPARE(uint(info.st_mode & 07777), fileMode);
    // Together with the owner check above, this lets a new inode pass only in the row where the
    // file belonged to the saver from the start.
    if (asNobody && inode != info.st_ino)
        QCOMPARE(uint(info.st_uid), uint(Nobody)); // replaced only where the saver owns it
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("set.crd")});
}

void TestSaveKeeps::hardLinksStayOneFile_data() {
    QTest::addColumn<Write>("write");
    QTest::newRow("save") << Write::Save;
    QTest::newRow("append") << Write::Append;
}

void TestSaveKeeps::hardLinksStayOneFile() {
    QFETCH(Write, write);
    Folder folder;
    const QString path = folder.filePath(QStringLiteral("set.crd"));
    const QString other = folder.filePath(QStringLiteral("same set.crd"));
    const QByteArray old = savedBytes(3);
    QVERIFY(writeBytes(path, old));
    // A rename over one of the two names would give it a new inode and leave the old cards under
    // the other, so this write has to go into the shared file.
    QVERIFY(::link(encodedName(path).constData(), encodedName(other).constData()) == 0);

    const FileResult result = perform(write, path);
    QVERIFY2(result.ok, qPrintable(result.error));
    const QByteArray complete = completeBytes(write, old);
    QCOMPARE(readBytes(path), complete);
    QCOMPARE(readBytes(other), complete);
    QCOMPARE(statusOf(path).st_ino, statusOf(other).st_ino);
    // Equal inodes and a count of 2 show that both names still lead to one file and that no
    // further link to it was left.
    QCOMPARE(statusOf(path).st_nlink, nlink_t(2));
}

void TestSaveKeeps::attributesAndAclStay() {
    Folder folder;
    if (!takesUserAttributes(folder.dir.path()))
        QSKIP("The file system here keeps no extended attributes.");
    const QString path = folder.filePath(QStringLiteral("set.crd"));
    QVERIFY(writeBytes(path, savedBytes(3)));
    // The mode is set before the ACL: once a mask exists, chmod changes the mask instead of the
    // owning group's entry.
    QVERIFY(::chmod(encodedName(path).constData(), 0640) == 0);
    const QByteArray acl = aclGivingOtherUserRead();
    // The length 8 is that of "class 3b" without a final zero byte.
    QVERIFY(::setxattr(encodedName(path).constData(), "user.origin", "class 3b", 8, 0) == 0);
    QVERIFY2(::setxattr(encodedName(path).constData(), "system.posix_acl_access", acl.constData(),
                        size_t(acl.size()), 0) == 0,
             "the ACL could not be set");
    const QMap<QByteArray, QByteArray> before = attributes(path);
    // Without this check a file system that dropped the ACL would pass, because both maps would
    // lack it.
    QVERIFY(before.contains("system.posix_acl_access"));

    // Both writes work on the same file, so the append starts from what the save has left.
    for (const Write write : {Write::Save, Write::Append}) {
        const FileResult result = perform(write, path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(attributes(path), before);
        QCOMPARE(uint(statusOf(path).st_mode & 07777), 0640u);
    }
}

// Two instances of the program appending to one set at once take turns: each reads the
// file only once the other has replaced it.
void TestSaveKeeps::twoProgramsAppendingKeepEveryCard() {
    Folder folder;
    const QString path = folder.filePath(QStringLiteral("set.crd"));
    // Two titles and no card, so that the final count is exactly the number of appends.
    QVERIFY(writeBytes(path, "Words\r\nMeanings\r\n"));
    constexpr int Appends = 100;
    QList<pid_t> children;
    for (const char* name : {"left", "right"}) {
        const pid_t child = ::fork();
        // The child leaves through _exit() on both ways out. A normal return would run the
        // destructor of its copy of the folder and delete the files while the other child still
        // uses them.
        if (child == 0) {
            for (int i = 1; i <= Appends; ++i) {
                // Each append brings one card under a prefix of its own, such as "left 7", whose
                // front then reads "left 7 word 1".
                const FileResult result =
                    perform(Write::Append, path, QStringLiteral("%1 %2").arg(name).arg(i), 1);
                if (!result.ok) {
                    std::fprintf(stderr, "%s\n", qPrintable(result.error));
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        QVERIFY(child > 0);
        children.append(child);
    }
    bool allSaved = true; // every child is waited for before the folder may go
    for (const pid_t child : std::as_const(children)) {
        int status = 0;
        // The previous result stands last in the condition, so that waitpid() is still called for
        // the second child when the first has failed.
        allSaved = ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0 && allSaved;
    }
    QVERIFY2(allSaved, "an append failed");
    CardSet set;
    QVERIFY(readCardSetFile(path, set).ok);
    // Two children with 100 appends each make 200 cards. Fewer would mean that one child wrote
    // over cards of the other.
    QCOMPARE(set.count(), 2 * Appends);
    QStringList fronts;
    for (int i = 1; i <= set.count(); ++i)
        fronts.append(set[i].trimmedFront());
    for (const char* name : {"left", "right"}) {
        for (int i = 1; i <= Appends; ++i) {
            // The count alone could hide one lost and one doubled card, so each front must occur
            // exactly once.
            const QString front = QStringLiteral("%1 %2 word 1").arg(name).arg(i);
            QVERIFY2(fronts.count(front) == 1, qPrintable(front));
        }
    }
    QCOMPARE(folder.names(), QStringList{QStringLiteral("set.crd")});
}

// A killed save may leave its new file behind: hidden, so that nobody takes it for a
// set, and removed by the next save of the same set unless a save is still writing it.
void TestSaveKeeps::temporaryFilesAreHiddenAndCleared() {
    Folder folder;
    const QString path = folder.filePath(QStringLiteral("set.crd"));
    const QString otherSet = folder.filePath(QStringLiteral("other.crd"));
    QVERIFY(writeBytes(path, savedBytes(3)));
    QVERIFY(writeBytes(otherSet, savedBytes(3)));
    // The first rename is the moment when the new file is written but does not yet bear the set's
    // name. Being killed there ends the child without a result, which the checks below expect.
    const auto killedSave = [&](const QString& target) {
        return runInChildProcess([] { return true; },
                                 [&] {
                                     FailingFileOperations files;
                                     files.killAt(Step::Rename, 1);
                                     return perform(Write::Save, target, files);
                                 });
    };
    QVERIFY(!killedSave(path));
    QVERIFY(!killedSave(otherSet));
    // This name starts with a dot and the set's name as a temporary file might, so a cleanup that
    // went by the beginning alone would delete it.
    const QString userFile = folder.filePath(QStringLiteral(".set.crd.notes"));
    QVERIFY(writeBytes(userFile, "the user's own"));
    QStringList left = folder.names();
    left.removeAll(QStringLiteral("set.crd"));
    left.removeAll(QStringLiteral("other.crd"));
    left.removeAll(QStringLiteral(".set.crd.notes"));
    QCOMPARE(left.size(), 2);
    for (const QString& name : std::as_const(left))
        QVERIFY2(name.startsWith(QLatin1Char('.')), qPrintable(name));
    QString stale;
    QString otherStale;
    // The conditional chooses which variable receives the path: the leftover whose name contains
    // "other.crd" belongs to the other set.
    for (const QString& name : std::as_const(left))
        (name.contains(QLatin1String("other.crd")) ? otherStale : stale) = folder.filePath(name);
    QVERIFY(!stale.isEmpty() && !otherStale.isEmpty());

    // One that a save is still writing stays.
    {
        // A flock lock belongs to the open file, not to the process, so the save below meets it as
        // if another program held it. It ends when busy is closed at the end of this block, and
        // the next save may then remove the file.
        QFile busy(stale);
        QVERIFY(busy.open(QIODevice::ReadOnly));
        QVERIFY(::flock(busy.handle(), LOCK_EX | LOCK_NB) == 0);
        QVERIFY(perform(Write::Save, path).ok);
        QVERIFY(QFile::exists(stale));
    }
    QVERIFY(perform(Write::Save, path).ok);
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(otherStale)); // another set's is that set's save's business
    QCOMPARE(readBytes(userFile), QByteArray("the user's own"));
    // An append clears the leftovers of its set as well: the final list no longer holds the one of
    // other.crd.
    QVERIFY(perform(Write::Append, otherSet).ok);
    QCOMPARE(folder.names(), (QStringList{QStringLiteral(".set.crd.notes"),
                                          QStringLiteral("other.crd"), QStringLiteral("set.crd")}));
}

void TestSaveKeeps::longNamesCanBeSaved_data() {
    QTest::addColumn<QString>("name");
    // The limit for a file name counts bytes, not letters, so the name is filled up by encoded
    // size. For 255 bytes of two-byte letters, 125 of them and ".crd" make 254, and one x fills
    // the rest; with four-byte letters 62 make 252, and three x follow.
    const auto ofBytes = [](int bytes, const QString& filler) {
        QString name = QStringLiteral(".crd");
        while (QFile::encodeName(name).size() + QFile::encodeName(filler).size() <= bytes)
            name.prepend(filler);
        while (QFile::encodeName(name).size() < bytes)
            name.prepend(QLatin1Char('x'));
        return name;
    };
    // A temporary name is longer than the set's own. At 255 bytes not even a dot in front fits
    // unless the name is cut.
    for (const int bytes : {248, 249, 250, 254, 255})
        QTest::addRow("%d bytes", bytes) << ofBytes(bytes, QStringLiteral("w"));
    QTest::newRow("255 bytes of two-byte letters") << ofBytes(255, QStringLiteral("é"));
    QTest::newRow("255 bytes of emoji") << ofBytes(255, QString::fromUtf8("\xF0\x9F\x90\xB6"));
}

void TestSaveKeeps::longNamesCanBeSaved() {
    QFETCH(QString, name);
    Folder folder;
    const QString path = folder.filePath(name);
    // The first save creates the file, the second replaces it and the append reads it first, so
    // each kind of write meets the long name.
    for (const Write write : {Write::Save, Write::Save, Write::Append}) {
        const FileResult result = perform(write, path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(folder.names(), QStringList{name});
    }
    // The temporary name stays within the limit where it has to be cut as well.
    QVERIFY(!runInChildProcess([] { return true; },
                               [&] {
                                   FailingFileOperations files;
                                   files.killAt(Step::Rename, 1);
                                   return perform(Write::Save, path, files);
                               }));
    // The set and one leftover. The save that follows must recognise the leftover as its own
    // although its name may have been cut.
    QCOMPARE(folder.names().size(), 2);
    QVERIFY(perform(Write::Save, path).ok);
    QCOMPARE(folder.names(), QStringList{name});

    // A PDF file is replaced the same way.
    QVERIFY(replaceFileContents(path, "%PDF-1.4\n").ok);
    QCOMPARE(folder.names(), QStringList{name});

    // In place, its recovery copy is named within the limit too.
    FailingFileOperations inPlace;
    // Refusing the first new file keeps the write from replacing the set, so it goes into the
    // existing file. The second CreateNew is the recovery copy, hence two calls below.
    inPlace.fail(Step::CreateNew, 1, EACCES);
    const FileResult result = perform(Write::Append, path, inPlace);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(inPlace.calls(Step::CreateNew), 2);
}

QTEST_GUILESS_MAIN(TestSaveKeeps)
#include "test_savekeeps.moc"
