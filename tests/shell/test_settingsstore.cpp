// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/settings.h"
#include "shell/settingsstore.h"
#include "tests/core/failingfileoperations.h"
#include "tests/doubles/scriptedplatform.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QTest>

#include <cerrno>

using Step = FailingFileOperations::Step;

// The settings file at start-up: one that cannot be read leaves the settings as they
// were and says why, once; one that reads well asks nothing.
class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void unreadableSettingsAreTold_data();
    void unreadableSettingsAreTold();
};

void TestSettingsStore::unreadableSettingsAreTold_data() {
    QTest::addColumn<int>("step"); // -1: nothing fails
    QTest::addColumn<QString>("reason");
    QTest::newRow("read") << -1 << "";
    QTest::newRow("cannot be opened")
        << int(Step::OpenForReading) << "The file could not be opened: Permission denied.";
    QTest::newRow("the disk fails")
        << int(Step::Read) << "The file could not be read: Input/output error.";
}

void TestSettingsStore::unreadableSettingsAreTold() {
    QFETCH(int, step);
    QFETCH(QString, reason);
    ScriptedPlatform platform;
    const QString path = settingsFilePath(platform);
    QVERIFY(writeBytes(path, "2\r\n1\r\n\r\n0\r\nNew Face\r\n1\r\n"));
    FailingFileOperations files;
    if (step >= 0)
        files.fail(Step(step), 1, step == int(Step::Read) ? EIO : EACCES);
    if (step >= 0)
        platform.answerMessage(MessageAnswer::Ok);
    Settings settings;
    settings.cardFont = QStringLiteral("Old Face");
    loadSettings(platform, settings, files);

    QCOMPARE(platform.unansweredCount(), 0);
    if (step < 0) {
        QVERIFY(platform.asked.isEmpty());
        QCOMPARE(settings.cardFont, QStringLiteral("New Face"));
        return;
    }
    QCOMPARE(settings.cardFont, QStringLiteral("Old Face"));
    QCOMPARE(platform.asked.size(), 1);
    QCOMPARE(platform.asked.constFirst().text,
             QStringLiteral("The viewing options and the card font could not be read from %1, so "
                            "the program starts with its own.\n\n%2")
                 .arg(QDir::toNativeSeparators(path), reason));
}

QTEST_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
