// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "core/files/cardsetfile.h"
#include "core/files/recoverycopy.h"
#include "shell/cardsetcommands.h"
#include "tests/doubles/scriptedplatform.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// The message after a save whose double quotes became typographic ones names every cause,
// and each cause brings it up.

class TestCardSetCommands : public QObject {
    Q_OBJECT
private slots:
    void quotesReplacedMessageNamesTheCause_data();
    void quotesReplacedMessageNamesTheCause();
    void recoveryCopyIsOffered_data();
    void recoveryCopyIsOffered();
    void appendOffersACopyFirst_data();
    void appendOffersACopyFirst();
    void aCopyThatIsNotTakenIsToldAndLeftAlone();
};

void TestCardSetCommands::quotesReplacedMessageNamesTheCause_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("space first") << " \"Hund\"";
    QTest::newRow("double quote first") << "\"Hund\" dog";
    QTest::newRow("comma") << "dog, \"Hund\"";
    QTest::newRow("line feed") << "dog\n\"Hund\"";
    QTest::newRow("carriage return") << "dog\r\"Hund\"";
}

void TestCardSetCommands::quotesReplacedMessageNamesTheCause() {
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.crd"));
    CardSet set;
    newCardSet(set);
    set[1].setFront(text);

    ScriptedPlatform platform;
    platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(saveCardSet(platform, nullptr, set, path));
    QCOMPARE(platform.asked.size(), 1);
    const QString message = platform.asked.constFirst().text;
    QCOMPARE(message, QStringLiteral("A card text that begins with a space or a double quote, "
                                     "or holds a comma or a line break, cannot keep its double "
                                     "quotes in a card-set file.\n"
                                     "Its double quotes were saved as \u201C and \u201D in %1.")
                          .arg(QDir::toNativeSeparators(path)));
}

void TestCardSetCommands::recoveryCopyIsOffered_data() {
    QTest::addColumn<bool>("offer");        // a run with windows, not the command line
    QTest::addColumn<QString>("fileHolds"); // "torn", or what the change began or ended with
    QTest::addColumn<bool>("asked");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("loadedTitle");
    QTest::addColumn<bool>("copyStays");

    QTest::newRow("Yes puts the copy back")
        << true << "torn" << true << MessageAnswer::Yes << "earlier" << false;
    QTest::newRow("No keeps the file as it is")
        << true << "torn" << true << MessageAnswer::No << "torn" << false;
    QTest::newRow("a copy of what the file holds is not asked about")
        << true << "earlier" << false << MessageAnswer::Ok << "earlier" << false;
    QTest::newRow("a file that holds the new content is not asked about")
        << true << "new" << false << MessageAnswer::Ok << "new" << false;
    QTest::newRow("from the command line the copy waits")
        << false << "torn" << false << MessageAnswer::Ok << "torn" << true;
}

namespace {

QByteArray setBytes(const QString& title) {
    return (title + QStringLiteral("\r\nBack\r\none\r\neins\r\n")).toLatin1();
}

} // namespace

// A change in place that was cut short kept the earlier content; the next load offers it,
// unless the file holds what the change began or ended with.
void TestCardSetCommands::recoveryCopyIsOffered() {
    QFETCH(bool, offer);
    QFETCH(QString, fileHolds);
    QFETCH(bool, asked);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, loadedTitle);
    QFETCH(bool, copyStays);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.crd"));
    QVERIFY(writeBytes(path, setBytes(fileHolds)));
    QCOMPARE(RecoveryCopy::keep(systemFileOperations(), path, setBytes("earlier"), setBytes("new")),
             0);

    ScriptedPlatform platform;
    if (asked)
        platform.answerMessage(answer);
    CardSet set;
    newCardSet(set);
    QVERIFY(loadCardSet(platform, nullptr, set, path, nullptr, offer));
    QCOMPARE(platform.asked.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(platform.asked.constFirst().buttons, MessageButtons::YesNo);
        QVERIFY(platform.asked.constFirst().text.contains(QDir::toNativeSeparators(path)));
    }
    QCOMPARE(set.header().trimmedFront(), loadedTitle);
    CardSet onDisk;
    QVERIFY(readCardSetFile(path, onDisk).ok);
    QCOMPARE(onDisk.header().trimmedFront(), loadedTitle);
    QCOMPARE(QFile::exists(RecoveryCopy::pathFor(path)), copyStays);
    if (!copyStays)
        RecoveryCopy::discard(systemFileOperations(), path);
}

void TestCardSetCommands::appendOffersACopyFirst_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("appendedTo"); // the first card of the file after the append
    QTest::newRow("Yes appends to the copy put back") << MessageAnswer::Yes << "earlier";
    QTest::newRow("No appends to the file as it is") << MessageAnswer::No << "torn";
}

// Cards are never appended to a file that a change cut short, unasked: the copy is offered
// first, and the append goes to what the user chose.
void TestCardSetCommands::appendOffersACopyFirst() {
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, appendedTo);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.crd"));
    QVERIFY(writeBytes(path, setBytes("torn")));
    QCOMPARE(RecoveryCopy::keep(systemFileOperations(), path, setBytes("earlier"), setBytes("new")),
             0);
    CardSet set;
    newCardSet(set);
    set.header().setFront(QStringLiteral("ignored"));
    set[1].setFront(QStringLiteral("added"));
    set[1].setBack(QStringLiteral("dazu"));

    ScriptedPlatform platform;
    platform.answerMessage(answer);
    QVERIFY(appendCardsToFile(platform, nullptr, set, path));
    QCOMPARE(platform.asked.size(), 1);
    QCOMPARE(platform.asked.constFirst().buttons, MessageButtons::YesNo);
    CardSet onDisk;
    QVERIFY(readCardSetFile(path, onDisk).ok);
    QCOMPARE(onDisk.header().trimmedFront(), appendedTo);
    QCOMPARE(onDisk.count(), 2);
    QCOMPARE(onDisk[2].trimmedFront(), QStringLiteral("added"));
    QVERIFY(!QFile::exists(RecoveryCopy::pathFor(path)));
}

// A recovery folder others may write to: what is in it is not offered, the set loads as
// the file holds it, and the user is told why the copy was left alone.
void TestCardSetCommands::aCopyThatIsNotTakenIsToldAndLeftAlone() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.crd"));
    QVERIFY(writeBytes(path, setBytes("torn")));
    QCOMPARE(RecoveryCopy::keep(systemFileOperations(), path, setBytes("earlier"), setBytes("new")),
             0);
    const QString copy = RecoveryCopy::pathFor(path);
    const QString folder = QFileInfo(copy).absolutePath();
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QFile::remove(copy);
    });

    ScriptedPlatform platform;
    platform.answerMessage(MessageAnswer::Ok);
    CardSet set;
    newCardSet(set);
    QVERIFY(loadCardSet(platform, nullptr, set, path));
    QCOMPARE(platform.asked.size(), 1);
    QCOMPARE(platform.asked.constFirst().buttons, MessageButtons::Ok);
    QVERIFY2(platform.asked.constFirst().text.contains(QStringLiteral("is not used")),
             qPrintable(platform.asked.constFirst().text));
    QCOMPARE(set.header().trimmedFront(), QStringLiteral("torn"));
    QVERIFY(QFile::exists(copy));
}

QTEST_MAIN(TestCardSetCommands)
#include "test_cardsetcommands.moc"
