// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "tests/support/controls.h"
#include "tests/support/testfiles.h"
#include "tests/support/testprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The desktop asks the program to save before it ends the session (logging out, shutting
// down): unsaved cards in the editor are asked about when the user may be asked, and a
// session ends with nothing half-written.
class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void unsavedCardsAreAskedAbout_data();
    void unsavedCardsAreAskedAbout();
    void nothingToAskAbout_data();
    void nothingToAskAbout();
};

void TestSessionEnd::unsavedCardsAreAskedAbout_data() {
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<QString>("answer"); // Yes (and saved), No, Escape, failed then Escape
    QTest::addColumn<bool>("sessionEnds");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes, saved") << true << "Yes" << true << true;
    QTest::newRow("No") << true << "No" << true << false;
    QTest::newRow("Escape keeps the session") << true << "Escape" << false << false;
    QTest::newRow("a failed save, then Escape") << true << "failed" << false << false;
    QTest::newRow("no question allowed") << false << "" << true << false;
}

void TestSessionEnd::unsavedCardsAreAskedAbout() {
    QFETCH(bool, mayAsk);
    QFETCH(QString, answer);
    QFETCH(bool, sessionEnds);
    QFETCH(bool, saved);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.crd"));
    TestProgram program(2);
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    auto* box = child<QLineEdit>(editor, "Text1");
    QVERIFY(box);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("!"));
    QVERIFY(editor->changesMade());

    if (answer == u"Yes") {
        program.platform.answerMessage(MessageAnswer::Yes);
        program.platform.answerFile(target);
    } else if (answer == u"No") {
        program.platform.answerMessage(MessageAnswer::No);
    } else if (answer == u"Escape") {
        program.platform.answerMessage(MessageAnswer::Cancel);
    } else if (answer == u"failed") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.crd")));
        program.platform.answerMessage(MessageAnswer::Yes);
        program.platform.answerFile(dir.filePath(QStringLiteral("taken.crd")));
        program.platform.answerMessage(MessageAnswer::Ok); // the failure
        program.platform.answerMessage(MessageAnswer::Cancel);
    }
    QCOMPARE(program.settleForSessionEnd(mayAsk), sessionEnds);

    QCOMPARE(program.platform.unansweredCount(), 0);
    if (!mayAsk)
        QVERIFY(program.platform.asked.isEmpty());
    else
        QCOMPARE(program.platform.asked.constFirst().title, QStringLiteral("Changes Made"));
    QCOMPARE(QFileInfo::exists(target), saved);
    if (saved) {
        CardSet back;
        QVERIFY(readCardSetFile(target, back).ok);
        QCOMPARE(back[1].trimmedFront(), program.cards()[1].trimmedFront());
    }
    // The cards stay in memory, and are counted as unsaved unless they were saved.
    QVERIFY(program.cards()[1].trimmedFront().contains(u'!'));
    QCOMPARE(editor->changesMade(), !saved);
    // Nothing was written beside the file asked for.
    const QStringList written = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(written, saved ? QStringList{"kept.crd"} : QStringList());
}

void TestSessionEnd::nothingToAskAbout_data() {
    QTest::addColumn<bool>("editorOpen");
    QTest::newRow("no editor") << false;
    QTest::newRow("the editor without changes") << true;
}

void TestSessionEnd::nothingToAskAbout() {
    QFETCH(bool, editorOpen);
    TestProgram program(2);
    if (editorOpen)
        QVERIFY(program.openEditor());
    QVERIFY(program.settleForSessionEnd(true));
    QVERIFY(program.platform.asked.isEmpty());
}

QTEST_MAIN(TestSessionEnd)
#include "test_sessionend.moc"
