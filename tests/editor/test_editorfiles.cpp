#include "core/files/cardsetfile.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/controls.h"
#include "tests/support/filedrop.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const QString& line : lines)
        file.write(line.toLatin1() + "\r\n");
}

// The set a file loads as: titles, then the cards as "front/back".
QStringList loaded(const QString& path) {
    CardSet set;
    if (!readCardSetFile(path, set).ok)
        return {QStringLiteral("(unreadable)")};
    QStringList result{set.header().trimmedFront() + QLatin1Char('/') + set.header().trimmedBack()};
    for (int i = 1; i <= set.count(); ++i)
        result << set[i].trimmedFront() + QLatin1Char('/') + set[i].trimmedBack();
    return result;
}

QStringList loaded(const CardSet& set) {
    QStringList result{set.header().trimmedFront() + QLatin1Char('/') + set.header().trimmedBack()};
    for (int i = 1; i <= set.count(); ++i)
        result << set[i].trimmedFront() + QLatin1Char('/') + set[i].trimmedBack();
    return result;
}

// The word lists and vocabulary files the reader tests load.
QString importFixture(const QString& name) {
    return QFINDTESTDATA(QStringLiteral("../core/import/") + name);
}

const QStringList GermanFile = {"Deutsch", "Englisch", "Hund", "dog", "Katze", "cat"};

} // namespace

// Opening, saving and appending through the editor's own file dialog, the "Changes Made"
// prompt, leaving the editor and the font choice.
class TestEditorFiles : public QObject {
    Q_OBJECT
private slots:
    void init();

    void openLoadsTheChosenFile();
    void openWithChangesAnsweredNoThenCancelled();
    void openWithChangesAnsweredYesSavesFirst();
    void openFailingKeepsTheSet();
    void saveAsCancelled();
    void saveAsReplacesAnExistingFileWithoutAQuestion();
    void saveAsAfterOpenTakesANewFile();
    void saveAsFailing_data();
    void saveAsFailing();
    void failedSaveInThePromptKeepsTheSet_data();
    void failedSaveInThePromptKeepsTheSet();
    void appendToAFileOfTwoCards_data();
    void appendToAFileOfTwoCards();
    void appendCancelled();
    void appendFailing_data();
    void appendFailing();
    void fileNameIsRememberedAcrossTheDialogs();
    void leaving_data();
    void leaving();
    void failedSaveWhenLeavingAsksAgain_data();
    void failedSaveWhenLeavingAsksAgain();
    void setFont();
    void openLoadsFilesOfOtherPrograms_data();
    void openLoadsFilesOfOtherPrograms();
    void savingAfterOpeningAnotherProgramsFileProposesACardSetFile_data();
    void savingAfterOpeningAnotherProgramsFileProposesACardSetFile();
    void noCardSetIsWrittenUnderAnotherProgramsName_data();
    void noCardSetIsWrittenUnderAnotherProgramsName();
    void droppedFileOpensAsOpenSetOpensIt_data();
    void droppedFileOpensAsOpenSetOpensIt();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }
};

void TestEditorFiles::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestEditorFiles::openLoadsTheChosenFile() {
    EditorFixture f(3);
    writeLines(path("german.crd"), GermanFile);
    QVERIFY(f.open());
    f.showCard(3);
    f.platform.asked.clear();
    f.platform.answerFile(path("german.crd"));
    f.key(Qt::Key_L, Qt::ControlModifier);

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.size(), 1); // no prompt without changes
    const FileDialogRequest& request = f.platform.asked.constLast().file;
    QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
    QCOMPARE(request.title, QStringLiteral("Load Set"));
    QCOMPARE(request.filter,
             QStringLiteral("Card Sets (*.crd)|*.crd|Tab-Separated Text (*.txt *.tsv)|*.txt;*.tsv|"
                            "Comma-Separated Values (*.csv)|*.csv|"
                            "KDE Vocabulary Files (*.kvtml)|*.kvtml|All Files (*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QStringLiteral("crd"));
    QVERIFY(request.fileMustExist);
    QCOMPARE(request.fileName, QString());

    QCOMPARE(loaded(f.cards()), (QStringList{"Deutsch/Englisch", "Hund/dog", "Katze/cat"}));
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("Hund"));
    QCOMPARE(f.box("Text3")->text(), QStringLiteral("Deutsch"));
    QCOMPARE(f.label("lblTotCards")->text(), QStringLiteral("Total Cards in this Set: 2"));
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorFiles::openWithChangesAnsweredNoThenCancelled() {
    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    f.box("Text1")->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    const QStringList before = loaded(f.cards());
    f.platform.events.clear();
    f.platform.answerMessage(MessageAnswer::No);
    f.platform.answerFile(QString());
    f.trigger("mnuLoad");

    QCOMPARE(f.platform.events, (QStringList{"message:Changes Made", "file:Load Set"}));
    QCOMPARE(loaded(f.cards()), before);
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.editor()->changesMade(), false);
    // No longer counted as changed: leaving asks nothing.
    f.click("cmdQuit");
    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.events.size(), 2);
    QVERIFY(f.startWindow().isVisible());
}

