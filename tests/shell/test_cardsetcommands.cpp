// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "core/files/cardsetfile.h"
#include "core/files/recoverycopy.h"
#include "shell/cardsetcommands.h"
#include "tests/doubles/scriptedplatform.h"
#include "tests/support/testfiles.h"

#include <QDir>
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
    QTest::addColumn<bool>("offer"); // a run with windows, not the command line
    QTest::addColumn<bool>("sameAsFile");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("loadedTitle");
    QTest::addColumn<bool>("copyStays");

    QTest::newRow("Yes puts the copy back")
        << true << false << true << MessageAnswer::Yes << "earlier" << false;
    QTest::newRow("No keeps the file as it is")
        << true << false << true << MessageAnswer::No << "torn" << false;
    QTest::newRow("a copy of what the file holds is not asked about")
        << true << true << false << MessageAnswer::Ok << "torn" << false;
    QTest::newRow("from the command line the copy waits")
        << false << false << false << MessageAnswer::Ok << "torn" << true;
}

// A save in place that was cut short kept the earlier content; the next load offers it.
void TestCardSetCommands::recoveryCopyIsOffered() {
    QFETCH(bool, offer);
    QFETCH(bool, sameAsFile);
    QFETCH(bool, asked);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, loadedTitle);
    QFETCH(bool, copyStays);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.crd"));
    const auto bytesOf = [](const QString& title) {
        return (title + QStringLiteral("\r\nBack\r\none\r\neins\r\n")).toLatin1();
    };
    const QByteArray earlier = bytesOf(QStringLiteral("earlier"));
    QVERIFY(writeBytes(path, sameAsFile ? earlier : bytesOf(QStringLiteral("torn"))));
    QCOMPARE(RecoveryCopy::keep(systemFileOperations(), path, earlier), 0);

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
    if (sameAsFile)
        loadedTitle = QStringLiteral("earlier");
    QCOMPARE(set.header().trimmedFront(), loadedTitle);
    CardSet onDisk;
    QVERIFY(readCardSetFile(path, onDisk).ok);
    QCOMPARE(onDisk.header().trimmedFront(), loadedTitle);
    QCOMPARE(RecoveryCopy::find(path).has_value(), copyStays);
}

QTEST_MAIN(TestCardSetCommands)
#include "test_cardsetcommands.moc"
