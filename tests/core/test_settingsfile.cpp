// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/settingsfile.h"
#include "failingfileoperations.h"
#include "socketfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The numbers start at 0 whatever a new Settings holds, so a 0 expected by a row of reading_data()
// can also mean that the read left the field alone.
Settings before() {
    Settings settings;
    settings.cardOrder = CardOrder{};
    settings.faceOrder = FaceOrder{};
    settings.colourChanges = 0;
    return settings;
}

} // namespace

// The file is a list of items told apart by position: card order, face order, two reserved items,
// font and colour changes. The tests hold reading and writing to this layout, and check that a
// read that finds nothing usable changes nothing and that a write touches the disk only when the
// bytes differ.
class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void missingFileChangesNothing_data();
    void missingFileChangesNothing();
    void writingGivesTheSixItems_data();
    void writingGivesTheSixItems();
    void writeCreatesTheFolder();
    void writeFailureKeepsTheOldFile();
    void unchangedSettingsAreNotWrittenAgain_data();
    void unchangedSettingsAreNotWrittenAgain();
};

void TestSettingsFile::reading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("cardOrder");
    QTest::addColumn<int>("faceOrder");
    QTest::addColumn<QString>("cardFont");
    QTest::addColumn<int>("colorChanges");

    QTest::newRow("four items") << QByteArray("2\r\n1\r\n\r\n0\r\n") << 2 << 1 << "" << 0;
    QTest::newRow("six items") << QByteArray("4\r\n2\r\n\r\n0\r\nArial\r\n1\r\n") << 4 << 2
                               << "Arial" << 1;
    // An item missing at the end leaves its field as it was, here the colour changes at 0.
    QTest::newRow("five items") << QByteArray("3\r\n2\r\n\r\n0\r\nTimes\r\n") << 3 << 2 << "Times"
                                << 0;
    QTest::newRow("reserved items are ignored")
        << QByteArray("1\r\n2\r\nsomething\r\n77\r\n\r\n0\r\n") << 1 << 2 << "" << 0;
    // The numbers go into the enums without a range check, so code that uses the orders can meet
    // values that have no name.
    QTest::newRow("out of range orders are read as they are")
        << QByteArray("7\r\n-3\r\n\r\n0\r\n") << 7 << -3 << "" << 0;
    QTest::newRow("spaces around numbers")
        << QByteArray("  3  \r\n 2\r\n\r\n 0\r\n\r\n 1 \r\n") << 3 << 2 << "" << 1;
    // The quotes belong to the file and not to the font name: they come off, and the comma between
    // them does not end the item.
    QTest::newRow("quoted font with a comma")
        << QByteArray("1\r\n1\r\n\r\n0\r\n\"Font, Bold\"\r\n0\r\n") << 1 << 1 << "Font, Bold" << 0;
    QTest::newRow("colour changes beyond 0 and 1")
        << QByteArray("1\r\n1\r\n\r\n0\r\n\r\n5\r\n") << 1 << 1 << "" << 5;
    // A number that cannot be read affects only its own field; the font after it still arrives.
    QTest::newRow("not numbers keep their values")
        << QByteArray("abc\r\nx2\r\n\r\n0\r\nArial\r\nyes\r\n") << 0 << 0 << "Arial" << 0;
    // Numbers outside -32768 to 32767 are rejected, not cut to 16 bits, which would have given
    // -25536, 25536 and 4464 here.
    QTest::newRow("beyond 16 bits keeps the value")
        << QByteArray("40000\r\n-40000\r\n\r\n0\r\n\r\n70000\r\n") << 0 << 0 << "" << 0;
    QTest::newRow("short file") << QByteArray("3\r\n") << 3 << 0 << "" << 0;
    QTest::newRow("empty file") << QByteArray() << 0 << 0 << "" << 0;
    // The length is given because the bytes contain a zero, at which the literal would otherwise
    // end.
    QTest::newRow("binary") << QByteArray("\x01\x02\xff\x00,,\r\r", 8) << 0 << 0 << "" << 0;
    QTest::newRow("LF line ends") << QByteArray("2\n2\n\n0\nCourier\n1\n") << 2 << 2 << "Courier"
                                  << 1;
}

void TestSettingsFile::reading() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(SettingsFileName));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    Settings settings = before();
    // The result is not looked at, as these rows are about the fields that a read sets or leaves
    // alone.
    readSettingsFile(path, settings);
    QTEST(int(settings.cardOrder), "cardOrder");
    QTEST(int(settings.faceOrder), "faceOrder");
    QTEST(settings.cardFont, "cardFont");
    QTEST(int(settings.colourChanges), "colorChanges");
}

void TestSettingsFile::missingFileChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("absent") << "absent.ini";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a pipe") << "pipe.ini";
    QTest::newRow("a link to a pipe") << "to-pipe.ini";
    QTest::newRow("a link to a socket") << "to-socket.ini";
    QTest::newRow("a link to nothing") << "dangling.ini";
}

