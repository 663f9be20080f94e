// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/settings.h"
#include "core/files/cardsetfile.h"
#include "core/files/settingsfile.h"
#include "core/files/textitemreader.h"
#include "core/import/anycardsetfile.h"
#include "failingfileoperations.h"
#include "loadedsets.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

using Step = FailingFileOperations::Step;

namespace {

// A set whose every card holds long texts of characters that take three bytes in UTF-8,
// so that its file spans several blocks of the reader.
std::unique_ptr<CardSet> largeSet() {
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    set->header().setFront(QStringLiteral("Fronts"));
    set->header().setBack(QStringLiteral("Backs"));
    for (int i = 1; i <= MaxCards; ++i) {
        (*set)[i].setFront(QStringLiteral("%1 ").arg(i) + QString(120, QChar(0x20AC)));
        (*set)[i].setBack(QStringLiteral("%1 ").arg(i) + QString(120, QChar(0x2603)));
    }
    set->setCount(MaxCards);
    return set;
}

std::unique_ptr<CardSet> oldSet() {
    auto set = std::make_unique<CardSet>();
    newCardSet(*set);
    set->header().setFront(QStringLiteral("old"));
    return set;
}

// A tab-separated word list and a vocabulary file as large.
QByteArray largeWordList() {
    QByteArray bytes;
    for (int i = 1; i <= MaxCards; ++i)
        bytes +=
            QByteArray::number(i) + ' ' + QByteArray(400, 'w') + '\t' + QByteArray(400, 'x') + '\n';
    return bytes;
}

QByteArray largeVocabulary() {
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<kvtml><e>";
    for (int i = 1; i <= MaxCards; ++i)
        bytes += "<o>" + QByteArray(400, 'o') + "</o><t>" + QByteArray(400, 't') + "</t></e><e>";
    bytes += "</e></kvtml>\n";
    return bytes;
}

} // namespace

// Reading meets the same seam as writing: a read that fails at the start, in the middle
// or at the end of a file leaves the set and the settings as they were and names the
// reason.
class TestReadFailures : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadingASet_data();
    void loadingASet();
    void openingASetFails_data();
    void openingASetFails();
    void readingTheSettings_data();
    void readingTheSettings();
    void oversizedListsAreRefusedUnread_data();
    void oversizedListsAreRefusedUnread();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestReadFailures::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestReadFailures::loadingASet_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("where"); // "start", "middle" or "end"
    for (const char* name : {"set.crd", "list.txt", "words.kvtml"}) {
        for (const char* where : {"start", "middle", "end"})
            QTest::addRow("%s, %s", name, where) << name << where;
    }
}

void TestReadFailures::loadingASet() {
    QFETCH(QString, name);
    QFETCH(QString, where);
    const QString file = path(name);
    if (name.endsWith(u".crd"))
        QVERIFY(writeCardSetFile(file, *largeSet()).ok);
    else
        QVERIFY(writeBytes(file, name.endsWith(u".txt") ? largeWordList() : largeVocabulary()));

    // How many reads a whole load makes; it must be several for a middle to exist.
    FailingFileOperations counting;
    auto set = oldSet();
    QVERIFY(readAnyCardSetFile(file, *set, counting).ok);
    const int reads = counting.calls(Step::Read);
    QVERIFY2(reads >= 4, qPrintable(QString::number(reads)));

    FailingFileOperations files;
    const int failing = where == u"start" ? 1 : where == u"middle" ? reads / 2 + 1 : reads;
    files.fail(Step::Read, failing, EIO);
    set = oldSet();
    const LoadResult result = readAnyCardSetFile(file, *set, files);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("The file could not be read: Input/output error."));
    QCOMPARE(titlesAndCards(*set), titlesAndCards(*oldSet()));
    // Nothing is read once a read has failed, but the file is closed.
    QCOMPARE(files.calls(Step::Close), files.calls(Step::OpenForReading));
}

