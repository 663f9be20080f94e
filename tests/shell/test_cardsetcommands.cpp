#include "core/cards/cardset.h"
#include "shell/cardsetcommands.h"
#include "tests/doubles/scriptedplatform.h"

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

QTEST_MAIN(TestCardSetCommands)
#include "test_cardsetcommands.moc"