void TestEditorFiles::openWithChangesAnsweredYesSavesFirst() {
    EditorFixture f(2);
    writeLines(path("german.crd"), GermanFile);
    QVERIFY(f.open());
    f.box("Text2")->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    f.platform.answerMessage(MessageAnswer::Yes);
    f.platform.answerFile(path("mine.crd"));
    f.platform.answerFile(path("german.crd"));
    f.trigger("mnuLoad");

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.events,
             (QStringList{"message:Changes Made", "file:Save Set As...", "file:Load Set"}));
    QCOMPARE(loaded(path("mine.crd")),
             (QStringList{"Fronts/Backs", "front 1/back 1!", "front 2/back 2"}));
    QCOMPARE(f.cards().header().trimmedFront(), QStringLiteral("Deutsch"));
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorFiles::openFailingKeepsTheSet() {
    EditorFixture f(3);
    QVERIFY(f.open());
    const QStringList before = loaded(f.cards());
    const QString missing = path("missing.crd");
    f.platform.answerFile(missing);
    f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger("mnuLoad");

    QCOMPARE(f.platform.unansweredCount(), 0);
    QVERIFY2(f.platform.asked.constLast().text.contains(QDir::toNativeSeparators(missing)),
             qPrintable(f.platform.asked.constLast().text));
    QCOMPARE(loaded(f.cards()), before);
    QCOMPARE(f.editor()->currentCard(), 1);
    // Still usable.
    f.click("cmdNext");
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("front 2"));
}

void TestEditorFiles::saveAsCancelled() {
    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    f.box("Text1")->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    f.platform.answerFile(QString());
    f.trigger("mnuSave");

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.editor()->changesMade(), false);
    QCOMPARE(f.editor()->currentCard(), 2);
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("front 2!"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestEditorFiles::saveAsReplacesAnExistingFileWithoutAQuestion() {
    EditorFixture f(2);
    writeLines(path("old.crd"), GermanFile + QStringList{"Maus", "mouse", "Haus", "house"});
    QVERIFY(f.open());
    f.box("Text1")->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    f.platform.answerFile(path("old.crd"));
    f.key(Qt::Key_A, Qt::ControlModifier);

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.size(), 1); // the dialog, and no question after it
    const FileDialogRequest& request = f.platform.asked.constLast().file;
    QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
    QCOMPARE(request.title, QStringLiteral("Save Set As..."));
    QCOMPARE(request.filter, QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QStringLiteral("crd"));
    QVERIFY(!request.fileMustExist);
    QCOMPARE(loaded(path("old.crd")),
             (QStringList{"Fronts/Backs", "front 1!/back 1", "front 2/back 2"}));
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorFiles::saveAsAfterOpenTakesANewFile() {
    EditorFixture f(1);
    writeLines(path("a.crd"), GermanFile);
    QVERIFY(f.open());
    f.platform.answerFile(path("a.crd"));
    f.trigger("mnuLoad");
    f.platform.answerFile(path("b.crd"));
    f.trigger("mnuSave");

    QCOMPARE(f.platform.unansweredCount(), 0);
    const FileDialogRequest& request = f.platform.asked.constLast().file;
    // Whatever the open dialog required, saving may name a file that is not there yet.
    QVERIFY(!request.fileMustExist);
    QCOMPARE(request.fileName, path("a.crd"));
    QCOMPARE(loaded(path("b.crd")), loaded(path("a.crd")));

    // And opening afterwards requires an existing file again.
    f.platform.answerFile(QString());
    f.trigger("mnuLoad");
    QVERIFY(f.platform.asked.constLast().file.fileMustExist);
}

void TestEditorFiles::saveAsFailing_data() {
    QTest::addColumn<bool>("before");
    QTest::newRow("with changes") << true;
    QTest::newRow("without changes") << false;
}

void TestEditorFiles::saveAsFailing() {
    QFETCH(bool, before);

    EditorFixture f(2);
    QVERIFY(f.open());
    if (before) {
        f.box("Text1")->setFocus();
        f.key(Qt::Key_End);
        f.type(QStringLiteral("!"));
    }
    // A folder that is in the way of the file.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.crd")));
    const QString target = path("taken.crd");
    f.platform.answerFile(target);
    f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger("mnuSave");

    QCOMPARE(f.platform.unansweredCount(), 0);
    const ScriptedPlatform::Question& message = f.platform.asked.constLast();
    QCOMPARE(message.kind, ScriptedPlatform::Question::Kind::Message);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
    QVERIFY(QFileInfo(target).isDir());
    // Not saved, so the changes still count.
    QCOMPARE(f.editor()->changesMade(), before);

    // A save that works after the failure clears the flag.
    f.platform.answerFile(path("fine.crd"));
    f.trigger("mnuSave");
    QCOMPARE(f.editor()->changesMade(), false);
    QCOMPARE(loaded(path("fine.crd")).size(), 3);
}

void TestEditorFiles::failedSaveInThePromptKeepsTheSet_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("New Set button") << "cmdNewSet";
    QTest::newRow("Open Set") << "mnuLoad";
}

