// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "core/files/programsettings.h"
#include "failingfileoperations.h"
#include "tests/support/testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using Step = FailingFileOperations::Step;

namespace {

// Keys and values that QSettings writes in the ways an INI file can hold them.
struct Keyed {
    QString key;
    QVariant value;
};

QList<Keyed> everyShape() {
    return {
        {"Paper/Stock", "business-a4"},
        {"BackOffsets/Printer-Office%2FLaser", "25 -12"}, // a printer name with "/"
        {"BackOffsets/PdfFiles", "0 7"},
        {"Study/NewCardsPerDay", 20},
        {"Top", "a key of no group"},
        {"General/Key", "a group named General"},
        {"Deep/Er/Key", "a key two groups down"},
        {"Odd keys/\u00e9t\u00e9 \u4e2d=;#", "a key with characters escaped"},
        {"Values/Comma", "one, two"},
        {"Values/Spaces", "  around  "},
        {"Values/Quotes", "say \"hi\" \\ back"},
        {"Values/Lines", "one\ntwo\r\tthree"},
        {"Values/Semicolon", "a;b=c"},
        {"Values/At", "@not a type"},
        {"Values/Empty", ""},
        {"Values/Unicode", "\u00fcber \u4e2d\u6587 \U0001F600"},
        {"Values/NulAndDigit", QString::fromUtf16(u"a\0"
                                                  "1b",
                                                  4)},
        {"Values/Bool", true},
        {"Values/Double", 0.1},
        {"Values/List", QStringList{"x", "y, z", " w "}},
        {"Values/EmptyList", QStringList{}},
        {"Values/Bytes", QByteArray("\x00\x01\xff\x80text", 8)},
        {"Values/Rect", QRect(1, 2, 30, 40)},
        {"Values/Time", QDateTime(QDate(2026, 5, 1), QTime(12, 30), Qt::UTC)},
        {"Values/Variant", QVariant::fromValue(QList<int>{1, 2, 3})},
    };
}

QByteArray writtenByQSettings(const QString& path, const QList<Keyed>& keyed) {
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const Keyed& each : keyed)
            settings.setValue(each.key, each.value);
    }
    return readBytes(path);
}

// What QSettings reads from the file: a copy under a name of its own, since QSettings
// answers from what it wrote in this process, not from the disk, for a name it wrote.
std::unique_ptr<QSettings> readByQSettings(const QString& path) {
    static int copies = 0;
    const QString copy = path + QStringLiteral(".read%1.ini").arg(++copies);
    if (!writeBytes(copy, readBytes(path)))
        qFatal("The test cannot write %s", qPrintable(copy));
    auto settings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    settings->allKeys(); // read now, then the copy goes
    QFile::remove(copy);
    return settings;
}

// The names in the folder: a save leaves nothing of its own beside the file.
QStringList namesIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestProgramSettings : public QObject {
    Q_OBJECT
private slots:
    void readsWhatQSettingsWrote();
    void writesWhatQSettingsReads();
    void savingKeepsTheFileAsQSettingsWroteIt();
    void groupsAndKeys();
    void removeTakesAKeyOrAGroup();
    void savesMergeWithWhatAnotherWriterSaved();
    void twoProgramsSavingAtOnceKeepEveryKey();
    void studyFileIsTakenOver_data();
    void studyFileIsTakenOver();
    void failedSaveKeepsTheFileAndTheChanges_data();
    void failedSaveKeepsTheFileAndTheChanges();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void whatIsNoSettingsFile_data();
    void whatIsNoSettingsFile();
};

// Every value reads as QSettings reads it back from its own file.
void TestProgramSettings::readsWhatQSettingsWrote() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    writtenByQSettings(path, everyShape());
    const auto theirs = readByQSettings(path);
    const ProgramSettings ours(path, systemFileOperations());
    QVERIFY(ours.readResult().ok);
    for (const Keyed& each : everyShape()) {
        QVERIFY2(ours.contains(each.key), qPrintable(each.key));
        QCOMPARE(ours.value(each.key), theirs->value(each.key));
    }
    QCOMPARE(ours.value("Paper/Missing", 7), QVariant(7));
    QVERIFY(!ours.contains("Paper/Missing"));
}

