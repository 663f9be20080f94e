// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "editor/editorcontrols.h"
#include "printing/printcontrols.h"
#include "tests/support/controls.h"
#include "tests/support/otherprogramsfile.h"
#include "tests/support/testprogram.h"
#include "viewer/viewercontrols.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// `mnemocards FILE`: the start-up loads the set from FILE, as Load Set does, once the
// settings are read and before the start window comes up.
class TestStartWithFile : public QObject {
    Q_OBJECT
public:
    // Qt's own dialogs, which a test can drive, whatever the desktop.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void theWindowsShowTheSet_data();
    void theWindowsShowTheSet();
    void unreadableFileIsToldAndTheNewSetStays_data();
    void unreadableFileIsToldAndTheNewSetStays();
};

void TestStartWithFile::theWindowsShowTheSet_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a card set") << "Spanish words.crd";
    QTest::newRow("a tab-separated word list") << "Spanish words.txt";
    QTest::newRow("a vocabulary file") << "Spanish words.kvtml";
}

void TestStartWithFile::theWindowsShowTheSet() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (path.endsWith(QStringLiteral(".crd"))) {
        CardSet set;
        fillCards(set, 4, QStringLiteral("Spanish"), QStringLiteral("English"));
        QVERIFY(writeCardSetFile(path, set).ok);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE_GT(file.write(otherProgramsFile(QFileInfo(name).suffix(), 4)), 0);
    }

    TestProgram program;
    program.platform.answerMessage(MessageAnswer::Ok); // the About box
    program.startUp(path);
    // Nothing more was asked: the set was read without a word.
    QCOMPARE(program.platform.events,
             (QStringList{"settings folder", "message:About Mnemo Cards", "seed"}));
    QVERIFY(!program.startWindow().isVisible());

    program.show();
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QCOMPARE(labelText(viewer, ViewerControls::CardCountLabel), QStringLiteral("Total Cards: 4"));
    QCOMPARE(labelText(viewer, ViewerControls::FaceOrderLabel),
             QStringLiteral("Spanish first, then English"));
    QVERIFY(click(viewer, ViewerControls::Quit));

    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    QCOMPARE(child<QLineEdit>(editor, EditorControls::FrontText)->text(),
             QStringLiteral("front 1"));
    QCOMPARE(child<QLineEdit>(editor, EditorControls::BackText)->text(), QStringLiteral("back 1"));
}

void TestStartWithFile::unreadableFileIsToldAndTheNewSetStays_data() {
    QTest::addColumn<QString>("name"); // in a temporary folder
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("a file that is not there") << "missing.crd" << QByteArray();
    QTest::newRow("an empty file") << "empty.crd" << QByteArray("");
    QTest::newRow("a folder") << "folder.crd" << QByteArray();
}

void TestStartWithFile::unreadableFileIsToldAndTheNewSetStays() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (name.startsWith(QStringLiteral("folder")))
        QVERIFY(QDir().mkdir(path));
    else if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    TestProgram program;
    program.platform.answerMessage(MessageAnswer::Ok); // the About box
    program.platform.answerMessage(MessageAnswer::Ok);
    program.startUp(path);

    QCOMPARE(program.platform.events, (QStringList{"settings folder", "message:About Mnemo Cards",
                                                   "seed", "message:Mnemo Cards"}));
    const ScriptedPlatform::Question& told = program.platform.asked.constLast();
    QVERIFY2(told.text.startsWith(QStringLiteral("The card set could not be loaded from ") +
                                  QDir::toNativeSeparators(path) + QStringLiteral("\n\n")),
             qPrintable(told.text));
    QCOMPARE(told.buttons, MessageButtons::Ok);
    QCOMPARE(told.parent, nullptr);

    // The program goes on with the new set, and all of it works.
    program.show();
    PrintWindow* printWindow = program.openPrintWindow();
    QVERIFY(printWindow);
    QCOMPARE(child<QWidget>(printWindow, PrintControls::FrontSide)->property("text").toString(),
             QStringLiteral("English Side"));
    QVERIFY(click(printWindow, PrintControls::Cancel));
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QCOMPARE(labelText(viewer, ViewerControls::CardCountLabel), QStringLiteral("Total Cards: 1"));
}

QTEST_MAIN(TestStartWithFile)
#include "test_startwithfile.moc"