void TestEditorFiles::failedSaveInThePromptKeepsTheSet() {
    QFETCH(QString, command);

    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    f.box("Text1")->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    const QStringList before = loaded(f.cards());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.crd")));
    f.platform.asked.clear();
    f.platform.answerMessage(MessageAnswer::Yes);
    f.platform.answerFile(path("taken.crd"));
    f.platform.answerMessage(MessageAnswer::Ok); // the failure
    if (command == "cmdNewSet")
        f.click("cmdNewSet");
    else
        f.trigger("mnuLoad");

    QCOMPARE(f.platform.unansweredCount(), 0);
    // The prompt, the save dialog and the failure: no open dialog after it.
    QCOMPARE(f.platform.asked.size(), 3);
    QCOMPARE(f.platform.asked.at(0).title, QStringLiteral("Changes Made"));
    QCOMPARE(f.platform.asked.at(1).file.title, QStringLiteral("Save Set As..."));
    QCOMPARE(f.platform.asked.at(2).kind, ScriptedPlatform::Question::Kind::Message);
    // The set the user wanted to keep is still there, and still counted as changed.
    QCOMPARE(loaded(f.cards()), before);
    QCOMPARE(f.editor()->currentCard(), 2);
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("front 2!"));
    QCOMPARE(f.editor()->changesMade(), true);

    // It can be saved elsewhere afterwards.
    f.platform.answerFile(path("fine.crd"));
    f.trigger("mnuSave");
    QCOMPARE(loaded(path("fine.crd")), before);
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorFiles::appendToAFileOfTwoCards_data() {
    QTest::addColumn<bool>("fromButton");
    QTest::newRow("button") << true;
    QTest::newRow("menu item") << false;
}