// A file this store wrote gives QSettings the values it would have read from its own.
void TestProgramSettings::writesWhatQSettingsReads() {
    QTemporaryDir dir;
    const QString ourPath = dir.filePath("ours.ini");
    const QString theirPath = dir.filePath("theirs.ini");
    writtenByQSettings(theirPath, everyShape());
    ProgramSettings ours(ourPath, systemFileOperations());
    for (const Keyed& each : everyShape())
        ours.setValue(each.key, each.value);
    QVERIFY(ours.save().ok);
    const auto fromOurs = readByQSettings(ourPath);
    const auto fromTheirs = readByQSettings(theirPath);
    QCOMPARE(fromOurs->status(), QSettings::NoError);
    for (const Keyed& each : everyShape())
        QCOMPARE(fromOurs->value(each.key), fromTheirs->value(each.key));
    QCOMPARE(fromOurs->allKeys().size(), everyShape().size());
}

// A key changed to what it held and one added: every other line stays as QSettings wrote
// it, and the new key is written as QSettings writes it.
void TestProgramSettings::savingKeepsTheFileAsQSettingsWroteIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    const QList<Keyed> paper = {{"BackOffsets/Printer-Office%2FLaser", "25 -12"},
                                {"BackOffsets/PdfFiles", "0 7"},
                                {"Paper/Stock", "index-5x3"}};
    const QByteArray before = writtenByQSettings(path, paper);
    QVERIFY(before.contains("Printer-Office%252FLaser=25 -12\n"));
    ProgramSettings ours(path, systemFileOperations());
    ours.setValue("Paper/Stock", "index-5x3");
    QVERIFY(ours.save().ok);
    QCOMPARE(readBytes(path), before);

    ours.setValue("Paper/LastPrinter", "Office/Laser");
    QVERIFY(ours.save().ok);
    const QByteArray added = readBytes(path);
    QTemporaryDir other;
    QCOMPARE(added,
             writtenByQSettings(other.filePath("x.ini"),
                                paper + QList<Keyed>{{"Paper/LastPrinter", "Office/Laser"}}));
}

void TestProgramSettings::groupsAndKeys() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    writtenByQSettings(path, everyShape());
    const ProgramSettings ours(path, systemFileOperations());
    QCOMPARE(ours.childKeys("BackOffsets"),
             (QStringList{"PdfFiles", "Printer-Office%2FLaser"})); // QSettings sorts them
    QCOMPARE(ours.childKeys("Deep"), QStringList());
    QCOMPARE(ours.childGroups("Deep"), QStringList{"Er"});
    QCOMPARE(ours.childKeys("Deep/Er/"), QStringList{"Key"});
    QCOMPARE(ours.childKeys(), QStringList{"Top"});
    QStringList groups = ours.childGroups();
    groups.sort();
    QStringList expected = readByQSettings(path)->childGroups();
    expected.sort();
    QCOMPARE(groups, expected);
}

void TestProgramSettings::removeTakesAKeyOrAGroup() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    writtenByQSettings(path, everyShape());
    ProgramSettings ours(path, systemFileOperations());
    ours.remove("Values");
    ours.remove("Paper/Stock");
    ours.remove("Deep/Er");
    QVERIFY(!ours.contains("Values/Comma"));
    QVERIFY(ours.save().ok);
    QStringList left = readByQSettings(path)->allKeys();
    left.sort();
    QCOMPARE(left, (QStringList{"BackOffsets/PdfFiles", "BackOffsets/Printer-Office%2FLaser",
                                "General/Key", "Odd keys/\u00e9t\u00e9 \u4e2d=;#",
                                "Study/NewCardsPerDay", "Top"}));
    ours.remove(QString());
    QVERIFY(ours.save().ok);
    QCOMPARE(readBytes(path), QByteArray());
}

