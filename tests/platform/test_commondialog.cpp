#include "platform/commondialog.h"
#include "platform/testing/scriptedplatform.h"

#include <QTest>

class TestCommonDialog : public QObject {
    Q_OBJECT
private slots:
    void fileSettingsReachTheDialogAndStay();
    void chosenFileIsRememberedCancelKeepsIt();
    void fontDialogGetsTheLimitsAndTheLastFace();
    void printerDialogGetsTheRangeAndGivesItBack();
};

void TestCommonDialog::fileSettingsReachTheDialogAndStay() {
    ScriptedPlatform platform;
    CommonDialog dialog(platform);
    dialog.DialogTitle = QStringLiteral("Load Set");
    dialog.Filter = CommonDialog::cardSetFilter();
    dialog.DefaultExt = QStringLiteral("crd");
    dialog.Flags = CommonDialog::FileMustExist;
    platform.answerFile(QString());
    platform.answerFile(QString());
    QVERIFY(!dialog.ShowOpen(nullptr));
    dialog.DialogTitle = QStringLiteral("Save Set As...");
    QVERIFY(!dialog.ShowSave(nullptr));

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

void TestCommonDialog::chosenFileIsRememberedCancelKeepsIt() {
    ScriptedPlatform platform;
    CommonDialog dialog(platform);
    platform.answerFile(QStringLiteral("/tmp/a.crd"));
    platform.answerFile(QString());
    platform.answerFile(QStringLiteral("/tmp/b.crd"));

    QVERIFY(dialog.ShowOpen(nullptr));
    QCOMPARE(dialog.Filename, QStringLiteral("/tmp/a.crd"));
    QVERIFY(!dialog.ShowOpen(nullptr));
    QCOMPARE(dialog.Filename, QStringLiteral("/tmp/a.crd"));
    QVERIFY(dialog.ShowSave(nullptr));
    QCOMPARE(dialog.Filename, QStringLiteral("/tmp/b.crd"));

    QCOMPARE(platform.asked.at(0).file.fileName, QString());
    QCOMPARE(platform.asked.at(1).file.fileName, QStringLiteral("/tmp/a.crd"));
    QCOMPARE(platform.asked.at(2).file.fileName, QStringLiteral("/tmp/a.crd"));
}

void TestCommonDialog::fontDialogGetsTheLimitsAndTheLastFace() {
    ScriptedPlatform platform;
    CommonDialog dialog(platform);
    dialog.Min = 20;
    dialog.Max = 20;
    dialog.Flags = 0x3A003;
    platform.answerFont(QStringLiteral("Arial"));
    platform.answerFont(QString());
    QVERIFY(dialog.ShowFont(nullptr));
    QCOMPARE(dialog.FontName, QStringLiteral("Arial"));
    QVERIFY(!dialog.ShowFont(nullptr));
    QCOMPARE(dialog.FontName, QStringLiteral("Arial"));

    const FontDialogRequest first = platform.asked.at(0).font;
    QCOMPARE(first.smallestSize, 20);
    QCOMPARE(first.largestSize, 20);
    QVERIFY(first.limitSize);
    QVERIFY(first.scalableOnly);
    QVERIFY(first.mustExist);
    QCOMPARE(first.face, QString());
    QCOMPARE(platform.asked.at(1).font.face, QStringLiteral("Arial"));
}

void TestCommonDialog::printerDialogGetsTheRangeAndGivesItBack() {
    ScriptedPlatform platform;
    CommonDialog dialog(platform);
    dialog.Min = 1;
    dialog.Max = 7;
    dialog.FromPage = 1;
    dialog.ToPage = 7;
    dialog.Flags = 0xC0004;
    platform.answerPrinter({true, 3, 5});
    platform.answerPrinter({false, 0, 0});
    QVERIFY(dialog.ShowPrinter(nullptr));
    QCOMPARE(dialog.FromPage, 3);
    QCOMPARE(dialog.ToPage, 5);
    QVERIFY(!dialog.ShowPrinter(nullptr));
    QCOMPARE(dialog.FromPage, 3);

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

QTEST_GUILESS_MAIN(TestCommonDialog)
#include "test_commondialog.moc"