void TestEditorFiles::appendToAFileOfTwoCards() {
    QFETCH(bool, fromButton);

    EditorFixture f(3);
    writeLines(path("german.crd"), GermanFile);
    QVERIFY(f.open());
    f.showCard(2);
    f.box("Text2")->setFocus();
    bool buttonEnabledDuringDialog = true;
    f.platform.answerFile(path("german.crd"), [&](const ScriptedPlatform::Question&) {
        buttonEnabledDuringDialog = f.button("cmdAppend")->isEnabled();
    });
    if (fromButton)
        f.click("cmdAppend");
    else
        f.key(Qt::Key_E, Qt::ControlModifier);

    QCOMPARE(f.platform.unansweredCount(), 0);
    const FileDialogRequest& request = f.platform.asked.constLast().file;
    QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
    QCOMPARE(request.title, QStringLiteral("Append To Which File?"));
    QCOMPARE(request.filter, QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QStringLiteral("crd"));
    QVERIFY(request.fileMustExist);
    QCOMPARE(buttonEnabledDuringDialog, !fromButton);
    QVERIFY(f.button("cmdAppend")->isEnabled());
    // The focus is where it was: on the button again, not on the next one ("New Set").
    QCOMPARE(focusName(), fromButton ? QStringLiteral("cmdAppend") : QStringLiteral("Text2"));

    QCOMPARE(loaded(path("german.crd")),
             (QStringList{"Deutsch/Englisch", "Hund/dog", "Katze/cat", "front 1/back 1",
                          "front 2/back 2", "front 3/back 3"}));
    // The set in memory is untouched.
    QCOMPARE(f.cards().count(), 3);
    QCOMPARE(f.cards().header().trimmedFront(), QStringLiteral("Fronts"));
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.editor()->changesMade(), true);
}

void TestEditorFiles::appendCancelled() {
    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(3);
    f.platform.answerFile(QString());
    f.click("cmdAppend");
    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.editor()->changesMade(), true);
    QVERIFY(f.button("cmdAppend")->isEnabled());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestEditorFiles::appendFailing_data() {
    QTest::addColumn<bool>("before");
    QTest::newRow("with changes") << true;
    QTest::newRow("without changes") << false;
}

void TestEditorFiles::appendFailing() {
    QFETCH(bool, before);

    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    if (before) {
        f.box("Text2")->setFocus();
        f.key(Qt::Key_End);
        f.type(QStringLiteral("!"));
        f.platform.answerMessage(MessageAnswer::No); // the Changes Made prompt
    }
    const QString target = path("no such folder/german.crd");
    f.platform.answerFile(target);
    f.platform.answerMessage(MessageAnswer::Ok);
    f.click("cmdAppend");

    QCOMPARE(f.platform.unansweredCount(), 0);
    const ScriptedPlatform::Question& message = f.platform.asked.constLast();
    QCOMPARE(message.kind, ScriptedPlatform::Question::Kind::Message);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
    QVERIFY(!QFileInfo::exists(target));
    // Nothing was appended: the flag stays as it was before the command.
    QCOMPARE(f.editor()->changesMade(), before);
    QCOMPARE(f.editor()->currentCard(), 1);
    QVERIFY(f.button("cmdAppend")->isEnabled());
}

void TestEditorFiles::fileNameIsRememberedAcrossTheDialogs() {
    EditorFixture f(2);
    writeLines(path("a.crd"), GermanFile);
    writeLines(path("b.crd"), GermanFile);
    QVERIFY(f.open());
    f.platform.answerFile(path("a.crd"));
    f.trigger("mnuLoad");
    f.platform.answerFile(path("b.crd"));
    f.trigger("mnuAppend");
    f.platform.answerMessage(MessageAnswer::No); // appending counts as a change
    f.platform.answerFile(QString());
    f.trigger("mnuAppend");
    f.platform.answerFile(QString());
    f.trigger("mnuSave");

    QCOMPARE(f.platform.unansweredCount(), 0);
    QStringList offered;
    for (const ScriptedPlatform::Question& question : f.platform.asked) {
        if (question.kind == ScriptedPlatform::Question::Kind::File)
            offered << QFileInfo(question.file.fileName).fileName();
    }
    // A cancelled dialog keeps the name it was given.
    QCOMPARE(offered, (QStringList{"", "a.crd", "b.crd", "b.crd"}));

    // A new editor window starts with an empty name.
    f.click("cmdQuit");
    QVERIFY(f.open());
    f.platform.answerFile(QString());
    f.trigger("mnuLoad");
    QCOMPARE(f.platform.asked.constLast().file.fileName, QString());
}

void TestEditorFiles::leaving_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("answer"); // to the prompt: "", "No", "Yes"

    for (const char* how : {"cmdQuit", "mnuQuit", "Ctrl+Q", "close box"}) {
        QTest::addRow("%s, no changes", how) << how << false << "";
        QTest::addRow("%s, changes, No", how) << how << true << "No";
        QTest::addRow("%s, changes, Yes", how) << how << true << "Yes";
    }
}