// Two stores made from one file, as two running programs have: each save keeps what the
// other saved meanwhile, and of a key both changed the last save holds.
void TestProgramSettings::savesMergeWithWhatAnotherWriterSaved() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    writtenByQSettings(path, {{"Paper/Stock", "index-5x3"}, {"Study/NewCardsPerDay", 20}});
    ProgramSettings first(path, systemFileOperations());
    ProgramSettings second(path, systemFileOperations());
    first.setValue("BackOffsets/PdfFiles", "1 1");
    first.setValue("Paper/Stock", "business-a4");
    second.setValue("Study/RetentionPercent", 85);
    second.setValue("Paper/Stock", "index-6x4");
    second.remove("Study/NewCardsPerDay");
    QVERIFY(first.save().ok);
    QVERIFY(second.save().ok);
    const ProgramSettings after(path, systemFileOperations());
    QCOMPARE(after.value("BackOffsets/PdfFiles").toString(), "1 1");
    QCOMPARE(after.value("Study/RetentionPercent").toInt(), 85);
    QCOMPARE(after.value("Paper/Stock").toString(), "index-6x4");
    QVERIFY(!after.contains("Study/NewCardsPerDay"));
    // The second store now holds the merged file too.
    QCOMPARE(second.value("BackOffsets/PdfFiles").toString(), "1 1");
}

// Two processes, each saving keys of its own one at a time: every key of both is in the file.
void TestProgramSettings::twoProgramsSavingAtOnceKeepEveryKey() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    constexpr int Saves = 150;
    const auto saveMany = [&](const char* group) {
        for (int i = 0; i < Saves; ++i) {
            ProgramSettings store(path, systemFileOperations());
            store.setValue(QStringLiteral("%1/Key%2").arg(group).arg(i), i);
            if (FileResult saved = store.save(); !saved.ok)
                return saved;
        }
        return FileResult::success();
    };
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0)
        ::_exit(saveMany("Child").ok ? 0 : 1);
    const FileResult parent = saveMany("Parent");
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(parent.ok, qPrintable(parent.error));
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const ProgramSettings after(path, systemFileOperations());
    QCOMPARE(after.childKeys("Child").size(), Saves);
    QCOMPARE(after.childKeys("Parent").size(), Saves);
    QCOMPARE(namesIn(dir), QStringList{"mnemocards.ini"});
}

void TestProgramSettings::studyFileIsTakenOver_data() {
    QTest::addColumn<bool>("ownFileHasStudy"); // mnemocards.ini holds study settings already
    QTest::addColumn<int>("expected");         // the new cards a day read
    QTest::newRow("study.ini's settings are taken over") << false << 7;
    QTest::newRow("the file's own study settings win") << true << 30;
}

void TestProgramSettings::studyFileIsTakenOver() {
    QFETCH(bool, ownFileHasStudy);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    const QString older = dir.filePath("study.ini");
    const QByteArray olderBytes =
        writtenByQSettings(older, {{"Study/NewCardsPerDay", 7}, {"Study/RetentionPercent", 80}});
    QList<Keyed> own{{"Paper/Stock", "index-5x3"}};
    if (ownFileHasStudy)
        own.append({"Study/NewCardsPerDay", 30});
    writtenByQSettings(path, own);

    ProgramSettings store(path, systemFileOperations());
    QCOMPARE(store.value("Study/NewCardsPerDay").toInt(), expected);
    QCOMPARE(store.contains("Study/RetentionPercent"), !ownFileHasStudy);
    store.setValue("Paper/Stock", "business-a4");
    QVERIFY(store.save().ok);

    // Written into the file with the change, beside what it held; study.ini stays.
    const auto after = readByQSettings(path);
    QCOMPARE(after->value("Study/NewCardsPerDay").toInt(), expected);
    QCOMPARE(after->value("Paper/Stock").toString(), "business-a4");
    QCOMPARE(readBytes(older), olderBytes);
    // From now on the file's own are read, whatever study.ini says.
    writtenByQSettings(older, {{"Study/NewCardsPerDay", 99}});
    QCOMPARE(ProgramSettings(path, systemFileOperations()).value("Study/NewCardsPerDay").toInt(),
             expected);
}

