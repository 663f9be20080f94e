// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/programsettings.h"
#include "printing/papersettings.h"
#include "study/studysettings.h"
#include "tests/core/childprocess.h"
#include "tests/core/failingfileoperations.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <cstring>

using Step = FailingFileOperations::Step;

namespace {

// The two kinds of the program's own settings that are written as the user changes them.
enum class Kept { PaperOffset, StudyOptions };

struct Fault {
    Step step;
    int call;
    int error;
};
using Faults = QList<Fault>;

// What an older run left: an offset for a printer whose name holds "/", a stock, and the
// study options, as QSettings wrote them.
const QByteArray OldFile = "[BackOffsets]\n"
                           "PdfFiles=\"0,0.7\"\n"
                           "Printer-Office%252FLaser=\"2.5,-1.2\"\n"
                           "\n"
                           "[Paper]\n"
                           "Stock=index-5x3\n"
                           "\n"
                           "[Study]\n"
                           "NewCardsPerDay=7\n"
                           "RetentionPercent=85\n";

FileResult change(Kept kept, FileOperations& files) {
    if (kept == Kept::PaperOffset)
        return PaperSettings::setBackOffset(QStringLiteral("Office/Laser"), BackOffset{-35, -45},
                                            files);
    StudyOptions options;
    options.newPerDay = 40;
    options.retentionPercent = 92;
    return saveStudyOptions(options, files);
}

QString folder() {
    return QFileInfo(ProgramSettings::defaultPath()).absolutePath();
}

// Only the file itself: nothing of the save left beside it.
QStringList names() {
    return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The old file, whole, and what the program reads from it.
void verifyOldFileKept() {
    QCOMPARE(readBytes(ProgramSettings::defaultPath()), OldFile);
    QCOMPARE(names(), QStringList{"mnemocards.ini"});
    QCOMPARE(PaperSettings::backOffset(QStringLiteral("Office/Laser")), (BackOffset{25, -12}));
    QCOMPARE(loadStudyOptions().newPerDay, 7);
    QCOMPARE(loadStudyOptions().retentionPercent, 85);
}

} // namespace

Q_DECLARE_METATYPE(Kept)

class TestOwnSettingsWrites : public QObject {
    Q_OBJECT
private slots:
    void init();
    void changeIsWritten_data();
    void changeIsWritten();
    void failingStep_data();
    void failingStep();
    void fullDisk_data();
    void fullDisk();

private:
    static void addKinds();
};

void TestOwnSettingsWrites::init() {
    // Each row starts without a recovery copy of an earlier one.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/recovery"))
        .removeRecursively();
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(writeBytes(ProgramSettings::defaultPath(), OldFile));
}

void TestOwnSettingsWrites::addKinds() {
    QTest::addColumn<Kept>("kept");
}

void TestOwnSettingsWrites::changeIsWritten_data() {
    addKinds();
    QTest::newRow("paper offset") << Kept::PaperOffset;
    QTest::newRow("study options") << Kept::StudyOptions;
}

// The change lands, and the other kind's settings stay as they were.
void TestOwnSettingsWrites::changeIsWritten() {
    QFETCH(Kept, kept);
    const FileResult result = change(kept, systemFileOperations());
    QVERIFY2(result.ok, qPrintable(result.error));
    const bool paper = kept == Kept::PaperOffset;
    QCOMPARE(PaperSettings::backOffset(QStringLiteral("Office/Laser")),
             (paper ? BackOffset{-35, -45} : BackOffset{25, -12}));
    QCOMPARE(PaperSettings::backOffset(std::nullopt), (BackOffset{0, 7}));
    QCOMPARE(PaperSettings::stock(), CardStock::IndexCard5x3);
    QCOMPARE(loadStudyOptions().newPerDay, paper ? 7 : 40);
    QCOMPARE(names(), QStringList{"mnemocards.ini"});
}

void TestOwnSettingsWrites::failingStep_data() {
    addKinds();
    QTest::addColumn<Faults>("faults");
    // Reading the file before the save takes the first status, open, read and close.
    const Fault InPlace{Step::CreateNew, 1, EACCES}; // the folder takes no new file
    const QList<std::pair<const char*, Faults>> faults{
        {"a write fails", {{Step::Write, 1, EIO}}},
        {"the disk fills up", {{Step::Write, 1, ENOSPC}}},
        {"the disk does not confirm the bytes", {{Step::SyncData, 1, EIO}}},
        {"the new file cannot take the name", {{Step::Rename, 1, EIO}}},
        {"closing the new file reports a late write error", {{Step::Close, 2, EIO}}},
        {"in place, a write fails midway", {InPlace, {Step::Write, 2, EIO}}},
        {"in place, the disk fills up", {InPlace, {Step::Write, 2, ENOSPC}}},
    };
    for (const Kept kept : {Kept::PaperOffset, Kept::StudyOptions}) {
        for (const auto& [name, list] : faults) {
            QTest::addRow("%s: %s", kept == Kept::PaperOffset ? "paper" : "study", name)
                << kept << list;
        }
    }
}

void TestOwnSettingsWrites::failingStep() {
    QFETCH(Kept, kept);
    QFETCH(Faults, faults);
    FailingFileOperations files;
    for (const Fault& fault : faults)
        files.fail(fault.step, fault.call, fault.error);
    const FileResult result = change(kept, files);
    QVERIFY(!result.ok);
    const int reason = faults.constLast().error;
    QVERIFY2(result.error.contains(QString::fromLocal8Bit(std::strerror(reason))),
             qPrintable(result.error));
    QVERIFY2(result.error.contains("The file was left as it was."), qPrintable(result.error));
    verifyOldFileKept();
}

void TestOwnSettingsWrites::fullDisk_data() {
    addKinds();
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("inPlace");
    for (const Kept kept : {Kept::PaperOffset, Kept::StudyOptions}) {
        for (const bool inPlace : {false, true}) {
            // In place the old bytes stay where they are, so only room beyond them is short.
            const QList<qint64> rooms =
                inPlace ? QList<qint64>{OldFile.size()} : QList<qint64>{0, 1, OldFile.size() / 2};
            for (const qint64 room : rooms) {
                QTest::addRow("%s%s, room for %lld bytes",
                              kept == Kept::PaperOffset ? "paper" : "study",
                              inPlace ? " in place" : "", room)
                    << kept << room << inPlace;
            }
        }
    }
}

// A limit on the size of files fails the writes as a full disk does.
void TestOwnSettingsWrites::fullDisk() {
    QFETCH(Kept, kept);
    QFETCH(qint64, room);
    QFETCH(bool, inPlace);
    const auto result = runInChildProcess([&] { return limitFileSize(room); },
                                          [&] {
                                              FailingFileOperations files;
                                              if (inPlace)
                                                  files.fail(Step::CreateNew, 1, EACCES);
                                              return change(kept, files);
                                          });
    QVERIFY(result);
    QVERIFY(!result->ok);
    QVERIFY2(result->error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(result->error));
    verifyOldFileKept();
}

QTEST_GUILESS_MAIN(TestOwnSettingsWrites)
#include "test_ownsettingswrites.moc"