void TestEditorFiles::leaving() {
    QFETCH(QString, how);
    QFETCH(bool, changed);
    QFETCH(QString, answer);

    EditorFixture f(2);
    QVERIFY(f.open());
    QPointer<EditorWindow> editor = f.editor();
    if (changed) {
        f.box("Text3")->setFocus();
        f.key(Qt::Key_End);
        f.type(QStringLiteral("!"));
    }
    bool startShownDuringPrompt = false;
    if (!answer.isEmpty()) {
        f.platform.answerMessage(answer == "Yes" ? MessageAnswer::Yes : MessageAnswer::No,
                                 [&](const ScriptedPlatform::Question&) {
                                     startShownDuringPrompt = f.startWindow().isVisible();
                                 });
    }
    if (answer == "Yes")
        f.platform.answerFile(path("saved.crd"));

    if (how == "cmdQuit")
        f.click("cmdQuit");
    else if (how == "mnuQuit")
        f.trigger("mnuQuit");
    else if (how == "Ctrl+Q")
        f.key(Qt::Key_Q, Qt::ControlModifier);
    else
        QVERIFY(editor->close());

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.size(), answer == "Yes" ? 2 : answer == "No" ? 1 : 0);
    if (!answer.isEmpty())
        QCOMPARE(f.platform.asked.constFirst().title, QStringLiteral("Changes Made"));
    QVERIFY(!startShownDuringPrompt);
    QVERIFY(f.startWindow().isVisible());
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(QFileInfo::exists(path("saved.crd")), answer == "Yes");
    if (answer == "Yes")
        QCOMPARE(loaded(path("saved.crd")).constFirst(), QStringLiteral("Fronts!/Backs"));
    // The set stays in memory for the other windows.
    QCOMPARE(f.cards().header().trimmedFront(), changed ? QStringLiteral("Fronts!") : "Fronts");
}

void TestEditorFiles::failedSaveWhenLeavingAsksAgain_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("then"); // after the failed save: "saved", "No", "cancelled"
    QTest::addColumn<int>("failures");

    QTest::newRow("Quit, saved elsewhere") << "cmdQuit"
                                           << "saved" << 1;
    QTest::newRow("Quit, two failures, saved") << "cmdQuit"
                                               << "saved" << 2;
    QTest::newRow("Quit, then No") << "cmdQuit"
                                   << "No" << 1;
    QTest::newRow("Quit, then cancelled") << "cmdQuit"
                                          << "cancelled" << 1;
    QTest::newRow("close box, saved elsewhere") << "close box"
                                                << "saved" << 1;
}

void TestEditorFiles::failedSaveWhenLeavingAsksAgain() {
    QFETCH(QString, how);
    QFETCH(QString, then);
    QFETCH(int, failures);

    EditorFixture f(2);
    QVERIFY(f.open());
    QPointer<EditorWindow> editor = f.editor();
    f.box("Text1")->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    // A folder that is in the way of the file.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.crd")));
    // The prompt comes back after every failure, and the failure itself is told.
    QStringList expected;
    for (int i = 0; i < failures; ++i) {
        f.platform.answerMessage(MessageAnswer::Yes);
        f.platform.answerFile(path("taken.crd"));
        f.platform.answerMessage(MessageAnswer::Ok);
        expected << "message:Changes Made"
                 << "file:Save Set As..."
                 << "message:Mnemo Cards";
    }
    expected << "message:Changes Made";
    f.platform.answerMessage(then == "No" ? MessageAnswer::No : MessageAnswer::Yes);
    if (then != "No") {
        f.platform.answerFile(then == "saved" ? path("saved.crd") : QString());
        expected << "file:Save Set As...";
    }
    f.platform.events.clear();

    if (how == "cmdQuit")
        f.click("cmdQuit");
    else
        QVERIFY(editor->close());

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.events, expected);
    QTRY_VERIFY(editor.isNull());
    QVERIFY(f.startWindow().isVisible());
    QCOMPARE(QFileInfo::exists(path("saved.crd")), then == "saved");
    if (then == "saved")
        QCOMPARE(loaded(path("saved.crd")),
                 (QStringList{"Fronts/Backs", "front 1!/back 1", "front 2/back 2"}));
    QVERIFY(QFileInfo(path("taken.crd")).isDir());
    // The set stays in memory for the other windows.
    QCOMPARE(f.cards()[1].trimmedFront(), QStringLiteral("front 1!"));
}