void TestProgramSettings::failedSaveKeepsTheFileAndTheChanges_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("call"); // counted from the save's first call of that step
    QTest::addColumn<int>("error");
    QTest::newRow("a write fails") << Step::Write << 1 << EIO;
    QTest::newRow("the disk is full") << Step::Write << 1 << ENOSPC;
    QTest::newRow("the disk does not confirm the bytes") << Step::SyncData << 1 << EIO;
    QTest::newRow("the new file cannot take the name") << Step::Rename << 1 << EIO;
    QTest::newRow("closing reports a late write error") << Step::Close << 1 << EIO;
    QTest::newRow("the file cannot be read under the lock") << Step::Read << 1 << EIO;
    QTest::newRow("another program holds the file") << Step::Lock << 1 << EWOULDBLOCK;
}

// The file keeps every byte it had, the reason is told, and a later save writes the change.
void TestProgramSettings::failedSaveKeepsTheFileAndTheChanges() {
    QFETCH(Step, step);
    QFETCH(int, call);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    const QByteArray old = writtenByQSettings(path, everyShape());
    FailingFileOperations files;
    ProgramSettings store(path, files);
    store.setValue("Paper/Stock", "business-letter");
    files.fail(step, files.calls(step) + call, error);
    const FileResult saved = store.save();
    QVERIFY(!saved.ok);
    QVERIFY2(saved.error.contains(QString::fromLocal8Bit(std::strerror(error))),
             qPrintable(saved.error));
    QVERIFY2(saved.error.contains("The file was left as it was."), qPrintable(saved.error));
    QCOMPARE(readBytes(path), old);
    QCOMPARE(namesIn(dir), QStringList{"mnemocards.ini"});

    QVERIFY(store.save().ok);
    QCOMPARE(readByQSettings(path)->value("Paper/Stock").toString(), "business-letter");
}

void TestProgramSettings::fullDiskKeepsTheFile_data() {
    QTest::addColumn<qint64>("room");  // bytes a file may hold
    QTest::addColumn<bool>("inPlace"); // the folder takes no new file
    for (const bool inPlace : {false, true}) {
        for (const qint64 room : {0, 1, 200}) {
            QTest::addRow("%s, room for %lld bytes", inPlace ? "in place" : "new file", room)
                << room << inPlace;
        }
    }
}

// A limit on the size of files fails writes as a full disk does, with EFBIG.
void TestProgramSettings::fullDiskKeepsTheFile() {
    QFETCH(qint64, room);
    QFETCH(bool, inPlace);
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    const QByteArray old = writtenByQSettings(path, everyShape());
    QVERIFY(old.size() > room);
    const auto result = runInChildProcess([&] { return limitFileSize(room); },
                                          [&] {
                                              FailingFileOperations files;
                                              if (inPlace)
                                                  files.fail(Step::CreateNew, 1, EACCES);
                                              ProgramSettings store(path, files);
                                              store.setValue("Values/Long", QString(400, 'x'));
                                              return store.save();
                                          });
    QVERIFY(result);
    QVERIFY(!result->ok);
    QVERIFY2(result->error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(result->error));
    QCOMPARE(readBytes(path), old);
    QCOMPARE(namesIn(dir), QStringList{"mnemocards.ini"});
}

void TestProgramSettings::whatIsNoSettingsFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a file too large") << "large";
}

// Neither read nor replaced: a folder under the name, or a file far larger than any settings
// file this program writes.
void TestProgramSettings::whatIsNoSettingsFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("mnemocards.ini");
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(ProgramSettings::SizeLimit + 1));
    }
    ProgramSettings store(path, systemFileOperations());
    QCOMPARE(store.readResult().ok, kind == "folder");
    QVERIFY(store.childKeys().isEmpty());
    store.setValue("Paper/Stock", "index-5x3");
    const FileResult saved = store.save();
    QVERIFY(!saved.ok);
    QVERIFY(!saved.error.isEmpty());
    QCOMPARE(QFileInfo(path).isDir(), kind == "folder");
    if (kind == "large")
        QCOMPARE(QFileInfo(path).size(), ProgramSettings::SizeLimit + 1);
}

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "test_programsettings.moc"
