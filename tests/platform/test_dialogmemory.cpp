// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialogmemory.h"
#include "tests/doubles/scriptedplatform.h"

#include <QTest>

class TestDialogMemory : public QObject {
    Q_OBJECT
private slots:
    void fileSettingsReachTheDialogAndStay();
    void chosenFileIsRememberedCancelKeepsIt();
    void fontDialogGetsTheLimitsAndTheLastFace();
    void printerDialogGetsTheRangeAndGivesItBack();
};

void TestDialogMemory::fileSettingsReachTheDialogAndStay() {
    ScriptedPlatform platform;
    DialogMemory dialog(platform);
    dialog.title = QStringLiteral("Load Set");
    dialog.filter = QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*");
    dialog.defaultExtension = QStringLiteral("crd");
    dialog.flags = DialogMemory::FileMustExist;
    platform.answerFile(QString());
    platform.answerFile(QString());
    QVERIFY(!dialog.showOpen(nullptr));
    dialog.title = QStringLiteral("Save Set As...");
    QVERIFY(!dialog.showSave(nullptr));

    QCOMPARE(platform.asked.size(), 2);
    const FileDialogRequest open = platform.asked.at(0).file;
    QCOMPARE(open.kind, FileDialogRequest::Kind::Open);
    QCOMPARE(open.title, QStringLiteral("Load Set"));
    QCOMPARE(open.filter, QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*"));
    QCOMPARE(open.defaultExtension, QStringLiteral("crd"));
    QVERIFY(open.fileMustExist);
    // What the first command set is still in force for the second.
    const FileDialogRequest save = platform.asked.at(1).file;
    QCOMPARE(save.kind, FileDialogRequest::Kind::Save);
    QCOMPARE(save.title, QStringLiteral("Save Set As..."));
    QCOMPARE(save.defaultExtension, QStringLiteral("crd"));
    QVERIFY(save.fileMustExist);
}

void TestDialogMemory::chosenFileIsRememberedCancelKeepsIt() {
    ScriptedPlatform platform;
    DialogMemory dialog(platform);
    platform.answerFile(QStringLiteral("/tmp/a.crd"));
    platform.answerFile(QString());
    platform.answerFile(QStringLiteral("/tmp/b.crd"));

    QVERIFY(dialog.showOpen(nullptr));
    QCOMPARE(dialog.fileName, QStringLiteral("/tmp/a.crd"));
    QVERIFY(!dialog.showOpen(nullptr));
    QCOMPARE(dialog.fileName, QStringLiteral("/tmp/a.crd"));
    QVERIFY(dialog.showSave(nullptr));
    QCOMPARE(dialog.fileName, QStringLiteral("/tmp/b.crd"));

    QCOMPARE(platform.asked.at(0).file.fileName, QString());
    QCOMPARE(platform.asked.at(1).file.fileName, QStringLiteral("/tmp/a.crd"));
    QCOMPARE(platform.asked.at(2).file.fileName, QStringLiteral("/tmp/a.crd"));
}

void TestDialogMemory::fontDialogGetsTheLimitsAndTheLastFace() {
    ScriptedPlatform platform;
    DialogMemory dialog(platform);
    dialog.minimum = 20;
    dialog.maximum = 20;
    dialog.flags =
        DialogMemory::FontLimitSize | DialogMemory::FontForceExist | DialogMemory::FontScalableOnly;
    platform.answerFont(QStringLiteral("Arial"));
    platform.answerFont(QString());
    QVERIFY(dialog.showFont(nullptr));
    QCOMPARE(dialog.fontName, QStringLiteral("Arial"));
    QVERIFY(!dialog.showFont(nullptr));
    QCOMPARE(dialog.fontName, QStringLiteral("Arial"));

    const FontDialogRequest first = platform.asked.at(0).font;
    QCOMPARE(first.smallestSize, 20);
    QCOMPARE(first.largestSize, 20);
    QVERIFY(first.limitSize);
    QVERIFY(first.scalableOnly);
    QVERIFY(first.mustExist);
    QCOMPARE(first.face, QString());
    QCOMPARE(platform.asked.at(1).font.face, QStringLiteral("Arial"));
}

void TestDialogMemory::printerDialogGetsTheRangeAndGivesItBack() {
    ScriptedPlatform platform;
    DialogMemory dialog(platform);
    dialog.minimum = 1;
    dialog.maximum = 7;
    dialog.fromPage = 1;
    dialog.toPage = 7;
    dialog.flags = DialogMemory::PrinterDisablePrintToFile | DialogMemory::PrinterNoSelection |
                   DialogMemory::PrinterUseDriverCopies;
    platform.answerPrinter({true, 3, 5, SheetFlip::ShortSide});
    platform.answerPrinter({false, 0, 0, std::nullopt});
    platform.answerPrinter({true, 2, 4, std::nullopt});
    QVERIFY(dialog.showPrinter(nullptr));
    QCOMPARE(dialog.fromPage, 3);
    QCOMPARE(dialog.toPage, 5);
    QCOMPARE(dialog.twoSided, SheetFlip::ShortSide);
    QVERIFY(!dialog.showPrinter(nullptr));
    QCOMPARE(dialog.fromPage, 3);
    // One-sided again: nothing of the last choice stays.
    QVERIFY(dialog.showPrinter(nullptr));
    QCOMPARE(dialog.twoSided, std::nullopt);

    const PrinterDialogRequest request = platform.asked.at(0).printer;
    QCOMPARE(request.smallestPage, 1);
    QCOMPARE(request.largestPage, 7);
    QCOMPARE(request.fromPage, 1);
    QCOMPARE(request.toPage, 7);
    QVERIFY(request.printToFileDisabled);
    QVERIFY(request.selectionDisabled);
    QVERIFY(request.copiesByDriver);
    QCOMPARE(platform.asked.at(1).printer.fromPage, 3);
}

QTEST_GUILESS_MAIN(TestDialogMemory)
#include "test_dialogmemory.moc"
