// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Anki import as a window asks for it: the package, the folder, a progress bar and
// what was written, every question through the platform.

#include "platform/platform.h"
#include "shell/ankiimportcommands.h"
#include "shell/messagetitle.h"
#include "tests/core/ankifixtures.h"
#include "tests/doubles/scriptedplatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The scripted platform, keeping what every progress bar was told.
class ProgressPlatform : public ScriptedPlatform {
public:
    // Passes each percentage on to a list owned by the platform, because the bar itself belongs to
    // whoever asked for it and may be gone by the time the test looks. The platform must therefore
    // outlive its bars.
    struct Bar : ProgressReport {
        explicit Bar(QList<int>& values)
            : m_values(values) {}
        void setPercent(int percent) override { m_values.append(percent); }
        QList<int>& m_values;
    };
    // Every bar appends to the same list, so percents runs on from one bar to the next while
    // labels gains one entry per bar.
    std::unique_ptr<ProgressReport> showProgress(QWidget*, const QString& label) override {
        labels.append(label);
        return std::make_unique<Bar>(percents);
    }
    QStringList labels;
    QList<int> percents;
};

// Adds to the single German deck a second one, German::Verbs, holding card 8 of note 7, with one
// review of that card. The ids tie the rows together: the card names note 7 and deck 2, the review
// names card 8. An import of it should count 2 sets, 2 cards and 1 review.
FixtureCollection twoDecks() {
    FixtureCollection collection = simpleCollection({{"der Hund", "the dog"}}, "German");
    collection.decks.append({2, "German::Verbs", false});
    collection.notes.append({7, 1001, {"gehen", "to go"}});
    collection.cards.append({8, 7, 2, 0, 0});
    collection.reviews.append({1'700'000'000'000, 8, 3, 1, 4000});
    return collection;
}

} // namespace

class TestAnkiImportCommands : public QObject {
    Q_OBJECT

private slots:
    void importsWhatWasChosen();
    void cancelledWritesNothing_data();
    void cancelledWritesNothing();
    void badPackageIsTold();
};

void TestAnkiImportCommands::importsWhatWasChosen() {
    QTemporaryDir dir;
    const QString package = dir.filePath("German.apkg");
    QFile file(package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(packageBytes(twoDecks(), PackageForm::Latest));
    // Closing flushes the bytes to disk before the import opens the package by its path.
    file.close();
    const QString folder = dir.filePath("library");
    QVERIFY(QDir().mkpath(folder));

    ProgressPlatform platform;
    // The answers are queued in the order the questions come: package, folder, then the closing
    // message.
    platform.answerFile(package);
    platform.answerFile(folder);
    platform.answerMessage(MessageAnswer::Ok);
    const QStringList written =
        AnkiImportCommands::importAsked(platform, nullptr, folder, dir.filePath("reviews.csv"));
    // The "::" in a deck's name becomes a folder: German::Verbs is written as German/Verbs.crd,
    // beside German.crd.
    QCOMPARE(written, QStringList({folder + "/German.crd", folder + "/German/Verbs.crd"}));
    QCOMPARE(platform.asked.size(), 3);
    QCOMPARE(platform.asked.at(0).file.kind, FileDialogRequest::Kind::Open);
    QVERIFY(platform.asked.at(0).file.filter.contains("*.apkg *.colpkg"));
    QCOMPARE(platform.asked.at(1).file.kind, FileDialogRequest::Kind::Folder);
    // The folder handed to importAsked is the one the folder question starts from.
    QCOMPARE(platform.asked.at(1).file.fileName, folder);
    QCOMPARE(platform.asked.at(2).text, "2 sets, 2 cards and 1 review from German.apkg");
    QCOMPARE(platform.asked.at(2).title, messageTitle());
    QCOMPARE(platform.labels, QStringList({"Importing German.apkg..."}));
    QCOMPARE(platform.percents.first(), 0);
    QCOMPARE(platform.percents.last(), 100);
    // Equal neighbours pass; only a bar that moves backwards fails.
    QVERIFY(std::is_sorted(platform.percents.cbegin(), platform.percents.cend()));
}

void TestAnkiImportCommands::cancelledWritesNothing_data() {
    QTest::addColumn<bool>("packageChosen");
    QTest::newRow("no package chosen") << false;
    QTest::newRow("no folder chosen") << true;
}

void TestAnkiImportCommands::cancelledWritesNothing() {
    QFETCH(bool, packageChosen);
    QTemporaryDir dir;
    const QString package = dir.filePath("German.apkg");
    QFile file(package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(packageBytes(twoDecks(), PackageForm::Anki2));
    file.close();
    ProgressPlatform platform;
    // An empty path stands for a cancelled dialog. The folder answer is queued only in the row
    // where a package was chosen.
    platform.answerFile(packageChosen ? package : QString());
    if (packageChosen)
        platform.answerFile(QString());
    QVERIFY(AnkiImportCommands::importAsked(platform, nullptr, dir.path(), dir.filePath("r.csv"))
                .isEmpty());
    // Folders are listed as well as files, so a stray set, deck folder or r.csv would show up
    // here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"German.apkg"}));
    // No bar was opened, so cancelling either question ends the import before its progress starts.
    QVERIFY(platform.labels.isEmpty());
}

void TestAnkiImportCommands::badPackageIsTold() {
    QTemporaryDir dir;
    const QString package = dir.filePath("notes.apkg");
    QFile file(package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("plain text, not a zip");
    file.close();
    ProgressPlatform platform;
    platform.answerFile(package);
    platform.answerFile(dir.path());
    platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(AnkiImportCommands::importAsked(platform, nullptr, dir.path(), dir.filePath("r.csv"))
                .isEmpty());
    // The message is the third request: a bad package is reported only after the folder has been
    // chosen too.
    const QString told = platform.asked.at(2).text;
    QVERIFY2(told.startsWith(package + " could not be imported.\n"), qPrintable(told));
    QVERIFY(told.contains("not a zip file"));
    QVERIFY(told.endsWith("Nothing was written."));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"notes.apkg"}));
}

QTEST_MAIN(TestAnkiImportCommands)
#include "test_ankiimportcommands.moc"