void TestReadFailures::openingASetFails_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("call"); // the open that fails: telling the kind opens first
    QTest::newRow("card set") << "set.crd" << 2;
    QTest::newRow("word list") << "list.txt" << 2;
    QTest::newRow("kind unknown: the card-set reader tells") << "set.crd" << 1;
}

void TestReadFailures::openingASetFails() {
    QFETCH(QString, name);
    QFETCH(int, call);
    const QString file = path(name);
    QVERIFY(writeBytes(file, name.endsWith(u".txt") ? QByteArray("a\tb\n")
                                                    : QByteArray("t1\r\nt2\r\na\r\nb\r\n")));
    FailingFileOperations files;
    files.fail(Step::OpenForReading, call, EACCES);
    if (call == 1)
        files.fail(Step::OpenForReading, 2, EACCES);
    auto set = oldSet();
    const LoadResult result = readAnyCardSetFile(file, *set, files);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("The file could not be opened: Permission denied."));
    QCOMPARE(titlesAndCards(*set), titlesAndCards(*oldSet()));
}

void TestReadFailures::readingTheSettings_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("opening") << "open";
    QTest::newRow("at the start") << "start";
    QTest::newRow("in the middle") << "middle";
    QTest::newRow("at the end") << "end";
}

void TestReadFailures::readingTheSettings() {
    QFETCH(QString, where);
    // A reserved text long enough for several blocks, then a font the read must not reach.
    const QByteArray bytes = "2\r\n1\r\n" + QByteArray(3 * TextItemReader::DefaultBlockSize, 'r') +
                             "\r\n0\r\nNew Face\r\n5\r\n";
    QVERIFY(writeBytes(path("Ruvuduva.ini"), bytes));
    Settings before;
    before.cardFont = QStringLiteral("Old Face");
    before.colourChanges = 3;

    FailingFileOperations counting;
    Settings settings = before;
    QVERIFY(readSettingsFile(path("Ruvuduva.ini"), settings, counting).ok);
    QCOMPARE(settings.cardFont, QStringLiteral("New Face"));
    const int reads = counting.calls(Step::Read);
    QVERIFY2(reads >= 4, qPrintable(QString::number(reads)));

    FailingFileOperations files;
    if (where == u"open")
        files.fail(Step::OpenForReading, 1, EACCES);
    else
        files.fail(Step::Read, where == u"start" ? 1 : where == u"middle" ? reads / 2 : reads, EIO);
    settings = before;
    const FileResult result = readSettingsFile(path("Ruvuduva.ini"), settings, files);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, where == u"open"
                               ? QStringLiteral("The file could not be opened: Permission denied.")
                               : QStringLiteral("The file could not be read: Input/output error."));
    QCOMPARE(settings.cardFont, before.cardFont);
    QCOMPARE(settings.colourChanges, before.colourChanges);
    QCOMPARE(int(settings.cardOrder), int(before.cardOrder));
    QCOMPARE(int(settings.faceOrder), int(before.faceOrder));
}

void TestReadFailures::oversizedListsAreRefusedUnread_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("word list") << "big.txt" << QByteArray("a\tb\n");
    QTest::newRow("vocabulary") << "big.kvtml"
                                << QByteArray("<kvtml><e><o>a</o><t>b</t></e></kvtml>");
}

// Told by its size, a file far too large is refused without being read into memory:
// only the first bytes that tell its kind are read.
void TestReadFailures::oversizedListsAreRefusedUnread() {
    QFETCH(QString, name);
    QFETCH(QByteArray, head);
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(head), head.size());
        QVERIFY(file.resize(TextItemReader::ReadLimit + 1));
    }
    FailingFileOperations files;
    auto set = oldSet();
    const LoadResult result = readAnyCardSetFile(path(name), *set, files);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.startsWith(QStringLiteral("The file is larger than 16 MB")),
             qPrintable(result.error));
    QCOMPARE(files.calls(Step::Read), 1); // the kind's head, one block
    QCOMPARE(titlesAndCards(*set), titlesAndCards(*oldSet()));
}

QTEST_GUILESS_MAIN(TestReadFailures)
#include "test_readfailures.moc"