void TestEditorFiles::setFont() {
    EditorFixture f(2);
    QVERIFY(f.open());
    f.platform.answerFont(QStringLiteral("DejaVu Serif"));
    f.trigger("mnuFont");
    QCOMPARE(f.platform.unansweredCount(), 0);
    const FontDialogRequest& request = f.platform.asked.constLast().font;
    QCOMPARE(request.smallestSize, 20);
    QCOMPARE(request.largestSize, 20);
    QCOMPARE(f.settings().cardFont, QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.label("lblFont")->text(), QStringLiteral("Font:  DejaVu Serif"));
    QCOMPARE(f.box("Text2")->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.editor()->changesMade(), false);

    // Cancel keeps the font.
    f.platform.answerFont(QString());
    f.trigger("mnuFont");
    QCOMPARE(f.settings().cardFont, QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.label("lblFont")->text(), QStringLiteral("Font:  DejaVu Serif"));
}

void TestEditorFiles::openLoadsFilesOfOtherPrograms_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("shown"); // the titles, then card 1, then the card count
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("error");
    QTest::newRow("Anki notes") << "anki-notes.txt"
                                << QStringList{"Front", "Back", "der Hund", "the dog", "6"} << ""
                                << "";
    QTest::newRow("quoted fields")
        << "quoted-fields.tsv" << QStringList{"English", "Deutsch", "dog", "der Hund", "4"}
        << "1 line held more texts than a front and a back; the others were left out."
        << "";
    QTest::newRow("semicolons") << "semicolon.csv"
                                << QStringList{"Front", "Back", "Hund", "dog", "5"}
                                << "1 line held no card text and was skipped."
                                << "";
    QTest::newRow("commas") << "words.csv" << QStringList{"Front", "Back", "dog", "Hund", "5"}
                            << "1 line held more texts than a front and a back; the others were "
                               "left out."
                            << "";
    QTest::newRow("Windows-1252") << "windows-1252.tsv"
                                  << QStringList{"Front", "Back", "café", "Café", "4"} << ""
                                  << "";
    QTest::newRow("UTF-16") << "unicode-text.txt"
                            << QStringList{"Front", "Back", "dog", "Hund", "3"} << ""
                            << "";
    QTest::newRow("250 lines") << "250-cards.txt"
                               << QStringList{"Front", "Back", "front 1", "back 1", "200"}
                               << "Kept the first 200 of the 250 cards: a set holds at most 200."
                               << "";
    QTest::newRow("vocabulary 1") << "vocabulary-v1.kvtml"
                                  << QStringList{"English", "German", "dog", "der Hund", "4"} << ""
                                  << "";
    QTest::newRow("vocabulary 2") << "vocabulary-v2.kvtml"
                                  << QStringList{"English", "Français", "the house", "la maison",
                                                 "4"}
                                  << "1 entry held no card text and was skipped."
                                  << "";
    const QStringList unchanged{"Fronts", "Backs", "front 1", "back 1", "3"};
    QTest::newRow("not well-formed")
        << "not-well-formed.kvtml" << unchanged << ""
        << "It is not a well-formed vocabulary file. Line 11: Opening and ending tag mismatch.";
    QTest::newRow("entities") << "entity-declarations.kvtml" << unchanged << ""
                              << "It declares entities of its own, which vocabulary files never "
                                 "do, so it was not read.";
}