void TestSettingsFile::missingFileChangesNothing() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Every row sets up all of these files, and the name column picks the one to read.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.ini"))).constData(), 0600),
             0);
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("pipe.ini")),
                        dir.filePath(QStringLiteral("to-pipe.ini"))));
    QVERIFY(makeSocketFile(dir.filePath(QStringLiteral("socket"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("socket")),
                        dir.filePath(QStringLiteral("to-socket.ini"))));
    // Nothing creates absent.ini, so this link leads nowhere.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("absent.ini")),
                        dir.filePath(QStringLiteral("dangling.ini"))));
    Settings settings;
    settings.cardOrder = CardOrder::RandomRepeating;
    settings.cardFont = QStringLiteral("Arial");

    // Opening the pipe would wait for a writer: should the read try, the alarm ends this
    // program instead of hanging the suite.
    alarm(10);
    readSettingsFile(dir.filePath(name), settings);
    // The pending alarm has to be called off, or it would end the program during a later test.
    alarm(0);
    QCOMPARE(settings.cardOrder, CardOrder::RandomRepeating);
    QCOMPARE(settings.cardFont, QStringLiteral("Arial"));
}

void TestSettingsFile::writingGivesTheSixItems_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<QByteArray>("bytes");
    // The orders are written as their numbers, 4 for RandomNonRepeating and 2 for BackFirst. The
    // reserved items are always an empty one and a 0, and an empty font still takes its line so
    // that the last item keeps its place.
    QTest::newRow("no font") << "" << QByteArray("4\r\n2\r\n\r\n0\r\n\r\n1\r\n");
    QTest::newRow("Arial") << "Arial" << QByteArray("4\r\n2\r\n\r\n0\r\nArial\r\n1\r\n");
    QTest::newRow("font with a comma")
        << "A, B" << QByteArray("4\r\n2\r\n\r\n0\r\n\"A, B\"\r\n1\r\n");
}

void TestSettingsFile::writingGivesTheSixItems() {
    QFETCH(QString, font);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(SettingsFileName));
    Settings settings;
    settings.cardOrder = CardOrder::RandomNonRepeating;
    settings.faceOrder = FaceOrder::BackFirst;
    settings.colourChanges = 1;
    settings.cardFont = font;
    QVERIFY(writeSettingsFile(path, settings).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);

    // Reading starts from zeros, so the values 4, 2 and 1 can only have come from the file.
    Settings back = before();
    readSettingsFile(path, back);
    QCOMPARE(back.cardOrder, settings.cardOrder);
    QCOMPARE(back.faceOrder, settings.faceOrder);
    QCOMPARE(back.cardFont, settings.cardFont);
    QCOMPARE(back.colourChanges, settings.colourChanges);
}

void TestSettingsFile::writeCreatesTheFolder() {
    QTemporaryDir dir;
    // Neither a nor b exists yet, so the write has to create both levels.
    const QString path = dir.filePath(QStringLiteral("a/b/Ruvuduva.ini"));
    QVERIFY(writeSettingsFile(path, Settings()).ok);
    QVERIFY(QFile::exists(path));
}

void TestSettingsFile::writeFailureKeepsTheOldFile() {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    // The parent of x.ini is a plain file, so no folder can be made there and the write must fail
    // with a reason.
    const FileResult below = writeSettingsFile(dir.filePath(QStringLiteral("blocker/x.ini")), {});
    QVERIFY(!below.ok);
    QVERIFY(!below.error.isEmpty());

    // The target itself is a folder, which a file cannot replace.
    const FileResult folder = writeSettingsFile(dir.path(), {});
    QVERIFY(!folder.ok);
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    QCOMPARE(blocker.readAll(), QByteArray("not a folder"));
}

void TestSettingsFile::unchangedSettingsAreNotWrittenAgain_data() {
    QTest::addColumn<QByteArray>("held"); // what the file holds before the write; empty: none
    QTest::addColumn<bool>("written");

    Settings settings;
    settings.cardFont = QStringLiteral("Arial");
    // These bytes must be exactly what writing the settings built in the test gives; otherwise the
    // first row would count as a change.
    const QByteArray same = "0\r\n0\r\n\r\n0\r\nArial\r\n0\r\n";
    QTest::newRow("same bytes") << same << false;
    // Arian is as long as Arial, so comparing sizes alone would miss this difference.
    QTest::newRow("one byte differs") << QByteArray(same).replace("Arial", "Arian") << true;
    QTest::newRow("one byte more") << same + "\r\n" << true;
    QTest::newRow("one byte fewer") << same.left(same.size() - 1) << true;
    QTest::newRow("no file yet") << QByteArray() << true;
}

// Writing settings that the file already holds to the byte leaves the file alone: no new
// file, no rename, no wait for the disk. Any difference is written through the replace.
void TestSettingsFile::unchangedSettingsAreNotWrittenAgain() {
    QFETCH(QByteArray, held);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(SettingsFileName));
    // Empty bytes mean that no file is made at all, so the write meets a missing file and not an
    // empty one.
    if (!held.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(held), held.size());
    }
    Settings settings;
    settings.cardOrder = CardOrder{};
    settings.faceOrder = FaceOrder{};
    settings.colourChanges = 0;
    settings.cardFont = QStringLiteral("Arial");

    FailingFileOperations files;
    const FileResult result = writeSettingsFile(path, settings, files);
    QVERIFY(result.ok);
    // A replacement needs both a rename and a sync of the data, and a skipped write neither, so
    // both counts must agree with the row.
    QCOMPARE(files.calls(FailingFileOperations::Step::Rename) > 0, written);
    QCOMPARE(files.calls(FailingFileOperations::Step::SyncData) > 0, written);
    // The file ends with the same bytes in every row, whether it was left alone, replaced or newly
    // made.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("0\r\n0\r\n\r\n0\r\nArial\r\n0\r\n"));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