// Each file loads through the editor's Open Set as the window shows it; what did not fit
// is told once, and a file that is refused leaves the set as it was.
void TestEditorFiles::openLoadsFilesOfOtherPrograms() {
    QFETCH(QString, file);
    QFETCH(QStringList, shown);
    QFETCH(QString, notice);
    QFETCH(QString, error);
    const QString fixture = importFixture(file);
    QVERIFY2(!fixture.isEmpty(), qPrintable(file));

    EditorFixture f(3);
    QVERIFY(f.open());
    f.platform.asked.clear();
    f.platform.answerFile(fixture);
    if (!notice.isEmpty() || !error.isEmpty())
        f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger("mnuLoad");

    QCOMPARE(f.platform.unansweredCount(), 0);
    const QString name = QDir::toNativeSeparators(fixture);
    if (!notice.isEmpty()) {
        QCOMPARE(f.platform.asked.size(), 2);
        const ScriptedPlatform::Question& told = f.platform.asked.constLast();
        QCOMPARE(told.text,
                 QStringLiteral("Not all of %1 fit into a card set.\n\n%2").arg(name, notice));
        QCOMPARE(told.icon, MessageIcon::Information);
    } else if (!error.isEmpty()) {
        QCOMPARE(f.platform.asked.size(), 2);
        QCOMPARE(f.platform.asked.constLast().text,
                 QStringLiteral("The card set could not be loaded from %1\n\n%2").arg(name, error));
    } else {
        QCOMPARE(f.platform.asked.size(), 1); // the dialog alone
    }
    QCOMPARE((QStringList{f.box("Text3")->text(), f.box("Text4")->text(), f.box("Text1")->text(),
                          f.box("Text2")->text(), QString::number(f.cards().count())}),
             shown);
    QCOMPARE(f.label("lblTotCards")->text(),
             QStringLiteral("Total Cards in this Set: ") + shown.constLast());
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorFiles::savingAfterOpeningAnotherProgramsFileProposesACardSetFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("append"); // Append Set to File, else Save Set As
    for (const char* file : {"deck.txt", "deck.TSV", "deck.csv", "deck.kvtml"}) {
        QTest::addRow("save, %s", file) << QString::fromLatin1(file) << false;
        QTest::addRow("append, %s", file) << QString::fromLatin1(file) << true;
    }
}

// The dialogs keep the name last chosen: after opening another program's file, saving
// must not offer that file to be replaced by a card-set file.
void TestEditorFiles::savingAfterOpeningAnotherProgramsFileProposesACardSetFile() {
    QFETCH(QString, file);
    QFETCH(bool, append);
    const QString imported = m_dir->filePath(file);
    QByteArray bytes = "Hund\tdog\nKatze\tcat\n";
    if (file.endsWith(QLatin1String(".csv")))
        bytes.replace('\t', ',');
    if (file.endsWith(QLatin1String(".kvtml")))
        bytes = "<kvtml><e><o>Hund</o><t>dog</t></e><e><o>Katze</o><t>cat</t></e></kvtml>";
    QVERIFY(writeBytes(imported, bytes));
    const QString proposed = m_dir->filePath(QStringLiteral("deck.crd"));
    if (append)
        writeLines(proposed, GermanFile);

    EditorFixture f(1);
    QVERIFY(f.open());
    f.platform.answerFile(imported);
    f.trigger("mnuLoad");
    QCOMPARE(f.cards().count(), 2);
    f.platform.answerFile(proposed);
    f.trigger(append ? "mnuAppend" : "mnuSave");

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.constLast().file.fileName, proposed);
    QCOMPARE(readBytes(imported), bytes);
    const QStringList cards{"Hund/dog", "Katze/cat"};
    const QStringList before = append ? QStringList{"Deutsch/Englisch", "Hund/dog", "Katze/cat"}
                                      : QStringList{"Front/Back"};
    QCOMPARE(loaded(proposed), before + cards);
}

void TestEditorFiles::noCardSetIsWrittenUnderAnotherProgramsName_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("message");
    const QString saveRefused =
        "The card set could not be saved to %1\n\nA file ending in .%2 is read as another "
        "program's word list or vocabulary file, not as a card set. Save the set under a name "
        "ending in .crd.";
    const QString appendRefused =
        "The cards could not be appended to %1\n\nIt is another program's word list or "
        "vocabulary file, not a card-set file: cards are appended only to a card-set file.";
    QTest::newRow("save as a new .csv") << "new.csv" << false << false << saveRefused;
    QTest::newRow("save over a .txt") << "list.txt" << true << false << saveRefused;
    QTest::newRow("save over a .Kvtml") << "words.Kvtml" << true << false << saveRefused;
    QTest::newRow("append to a .tsv") << "list.tsv" << true << true << appendRefused;
    QTest::newRow("append to a .kvtml") << "words.kvtml" << true << true << appendRefused;
}

// Typed or picked by hand, such a name is refused: the set would not load from it again,
// and appended records would ruin the other program's file.
void TestEditorFiles::noCardSetIsWrittenUnderAnotherProgramsName() {
    QFETCH(QString, file);
    QFETCH(bool, exists);
    QFETCH(bool, append);
    QFETCH(QString, message);
    const QString target = m_dir->filePath(file);
    const QByteArray bytes = "keep\tme\n";
    if (exists)
        QVERIFY(writeBytes(target, bytes));

    EditorFixture f(2);
    QVERIFY(f.open());
    f.box("Text1")->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    if (append)
        f.platform.answerMessage(MessageAnswer::No); // "Changes Made": not saved first
    f.platform.answerFile(target);
    f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger(append ? "mnuAppend" : "mnuSave");

    QCOMPARE(f.platform.unansweredCount(), 0);
    const QString shownTarget = QDir::toNativeSeparators(target);
    QCOMPARE(f.platform.asked.constLast().text,
             append ? message.arg(shownTarget)
                    : message.arg(shownTarget, QFileInfo(file).suffix()));
    QCOMPARE(QFileInfo::exists(target), exists);
    if (exists)
        QCOMPARE(readBytes(target), bytes);
    // Nothing was saved: the change still counts.
    QCOMPARE(f.editor()->changesMade(), true);
    QCOMPARE(f.cards()[1].trimmedFront(), QStringLiteral("front 1!"));
}

void TestEditorFiles::droppedFileOpensAsOpenSetOpensIt_data() {
    QTest::addColumn<QString>("target"); // the window, or a control in it
    QTest::addColumn<bool>("changed");   // a change made before the drop
    QTest::addColumn<QStringList>("events");
    const QString notice = QStringLiteral("message:Mnemo Cards");
    QTest::newRow("onto the window") << "frmEdit" << false << QStringList{notice};
    QTest::newRow("onto a text box, after a change")
        << "Text2" << true << QStringList{"message:Changes Made", notice};
    QTest::newRow("onto a button") << "cmdNext" << false << QStringList{notice};
}

// A file dropped onto the editor loads as Open Set loads a chosen one: the prompt about
// the changes first, then what did not fit, card 1 shown with no changes counted, and the
// next file dialog starting with it. The file is taken as a copy, never moved.
void TestEditorFiles::droppedFileOpensAsOpenSetOpensIt() {
    QFETCH(QString, target);
    QFETCH(bool, changed);
    QFETCH(QStringList, events);
    const QString file = importFixture(QStringLiteral("one-language.kvtml"));
    QVERIFY(!file.isEmpty());
    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    if (changed) {
        f.box("Text2")->setFocus();
        f.type(QStringLiteral("!"));
        f.platform.answerMessage(MessageAnswer::No);
    }
    f.platform.events.clear();
    f.platform.answerMessage(MessageAnswer::Ok);
    auto* control = target == u"frmEdit" ? f.editor() : f.editor()->findChild<QWidget*>(target);
    QVERIFY(control);

    QCOMPARE(dropFile(control, file), Qt::CopyAction);
    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.events, events);
    QCOMPARE(f.platform.asked.constLast().text,
             QStringLiteral("Not all of %1 fit into a card set.\n\nThe file holds words of one "
                            "language: 1 card has no back, as its entry holds no other text.")
                 .arg(QDir::toNativeSeparators(file)));
    QCOMPARE(loaded(f.cards()),
             (QStringList{"English/Animals", "bear/Large heavy animal with thick fur",
                          "dolphin/Sea mammal", "zebra/"}));
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("bear"));
    QCOMPARE(f.box("Text2")->text(), QStringLiteral("Large heavy animal with thick fur"));
    QCOMPARE(f.box("Text4")->text(), QStringLiteral("Animals"));
    QCOMPARE(f.label("lblTotCards")->text(), QStringLiteral("Total Cards in this Set: 3"));
    QCOMPARE(f.editor()->changesMade(), false);

    f.platform.answerFile(QString());
    f.trigger("mnuLoad");
    QCOMPARE(f.platform.asked.constLast().file.fileName, file);
}

QTEST_MAIN(TestEditorFiles)
#include "test_editorfiles.moc"
