// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "editor/editorcontrols.h"
#include "shell/cardsetcommands.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/controls.h"
#include "tests/support/filedrop.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the editor window's file commands on a scripted desktop and checks the files, the
// questions asked and the editor's flag for unsaved changes. A test writes its files into a fresh
// temporary folder, opens the editor through EditorFixture and queues the answers in the order the
// program will ask for them. Only then does it run the command, because the dialogs are answered
// while the command runs. Afterwards unansweredCount() must be 0, and loaded() turns a file or the
// set in memory into the same list of texts, so that the two can be compared.
void writeLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    // QVERIFY leaves a function with a plain return, so a helper that uses it has to return void.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each text takes a line of its own, ended by CR LF: the two titles first, then front and back
    // in turn. The texts are written as Latin-1, one byte per character.
    for (const QString& line : lines)
        file.write(line.toLatin1() + "\r\n");
}

// The set a file loads as: titles, then the cards as "front/back".
QStringList loaded(const QString& path) {
    CardSet set;
    // A file that cannot be read gives this one entry, so a comparison with the expected cards
    // fails and shows the reason in its output.
    if (!readCardSetFile(path, set).ok)
        return {QStringLiteral("(unreadable)")};
    // The titles are entry 0, so the list is one longer than the set: a file of 2 cards gives 3
    // entries.
    QStringList result{set.header().trimmedFront() + QLatin1Char('/') + set.header().trimmedBack()};
    for (int i = 1; i <= set.count(); ++i)
        result << set[i].trimmedFront() + QLatin1Char('/') + set[i].trimmedBack();
    return result;
}

// The same list for a set in memory, in the same form as for a file, so that a test can compare
// what was saved directly with what the editor holds.
QStringList loaded(const CardSet& set) {
    QStringList result{set.header().trimmedFront() + QLatin1Char('/') + set.header().trimmedBack()};
    for (int i = 1; i <= set.count(); ++i)
        result << set[i].trimmedFront() + QLatin1Char('/') + set[i].trimmedBack();
    return result;
}

// The word lists and vocabulary files the reader tests load.
QString importFixture(const QString& name) {
    // QFINDTESTDATA gives an empty string when it finds no such file, so the tests check the
    // result before they use it.
    return QFINDTESTDATA(QStringLiteral("../core/import/") + name);
}

// The lines of a small card-set file: two titles, then two cards. It loads as "Deutsch/Englisch",
// "Hund/dog", "Katze/cat".
const QStringList GermanFile = {"Deutsch", "Englisch", "Hund", "dog", "Katze", "cat"};

} // namespace

// Lets a MessageAnswer be stored in a QVariant, which the test tables with a MessageAnswer column
// need.
Q_DECLARE_METATYPE(MessageAnswer)

// Opening, saving and appending through the editor's own file dialog, the "Changes Made"
// prompt, leaving the editor and the font choice.
class TestEditorFiles : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function, and again before every row of a test that has
    // a table, so no row sees the files of another.
    void init();

    void openLoadsTheChosenFile();
    void openWithChangesAnsweredNoThenCancelled();
    void openWithChangesAnsweredYesSavesFirst();
    void openFailingKeepsTheSet();
    void saveAsCancelled();
    // A slot whose name ends in _data is not a test: it fills the table for the slot without the
    // ending, which then runs once for each row.
    void saveAsAsksBeforeReplacingAnotherFile_data();
    void saveAsAsksBeforeReplacingAnotherFile();
    void saveAsReplacesTheSetsOwnFile_data();
    void saveAsReplacesTheSetsOwnFile();
    void appendThenQuitKeepsTheFileAppendedTo();
    void aFileOfMoreCardsThanASetIsToldAndKept_data();
    void aFileOfMoreCardsThanASetIsToldAndKept();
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
    void setsGoUnderAnyNameButNeverIntoAnotherProgramsFile_data();
    void setsGoUnderAnyNameButNeverIntoAnotherProgramsFile();
    void cardsAreNeverAppendedToAFileOfNoText_data();
    void cardsAreNeverAppendedToAFileOfNoText();
    void droppedFileOpensAsOpenSetOpensIt_data();
    void droppedFileOpensAsOpenSetOpensIt();

private:
    // Owns the folder of the running test. Replacing the pointer in init() destroys the old
    // QTemporaryDir, which removes its folder and the files in it.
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
    // Leaves card 1, so that the check for card 1 below shows that opening a set goes back to its
    // start.
    f.showCard(3);
    // Forgets the questions asked so far, so that the count below covers the open command alone.
    f.platform.asked.clear();
    f.platform.answerFile(path("german.crd"));
    // Opens by the keyboard shortcut; most other tests trigger the menu item instead.
    f.key(Qt::Key_L, Qt::ControlModifier);

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.size(), 1); // no prompt without changes
    // A reference into the list of questions, so it is to be read before another command adds a
    // question to that list.
    const FileDialogRequest& request = f.platform.asked.constLast().file;
    QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
    QCOMPARE(request.title, QStringLiteral("Load Set"));
    // Descriptions and patterns take turns between the bars, and a semicolon joins two patterns of
    // one description. The first pair is the card sets, the program's own kind of file.
    QCOMPARE(request.filter,
             QStringLiteral("Card Sets (*.crd)|*.crd|Tab-Separated Text (*.txt *.tsv)|*.txt;*.tsv|"
                            "Comma-Separated Values (*.csv)|*.csv|"
                            "KDE Vocabulary Files (*.kvtml)|*.kvtml|All Files (*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QStringLiteral("crd"));
    QVERIFY(request.fileMustExist);
    // No file has been chosen in this window yet, so the dialog starts without a name.
    QCOMPARE(request.fileName, QString());

    QCOMPARE(loaded(f.cards()), (QStringList{"Deutsch/Englisch", "Hund/dog", "Katze/cat"}));
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("Hund"));
    QCOMPARE(f.box(EditorControls::FrontTitle)->text(), QStringLiteral("Deutsch"));
    QCOMPARE(f.label(EditorControls::CardCountLabel)->text(),
             QStringLiteral("Total Cards in this Set: 2"));
    // Loading puts new texts into the boxes, and that must not count as an edit by the user.
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorFiles::openWithChangesAnsweredNoThenCancelled() {
    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    f.box(EditorControls::FrontText)->setFocus();
    // End puts the cursor behind the text, so that typing "!" turns "front 2" into "front 2!"
    // wherever the cursor was before.
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    // Taken after the typing, so the comparison below also shows that neither No nor the cancelled
    // dialog takes the edit back.
    const QStringList before = loaded(f.cards());
    f.platform.events.clear();
    // No declines to save the changes, so the next question is the open dialog, which the empty
    // path cancels.
    f.platform.answerMessage(MessageAnswer::No);
    f.platform.answerFile(QString());
    f.trigger(EditorControls::OpenSetItem);

    QCOMPARE(f.platform.events, (QStringList{"message:Changes Made", "file:Load Set"}));
    QCOMPARE(loaded(f.cards()), before);
    // The set stays as it was, yet the editor goes from card 2 to card 1 and the flag is cleared,
    // although no file was loaded.
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.editor()->changesMade(), false);
    // No longer counted as changed: leaving asks nothing.
    f.click(EditorControls::Quit);
    QCOMPARE(f.platform.unansweredCount(), 0);
    // Still the two events from the open command: quitting added no prompt.
    QCOMPARE(f.platform.events.size(), 2);
    QVERIFY(f.startWindow().isVisible());
}

void TestEditorFiles::openWithChangesAnsweredYesSavesFirst() {
    EditorFixture f(2);
    writeLines(path("german.crd"), GermanFile);
    QVERIFY(f.open());
    f.box(EditorControls::BackText)->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    // Three questions in a row: save the changes, where to save them, and which set to open. The
    // file mine.crd does not exist yet, so no question about replacing it comes between.
    f.platform.answerMessage(MessageAnswer::Yes);
    f.platform.answerFile(path("mine.crd"));
    f.platform.answerFile(path("german.crd"));
    f.trigger(EditorControls::OpenSetItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.events,
             (QStringList{"message:Changes Made", "file:Save Set As...", "file:Load Set"}));
    // The old set went to the file with its edit before the new one took its place in memory.
    // Loading first would have written the German cards into mine.crd.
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
    // The scripted dialog hands back any path it is given, even one that is not there, so the
    // command gets as far as the load and its failure is tested.
    f.platform.answerFile(missing);
    f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger(EditorControls::OpenSetItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    // The message has to name the file, in the form the system writes paths. If it does not, the
    // whole message is printed with the failure.
    QVERIFY2(f.platform.asked.constLast().text.contains(QDir::toNativeSeparators(missing)),
             qPrintable(f.platform.asked.constLast().text));
    QCOMPARE(loaded(f.cards()), before);
    QCOMPARE(f.editor()->currentCard(), 1);
    // Still usable.
    f.click(EditorControls::NextCard);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("front 2"));
}

void TestEditorFiles::saveAsCancelled() {
    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    f.box(EditorControls::FrontText)->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    f.platform.answerFile(QString());
    f.trigger(EditorControls::SaveSetAsItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.editor()->changesMade(), false);
    // The editor stays on card 2, whereas the cancelled open dialog in
    // openWithChangesAnsweredNoThenCancelled leaves it on card 1.
    QCOMPARE(f.editor()->currentCard(), 2);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("front 2!"));
    // A cancelled dialog must not leave a file behind, not even an empty one.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

// Another file than the set's own is replaced only after Yes; No and Escape are a
// cancelled dialog.
void TestEditorFiles::saveAsAsksBeforeReplacingAnotherFile_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("Yes") << MessageAnswer::Yes;
    QTest::newRow("No") << MessageAnswer::No;
    QTest::newRow("Escape") << MessageAnswer::Cancel;
}

void TestEditorFiles::saveAsAsksBeforeReplacingAnotherFile() {
    QFETCH(MessageAnswer, answer);
    EditorFixture f(2);
    // Four cards, two more than the set that is saved over them. Cards left over from the old file
    // would show up in the comparison after Yes.
    const QStringList other = GermanFile + QStringList{"Maus", "mouse", "Haus", "house"};
    writeLines(path("old.crd"), other);
    const QStringList before = loaded(path("old.crd"));
    QVERIFY(f.open());
    f.box(EditorControls::FrontText)->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    // The dialog is answered first and the question about replacing second, because the program
    // asks only once it knows the name.
    f.platform.answerFile(path("old.crd"));
    f.platform.answerMessage(answer);
    // The focus is in a text box, where Qt's own text widgets take Ctrl+A as Select All. The
    // shortcut must reach the Save Set As command all the same.
    f.key(Qt::Key_A, Qt::ControlModifier);

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.size(), 2);
    const FileDialogRequest& request = f.platform.asked.constFirst().file;
    QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
    QCOMPARE(request.title, QStringLiteral("Save Set As..."));
    QCOMPARE(request.filter, QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QStringLiteral("crd"));
    // Saving may create a file, so unlike the open dialog this one must accept a name that does
    // not exist.
    QVERIFY(!request.fileMustExist);
    const ScriptedPlatform::Question& question = f.platform.asked.constLast();
    QCOMPARE(question.text, QDir::toNativeSeparators(path("old.crd")) +
                                QStringLiteral(" already exists. Do you want to replace it?"));
    // No is the default button, so that pressing Enter by habit keeps the old file.
    QCOMPARE(question.buttons, MessageButtons::YesNoDefaultNo);
    QCOMPARE(loaded(path("old.crd")),
             answer == MessageAnswer::Yes
                 ? (QStringList{"Fronts/Backs", "front 1!/back 1", "front 2/back 2"})
                 : before);
    // A cancelled Save Set As clears the flag as it always has.
    QCOMPARE(f.editor()->changesMade(), false);
}

// The file the set was loaded from or last saved to is replaced without a question,
// under any name that leads to it.
void TestEditorFiles::saveAsReplacesTheSetsOwnFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("loaded from it") << "loaded";
    QTest::newRow("loaded from it, saved through a link") << "link";
    QTest::newRow("saved to it before") << "saved";
}

void TestEditorFiles::saveAsReplacesTheSetsOwnFile() {
    QFETCH(QString, how);
    EditorFixture f(2);
    writeLines(path("own.crd"), GermanFile);
    // The link points to own.crd and is made for all rows, though just one row saves through it.
    QVERIFY(QFile::link(path("own.crd"), path("link.crd")));
    QVERIFY(f.open());
    // Two ways for a file to become the set's own. In the "saved" row the German file is a
    // stranger at first, so the first save asks; the two other rows load the set from it.
    if (how == u"saved") {
        f.platform.answerFile(path("own.crd"));
        f.platform.answerMessage(MessageAnswer::Yes); // it was another file then
        f.trigger(EditorControls::SaveSetAsItem);
    } else {
        f.platform.answerFile(path("own.crd"));
        f.trigger(EditorControls::OpenSetItem);
    }
    f.box(EditorControls::FrontText)->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    // Drops the questions from the preparation, so that the count below covers the last save
    // alone.
    f.platform.asked.clear();
    f.platform.answerFile(path(how == u"link" ? "link.crd" : "own.crd"));
    f.trigger(EditorControls::SaveSetAsItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.size(), 1); // the dialog, and no question after it
    // In the "link" row too the contents are read from own.crd, so the save must have gone through
    // the link to the file behind it.
    QCOMPARE(loaded(path("own.crd")), loaded(f.cards()));
    // The line before would also hold if both sides had lost the edit. This makes sure that the
    // typed "!" is there.
    QVERIFY(f.cards()[1].trimmedFront().endsWith(u'!'));
    // The link must still be a link. A save that put a new file in its place would leave own.crd
    // with the old cards.
    QVERIFY(QFileInfo(path("link.crd")).isSymLink());
    QCOMPARE(f.editor()->changesMade(), false);
}

// Append Set to File, then Quit and Yes: the dialog offers the file appended to, which
// is not the set's own, so Enter must not replace it unasked.
void TestEditorFiles::appendThenQuitKeepsTheFileAppendedTo() {
    EditorFixture f(2);
    writeLines(path("b.crd"), GermanFile);
    const QStringList appended = {"Deutsch/Englisch", "Hund/dog", "Katze/cat", "front 1/back 1",
                                  "front 2/back 2"};
    QVERIFY(f.open());
    // A QPointer turns null when the window is deleted, which lets the test see at the end that it
    // is gone. A plain pointer would dangle.
    QPointer<EditorWindow> editor = f.editor();
    f.platform.answerFile(path("b.crd"));
    f.trigger(EditorControls::AppendToFileItem);
    QCOMPARE(loaded(path("b.crd")), appended);

    // The user typed nothing, but an append counts as a change, so Quit asks about saving.
    f.platform.answerMessage(MessageAnswer::Yes); // "Changes Made"
    f.platform.answerFile(path("b.crd"));         // the dialog as it opens: Enter
    f.platform.answerMessage(MessageAnswer::No);  // do not replace it
    f.click(EditorControls::Quit);

    QCOMPARE(f.platform.unansweredCount(), 0);
    // The last question is the one about replacing, so the save dialog is the one before it. It
    // offers the file appended to, the name last chosen.
    QCOMPARE(f.platform.asked.at(f.platform.asked.size() - 2).file.fileName, path("b.crd"));
    QCOMPARE(loaded(path("b.crd")), appended);
    // The window may be deleted only when events are handled, so the check is repeated for a
    // while. It also shows that No to replacing the file does not keep the editor open.
    QTRY_VERIFY(editor.isNull());
}

// Appending 10 cards to a file of 195 makes a file that holds more than a set: loading
// it says so once, and saving over it asks before the 5 cards beyond the set go.
void TestEditorFiles::aFileOfMoreCardsThanASetIsToldAndKept_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("replaced after Yes") << MessageAnswer::Yes;
    QTest::newRow("kept after No") << MessageAnswer::No;
}

void TestEditorFiles::aFileOfMoreCardsThanASetIsToldAndKept() {
    QFETCH(MessageAnswer, answer);
    // The two German titles, followed by 195 made-up cards. With the 10 cards of the fixture
    // appended the file holds 205, and 5 of them do not fit into a set of 200.
    QStringList lines = GermanFile.mid(0, 2);
    for (int i = 1; i <= 195; ++i)
        lines << QStringLiteral("f%1").arg(i) << QStringLiteral("b%1").arg(i);
    writeLines(path("big.crd"), lines);
    EditorFixture f(10);
    QVERIFY(f.open());
    f.platform.answerFile(path("big.crd"));
    f.trigger(EditorControls::AppendToFileItem);
    // Kept as bytes, because loaded() stops at the 200 cards of a set and could not tell whether
    // the last 5 are still in the file.
    const QByteArray appended = readBytes(path("big.crd"));

    // In order: the prompt about the changes, the open dialog, and the notice that not all cards
    // fit.
    f.platform.answerMessage(MessageAnswer::No); // "Changes Made", as after every append
    f.platform.answerFile(path("big.crd"));
    f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger(EditorControls::OpenSetItem);
    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.constLast().text,
             QStringLiteral("Not all of %1 fit into a card set.\n\nKept the first 200 of the "
                            "205 cards: a set holds at most 200.")
                 .arg(QDir::toNativeSeparators(path("big.crd"))));
    QCOMPARE(f.cards().count(), MaxCards);

    f.platform.asked.clear();
    f.platform.answerFile(path("big.crd"));
    f.platform.answerMessage(answer);
    f.trigger(EditorControls::SaveSetAsItem);
    QCOMPARE(f.platform.unansweredCount(), 0);
    const ScriptedPlatform::Question& question = f.platform.asked.constLast();
    // The set was loaded from this very file, which is otherwise replaced without a question. Here
    // a save would lose 5 cards, so it asks, and with a text of its own that gives the numbers.
    QCOMPARE(question.text, QStringLiteral("%1 holds 205 cards, of which only the first 200 were "
                                           "loaded. Saving the set replaces it and keeps only "
                                           "those 200. Do you want to replace it?")
                                .arg(QDir::toNativeSeparators(path("big.crd"))));
    QCOMPARE(question.buttons, MessageButtons::YesNoDefaultNo);
    // After Yes the list has 201 entries, the titles and 200 cards. After No the file must match
    // byte for byte.
    if (answer == MessageAnswer::Yes)
        QCOMPARE(loaded(path("big.crd")).size(), MaxCards + 1);
    else
        QCOMPARE(readBytes(path("big.crd")), appended);

    // Once saved, the file holds the set, and saving again asks nothing.
    if (answer == MessageAnswer::Yes) {
        // Now the file holds the 200 cards of the set and nothing beyond them, so the dialog is
        // the one question left.
        f.platform.asked.clear();
        f.platform.answerFile(path("big.crd"));
        f.trigger(EditorControls::SaveSetAsItem);
        QCOMPARE(f.platform.asked.size(), 1);
    }
}

void TestEditorFiles::saveAsAfterOpenTakesANewFile() {
    EditorFixture f(1);
    writeLines(path("a.crd"), GermanFile);
    QVERIFY(f.open());
    f.platform.answerFile(path("a.crd"));
    f.trigger(EditorControls::OpenSetItem);
    // Nothing lies at b.crd yet, so no answer to a question about replacing is queued.
    f.platform.answerFile(path("b.crd"));
    f.trigger(EditorControls::SaveSetAsItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    const FileDialogRequest& request = f.platform.asked.constLast().file;
    // Whatever the open dialog required, saving may name a file that is not there yet.
    QVERIFY(!request.fileMustExist);
    // The save dialog starts with the name last chosen, here the file the set was opened from.
    QCOMPARE(request.fileName, path("a.crd"));
    QCOMPARE(loaded(path("b.crd")), loaded(path("a.crd")));

    // And opening afterwards requires an existing file again.
    f.platform.answerFile(QString());
    // The dialogs take turns here, open, save, open, to show that what the save dialog allows does
    // not carry over into the next open dialog.
    f.trigger(EditorControls::OpenSetItem);
    QVERIFY(f.platform.asked.constLast().file.fileMustExist);
}

void TestEditorFiles::saveAsFailing_data() {
    // Whether the set has unsaved changes before the save, which is also what the flag must say
    // after the failure.
    QTest::addColumn<bool>("before");
    QTest::newRow("with changes") << true;
    QTest::newRow("without changes") << false;
}

void TestEditorFiles::saveAsFailing() {
    QFETCH(bool, before);

    EditorFixture f(2);
    QVERIFY(f.open());
    if (before) {
        f.box(EditorControls::FrontText)->setFocus();
        f.key(Qt::Key_End);
        f.type(QStringLiteral("!"));
    }
    // A folder that is in the way of the file.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.crd")));
    const QString target = path("taken.crd");
    // After the dialog comes the failure message at once: there is no question about replacing a
    // folder.
    f.platform.answerFile(target);
    f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger(EditorControls::SaveSetAsItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    const ScriptedPlatform::Question& message = f.platform.asked.constLast();
    QCOMPARE(message.kind, ScriptedPlatform::Question::Kind::Message);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
    // The failed save must leave the folder as it is and not put a file in its place.
    QVERIFY(QFileInfo(target).isDir());
    // Not saved, so the changes still count.
    QCOMPARE(f.editor()->changesMade(), before);

    // A save that works after the failure clears the flag.
    f.platform.answerFile(path("fine.crd"));
    f.trigger(EditorControls::SaveSetAsItem);
    QCOMPARE(f.editor()->changesMade(), false);
    // The titles and the two cards.
    QCOMPARE(loaded(path("fine.crd")).size(), 3);
}

void TestEditorFiles::failedSaveInThePromptKeepsTheSet_data() {
    // The name of the control that starts the command, which also decides below whether a button
    // is clicked or a menu item triggered.
    QTest::addColumn<QString>("command");
    QTest::newRow("New Set button") << EditorControls::NewSet;
    QTest::newRow("Open Set") << EditorControls::OpenSetItem;
}

void TestEditorFiles::failedSaveInThePromptKeepsTheSet() {
    QFETCH(QString, command);

    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(2);
    f.box(EditorControls::FrontText)->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    // The set with its edit, which must come through the failed save and then go into fine.crd
    // unchanged.
    const QStringList before = loaded(f.cards());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.crd")));
    f.platform.asked.clear();
    // Yes to saving, a place that cannot be written, and OK to the failure. The list ends here on
    // purpose: if the command went on to an open dialog, that question would find no answer and
    // fail the test.
    f.platform.answerMessage(MessageAnswer::Yes);
    f.platform.answerFile(path("taken.crd"));
    f.platform.answerMessage(MessageAnswer::Ok); // the failure
    if (command == EditorControls::NewSet)
        f.click(EditorControls::NewSet);
    else
        f.trigger(EditorControls::OpenSetItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    // The prompt, the save dialog and the failure: no open dialog after it.
    QCOMPARE(f.platform.asked.size(), 3);
    QCOMPARE(f.platform.asked.at(0).title, QStringLiteral("Changes Made"));
    QCOMPARE(f.platform.asked.at(1).file.title, QStringLiteral("Save Set As..."));
    QCOMPARE(f.platform.asked.at(2).kind, ScriptedPlatform::Question::Kind::Message);
    // The set the user wanted to keep is still there, and still counted as changed.
    QCOMPARE(loaded(f.cards()), before);
    // The command stops where it was, so card 2 stays shown. Going on would have replaced the set
    // and the edit with it.
    QCOMPARE(f.editor()->currentCard(), 2);
    QCOMPARE(f.box(EditorControls::FrontText)->text(), QStringLiteral("front 2!"));
    QCOMPARE(f.editor()->changesMade(), true);

    // It can be saved elsewhere afterwards.
    f.platform.answerFile(path("fine.crd"));
    f.trigger(EditorControls::SaveSetAsItem);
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
    f.box(EditorControls::BackText)->setFocus();
    // Starts as true, so the button row, which expects false, fails if the dialog never opens and
    // the function below never runs.
    bool buttonEnabledDuringDialog = true;
    // The function runs while the dialog is open, the one moment at which the button's state
    // during the command can be seen.
    f.platform.answerFile(path("german.crd"), [&](const ScriptedPlatform::Question&) {
        buttonEnabledDuringDialog = f.button(EditorControls::AppendSetToFile)->isEnabled();
    });
    if (fromButton)
        f.click(EditorControls::AppendSetToFile);
    else
        f.key(Qt::Key_E, Qt::ControlModifier);

    QCOMPARE(f.platform.unansweredCount(), 0);
    const FileDialogRequest& request = f.platform.asked.constLast().file;
    QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
    QCOMPARE(request.title, QStringLiteral("Append To Which File?"));
    QCOMPARE(request.filter, QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QStringLiteral("crd"));
    QVERIFY(request.fileMustExist);
    // The button is disabled while the dialog that it opened is there. Started by Ctrl+E, the
    // command leaves it enabled.
    QCOMPARE(buttonEnabledDuringDialog, !fromButton);
    QVERIFY(f.button(EditorControls::AppendSetToFile)->isEnabled());
    // The focus is where it was: on the button again, not on the next one ("New Set").
    QCOMPARE(focusName(), fromButton ? QLatin1String(EditorControls::AppendSetToFile)
                                     : QLatin1String(EditorControls::BackText));

    // The cards of the set follow those of the file, and the file keeps its own titles:
    // "Fronts/Backs" is not written.
    QCOMPARE(loaded(path("german.crd")),
             (QStringList{"Deutsch/Englisch", "Hund/dog", "Katze/cat", "front 1/back 1",
                          "front 2/back 2", "front 3/back 3"}));
    // The set in memory is untouched.
    QCOMPARE(f.cards().count(), 3);
    QCOMPARE(f.cards().header().trimmedFront(), QStringLiteral("Fronts"));
    QCOMPARE(f.editor()->currentCard(), 1);
    // Appending counts as a change even though the set in memory is the same as before.
    QCOMPARE(f.editor()->changesMade(), true);
}

void TestEditorFiles::appendCancelled() {
    EditorFixture f(3);
    QVERIFY(f.open());
    f.showCard(3);
    f.platform.answerFile(QString());
    f.click(EditorControls::AppendSetToFile);
    QCOMPARE(f.platform.unansweredCount(), 0);
    // Card 3 was shown; after the cancelled dialog it is card 1, and the flag is set as after an
    // append that was carried out.
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.editor()->changesMade(), true);
    QVERIFY(f.button(EditorControls::AppendSetToFile)->isEnabled());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestEditorFiles::appendFailing_data() {
    // The state of the flag before the command, to which a failed append has to return.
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
        f.box(EditorControls::BackText)->setFocus();
        f.key(Qt::Key_End);
        f.type(QStringLiteral("!"));
        // Asked before the file dialog and only when there are changes, so the answer is queued in
        // that row alone.
        f.platform.answerMessage(MessageAnswer::No); // the Changes Made prompt
    }
    // The folder does not exist, so the file can be neither opened nor created. The scripted
    // dialog still hands the path on, although the request asks for an existing file.
    const QString target = path("no such folder/german.crd");
    f.platform.answerFile(target);
    f.platform.answerMessage(MessageAnswer::Ok);
    f.click(EditorControls::AppendSetToFile);

    QCOMPARE(f.platform.unansweredCount(), 0);
    const ScriptedPlatform::Question& message = f.platform.asked.constLast();
    QCOMPARE(message.kind, ScriptedPlatform::Question::Kind::Message);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
    QVERIFY(!QFileInfo::exists(target));
    // Nothing was appended: the flag stays as it was before the command.
    QCOMPARE(f.editor()->changesMade(), before);
    QCOMPARE(f.editor()->currentCard(), 1);
    QVERIFY(f.button(EditorControls::AppendSetToFile)->isEnabled());
}

void TestEditorFiles::fileNameIsRememberedAcrossTheDialogs() {
    EditorFixture f(2);
    writeLines(path("a.crd"), GermanFile);
    writeLines(path("b.crd"), GermanFile);
    QVERIFY(f.open());
    f.platform.answerFile(path("a.crd"));
    f.trigger(EditorControls::OpenSetItem);
    f.platform.answerFile(path("b.crd"));
    f.trigger(EditorControls::AppendToFileItem);
    // The append to b.crd has set the flag, so the second append first asks about the changes.
    f.platform.answerMessage(MessageAnswer::No); // appending counts as a change
    f.platform.answerFile(QString());
    f.trigger(EditorControls::AppendToFileItem);
    // The name offered here is still b.crd, as the cancelled append dialog before it chose nothing
    // new.
    f.platform.answerFile(QString());
    f.trigger(EditorControls::SaveSetAsItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    QStringList offered;
    for (const ScriptedPlatform::Question& question : f.platform.asked) {
        // The list also holds the prompt about the changes, which has no file name to compare.
        if (question.kind == ScriptedPlatform::Question::Kind::File)
            offered << QFileInfo(question.file.fileName).fileName();
    }
    // A cancelled dialog keeps the name it was given.
    QCOMPARE(offered, (QStringList{"", "a.crd", "b.crd", "b.crd"}));

    // A new editor window starts with an empty name.
    f.click(EditorControls::Quit);
    QVERIFY(f.open());
    f.platform.answerFile(QString());
    f.trigger(EditorControls::OpenSetItem);
    QCOMPARE(f.platform.asked.constLast().file.fileName, QString());
}

void TestEditorFiles::leaving_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("answer"); // to the prompt: "", "No", "Yes"

    // Four ways to leave with three rows each, 12 in all. The first two are names of controls, the
    // other two are labels that the test itself tells apart.
    for (const char* how :
         {EditorControls::Quit, EditorControls::QuitItem, "Ctrl+Q", "close box"}) {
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
        // The change is made in a title, not on a card, to show that titles count as changes too.
        f.box(EditorControls::FrontTitle)->setFocus();
        f.key(Qt::Key_End);
        f.type(QStringLiteral("!"));
    }
    bool startShownDuringPrompt = false;
    if (!answer.isEmpty()) {
        // Looks at the start window while the prompt is open. It must not come up before the user
        // has answered.
        f.platform.answerMessage(answer == "Yes" ? MessageAnswer::Yes : MessageAnswer::No,
                                 [&](const ScriptedPlatform::Question&) {
                                     startShownDuringPrompt = f.startWindow().isVisible();
                                 });
    }
    // Yes leads to the save dialog. The name is new, so nothing asks about replacing a file.
    if (answer == "Yes")
        f.platform.answerFile(path("saved.crd"));

    if (how == EditorControls::Quit)
        f.click(EditorControls::Quit);
    else if (how == EditorControls::QuitItem)
        f.trigger(EditorControls::QuitItem);
    else if (how == "Ctrl+Q")
        f.key(Qt::Key_Q, Qt::ControlModifier);
    else
        QVERIFY(editor->close());

    QCOMPARE(f.platform.unansweredCount(), 0);
    // Yes brings the prompt and the save dialog, No the prompt alone, and without changes nothing
    // is asked.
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
    // How many times saving to the blocked name is tried before the last answer.
    QTest::addColumn<int>("failures");

    QTest::newRow("Quit, saved elsewhere") << EditorControls::Quit << "saved" << 1;
    QTest::newRow("Quit, two failures, saved") << EditorControls::Quit << "saved" << 2;
    QTest::newRow("Quit, then No") << EditorControls::Quit << "No" << 1;
    QTest::newRow("Quit, then cancelled") << EditorControls::Quit << "cancelled" << 1;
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
    f.box(EditorControls::FrontText)->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    // A folder that is in the way of the file.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.crd")));
    // The prompt comes back after every failure, and the failure itself is told.
    QStringList expected;
    // Each round queues three answers and expects three events. With two failures and a save at
    // the end, that makes 3 + 3 + 2 = 8 events.
    for (int i = 0; i < failures; ++i) {
        f.platform.answerMessage(MessageAnswer::Yes);
        f.platform.answerFile(path("taken.crd"));
        f.platform.answerMessage(MessageAnswer::Ok);
        expected << "message:Changes Made"
                 << "file:Save Set As..."
                 << "message:Mnemo Cards";
    }
    // One prompt more than there are failures: the last one is answered with No, or with Yes and a
    // save dialog.
    expected << "message:Changes Made";
    f.platform.answerMessage(then == "No" ? MessageAnswer::No : MessageAnswer::Yes);
    if (then != "No") {
        // An empty path cancels the save dialog. Unlike a failed save this does not bring the
        // prompt back: the editor closes and nothing is saved.
        f.platform.answerFile(then == "saved" ? path("saved.crd") : QString());
        expected << "file:Save Set As...";
    }
    // Clears the log of what happened so far but not the queued answers, so that the comparison
    // below starts with the command to leave.
    f.platform.events.clear();

    if (how == EditorControls::Quit)
        f.click(EditorControls::Quit);
    else
        QVERIFY(editor->close());

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.events, expected);
    // In all rows the editor closes in the end, with or without a saved file.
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
    f.trigger(EditorControls::SetFontItem);
    QCOMPARE(f.platform.unansweredCount(), 0);
    const FontDialogRequest& request = f.platform.asked.constLast().font;
    // The smallest and the largest size are the same, so the user chooses a font but not its size.
    QCOMPARE(request.smallestSize, 20);
    QCOMPARE(request.largestSize, 20);
    QCOMPARE(f.settings().cardFont, QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.label(EditorControls::FontLabel)->text(), QStringLiteral("Font:  DejaVu Serif"));
    // QFont::family() gives the name that was asked for, so this holds even where the font is not
    // installed.
    QCOMPARE(f.box(EditorControls::BackText)->font().family(), QStringLiteral("DejaVu Serif"));
    // The font is kept in the settings and not in the set, so choosing one leaves nothing to save.
    QCOMPARE(f.editor()->changesMade(), false);

    // Cancel keeps the font.
    f.platform.answerFont(QString());
    f.trigger(EditorControls::SetFontItem);
    QCOMPARE(f.settings().cardFont, QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.label(EditorControls::FontLabel)->text(), QStringLiteral("Font:  DejaVu Serif"));
}

void TestEditorFiles::openLoadsFilesOfOtherPrograms_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("shown"); // the titles, then card 1, then the card count
    // The notice is for a file that loaded in part and the error for one that was refused. A row
    // with neither expects no message at all.
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("error");
    // "Front" and "Back" are the titles a set gets when the list names none of its own.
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
    // The count shown is what the set holds, 200, while the notice also gives the number in the
    // file.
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
    // The fixture's own set, which must still be shown after a file is refused: its titles, card 1
    // and the count of 3.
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
    // Without this check a data file that was not found would be answered as an empty path, which
    // means Cancel, and the failure would point to the wrong place.
    QVERIFY2(!fixture.isEmpty(), qPrintable(file));

    EditorFixture f(3);
    QVERIFY(f.open());
    f.platform.asked.clear();
    f.platform.answerFile(fixture);
    // A message is expected for a notice or an error. For the other rows none is queued, so an
    // unexpected one fails the test.
    if (!notice.isEmpty() || !error.isEmpty())
        f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger(EditorControls::OpenSetItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    const QString name = QDir::toNativeSeparators(fixture);
    if (!notice.isEmpty()) {
        QCOMPARE(f.platform.asked.size(), 2);
        const ScriptedPlatform::Question& told = f.platform.asked.constLast();
        QCOMPARE(told.text,
                 QStringLiteral("Not all of %1 fit into a card set.\n\n%2").arg(name, notice));
        // Something left out is information for the user, as the set did load.
        QCOMPARE(told.icon, MessageIcon::Information);
    } else if (!error.isEmpty()) {
        QCOMPARE(f.platform.asked.size(), 2);
        QCOMPARE(f.platform.asked.constLast().text,
                 QStringLiteral("The card set could not be loaded from %1\n\n%2").arg(name, error));
    } else {
        QCOMPARE(f.platform.asked.size(), 1); // the dialog alone
    }
    // Read from the boxes of the window rather than from the set, apart from the count, so the
    // test also shows that the window was filled anew.
    QCOMPARE((QStringList{
                 f.box(EditorControls::FrontTitle)->text(),
                 f.box(EditorControls::BackTitle)->text(), f.box(EditorControls::FrontText)->text(),
                 f.box(EditorControls::BackText)->text(), QString::number(f.cards().count())}),
             shown);
    QCOMPARE(f.label(EditorControls::CardCountLabel)->text(),
             QStringLiteral("Total Cards in this Set: ") + shown.constLast());
    // False for a refused file too, as the set had no changes before.
    QCOMPARE(f.editor()->changesMade(), false);
}

void TestEditorFiles::savingAfterOpeningAnotherProgramsFileProposesACardSetFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("append"); // Append Set to File, else Save Set As
    // Four kinds of file with two commands each give 8 rows. "deck.TSV" checks that capital
    // letters in the ending make no difference.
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
    // The same two cards in each format: tabs for the text files, commas for .csv, and entries for
    // .kvtml.
    QByteArray bytes = "Hund\tdog\nKatze\tcat\n";
    if (file.endsWith(QLatin1String(".csv")))
        bytes.replace('\t', ',');
    if (file.endsWith(QLatin1String(".kvtml")))
        bytes = "<kvtml><e><o>Hund</o><t>dog</t></e><e><o>Katze</o><t>cat</t></e></kvtml>";
    QVERIFY(writeBytes(imported, bytes));
    const QString proposed = m_dir->filePath(QStringLiteral("deck.crd"));
    // Appending needs a card set that is already there. In the save rows deck.crd does not exist,
    // so no question about replacing it comes up.
    if (append)
        writeLines(proposed, GermanFile);

    EditorFixture f(1);
    QVERIFY(f.open());
    f.platform.answerFile(imported);
    f.trigger(EditorControls::OpenSetItem);
    // Makes sure that the import worked before its effect on the next dialog is tested.
    QCOMPARE(f.cards().count(), 2);
    f.platform.answerFile(proposed);
    f.trigger(append ? EditorControls::AppendToFileItem : EditorControls::SaveSetAsItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    // The same folder and name with the ending changed to .crd, so pressing Enter does not write
    // into the imported file.
    QCOMPARE(f.platform.asked.constLast().file.fileName, proposed);
    QCOMPARE(readBytes(imported), bytes);
    const QStringList cards{"Hund/dog", "Katze/cat"};
    // An append keeps the titles and the two cards of the file, so the list becomes 5 entries,
    // with Hund and Katze twice. A save writes the default titles and gives 3.
    const QStringList before = append ? QStringList{"Deutsch/Englisch", "Hund/dog", "Katze/cat"}
                                      : QStringList{"Front/Back"};
    QCOMPARE(loaded(proposed), before + cards);
}

// A set is saved under any name and loads back the same; cards are appended to a card
// set under any name, but never to another program's list.
void TestEditorFiles::setsGoUnderAnyNameButNeverIntoAnotherProgramsFile_data() {
    QTest::addColumn<QString>("file");
    // A null array is not the same as an empty one here: isNull() decides whether a file is
    // written first and whether a question about replacing it is expected.
    QTest::addColumn<QByteArray>("bytes"); // what the file held before; null: not there
    QTest::addColumn<bool>("append");
    QTest::addColumn<bool>("refused");
    const QByteArray cardSet = "Deutsch\r\nEnglisch\r\nHund\r\ndog\r\n";
    QTest::newRow("save as a new .csv") << "new.csv" << QByteArray() << false << false;
    QTest::newRow("save over a .txt") << "list.txt" << QByteArray("keep\tme\n") << false << false;
    QTest::newRow("save over a .Kvtml")
        << "words.Kvtml" << QByteArray("<kvtml><e><o>a</o></e></kvtml>") << false << false;
    QTest::newRow("append to a card set named .txt") << "set.txt" << cardSet << true << false;
    // A comma in a line that has a tab: a list, which no card set's lines could be.
    QTest::newRow("append to a word list named .crd")
        << "list.crd" << QByteArray("keep\tme, too\nand\tme\n") << true << true;
    QTest::newRow("append to a .tsv") << "list.tsv" << QByteArray("keep\tme\n") << true << true;
    QTest::newRow("append to a .kvtml")
        << "words.kvtml" << QByteArray("<kvtml><e><o>a</o></e></kvtml>") << true << true;
}

void TestEditorFiles::setsGoUnderAnyNameButNeverIntoAnotherProgramsFile() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, append);
    QFETCH(bool, refused);
    const QString target = m_dir->filePath(file);
    if (!bytes.isNull())
        QVERIFY(writeBytes(target, bytes));

    EditorFixture f(2);
    QVERIFY(f.open());
    // An edit, so that the flag is set, the append asks first, and the written file can be told
    // from an unchanged set.
    f.box(EditorControls::FrontText)->setFocus();
    f.key(Qt::Key_End);
    f.type(QStringLiteral("!"));
    const QStringList set = loaded(f.cards());
    // The answers are queued in the order of the questions: the prompt, the dialog, then the
    // question about replacing or the refusal. Save Set As asks nothing before its dialog.
    if (append)
        f.platform.answerMessage(MessageAnswer::No); // "Changes Made": not saved first
    f.platform.answerFile(target);
    if (!append && !bytes.isNull())
        f.platform.answerMessage(MessageAnswer::Yes); // replace it
    if (refused)
        f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger(append ? EditorControls::AppendToFileItem : EditorControls::SaveSetAsItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    if (refused) {
        QCOMPARE(f.platform.asked.constLast().text,
                 QStringLiteral("The cards could not be appended to %1\n\nIt is another "
                                "program's word list or vocabulary file, not a card-set file: "
                                "cards are appended only to a card-set file.")
                     .arg(QDir::toNativeSeparators(target)));
        // A refused append must not change a single byte, so the contents are compared as bytes
        // and not as cards.
        QCOMPARE(readBytes(target), bytes);
    } else if (append) {
        // The edit is in the file although the prompt was answered No: that answer declines to
        // save the set, and the append still writes the cards as they are in memory.
        QCOMPARE(loaded(target), (QStringList{"Deutsch/Englisch", "Hund/dog", "front 1!/back 1",
                                              "front 2/back 2"}));
    } else {
        // It loads back as the same set, whatever the name.
        CardSet back;
        newCardSet(back);
        // Uses the program's own load with no parent window. No answer is queued, so a notice
        // about cards that did not fit would fail the test as well.
        QVERIFY(loadCardSet(f.platform, nullptr, back, target));
        QCOMPARE(loaded(back), set);
        QCOMPARE(f.editor()->changesMade(), false);
    }
}

// Cards appended to a PDF, a picture or a file with NUL bytes would spoil it, whatever it
// is named: the append says what the file is and leaves it as it was.
void TestEditorFiles::cardsAreNeverAppendedToAFileOfNoText_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a PDF document named as a card set")
        << "cards.crd" << QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n")
        << "It is not a card set: it is a PDF document.";
    QTest::newRow("a PNG picture")
        << "picture.png" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
        << "It is not a card set: it is a PNG picture.";
    // But for one NUL byte this would be a card set with one card, and its name fits as well. The
    // length of 26 keeps the text behind that byte.
    QTest::newRow("NUL bytes") << "words.crd"
                               << QByteArray("t1\r\nt2\r\nfront\0text\r\nback\r\n", 26)
                               << "It is not a card set: it holds NUL bytes, which no text file "
                                  "holds.";
}

void TestEditorFiles::cardsAreNeverAppendedToAFileOfNoText() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString target = m_dir->filePath(file);
    QVERIFY(writeBytes(target, bytes));

    EditorFixture f(2);
    QVERIFY(f.open());
    // The set has no changes, so the file dialog is the first question and the refusal the second.
    f.platform.answerFile(target);
    f.platform.answerMessage(MessageAnswer::Ok);
    f.trigger(EditorControls::AppendToFileItem);

    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.asked.constLast().text,
             QStringLiteral("The cards could not be appended to %1\n\n%2")
                 .arg(QDir::toNativeSeparators(target), reason));
    QCOMPARE(readBytes(target), bytes);
}

void TestEditorFiles::droppedFileOpensAsOpenSetOpensIt_data() {
    QTest::addColumn<QString>("target"); // the window, or a control in it
    QTest::addColumn<bool>("changed");   // a change made before the drop
    QTest::addColumn<QStringList>("events");
    const QString notice = QStringLiteral("message:Mnemo Cards");
    QTest::newRow("onto the window") << EditorControls::Window << false << QStringList{notice};
    // Dropping onto a control inside the window must have the same effect as dropping onto the
    // window itself, so a text box must not take the file as text.
    QTest::newRow("onto a text box, after a change")
        << "Text2" << true << QStringList{"message:Changes Made", notice};
    QTest::newRow("onto a button") << EditorControls::NextCard << false << QStringList{notice};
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
        // Where the "!" lands does not matter: it only has to count as a change, and the loaded
        // file replaces the text.
        f.type(QStringLiteral("!"));
        f.platform.answerMessage(MessageAnswer::No);
    }
    f.platform.events.clear();
    // Answers the notice. In the row with a change the No queued above comes before it, as the
    // prompt is asked first.
    f.platform.answerMessage(MessageAnswer::Ok);
    // findChild() looks among the children of the window and would not find the window itself,
    // hence the separate case.
    auto* control = target == QLatin1String(EditorControls::Window)
                        ? f.editor()
                        : f.editor()->findChild<QWidget*>(target);
    QVERIFY(control);

    QCOMPARE(dropFile(control, file), Qt::CopyAction);
    QCOMPARE(f.platform.unansweredCount(), 0);
    QCOMPARE(f.platform.events, events);
    QCOMPARE(f.platform.asked.constLast().text,
             QStringLiteral("Not all of %1 fit into a card set.\n\nThe file holds words of one "
                            "language: 1 card has no back, as its entry holds no other text.")
                 .arg(QDir::toNativeSeparators(file)));
    // The file's 3 cards replace the 3 of the fixture. The zebra entry has no other text, so its
    // back is empty, but the card is kept.
    QCOMPARE(loaded(f.cards()),
             (QStringList{"English/Animals", "bear/Large heavy animal with thick fur",
                          "dolphin/Sea mammal", "zebra/"}));
    QCOMPARE(f.editor()->currentCard(), 1);
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("bear"));
    QCOMPARE(f.box("Text2")->text(), QStringLiteral("Large heavy animal with thick fur"));
    QCOMPARE(f.box("Text4")->text(), QStringLiteral("Animals"));
    QCOMPARE(f.label(EditorControls::CardCountLabel)->text(),
             QStringLiteral("Total Cards in this Set: 3"));
    QCOMPARE(f.editor()->changesMade(), false);

    f.platform.answerFile(QString());
    f.trigger(EditorControls::OpenSetItem);
    // The open dialog offers the dropped .kvtml file under its own name; a change to .crd is
    // expected of the save and append dialogs.
    QCOMPARE(f.platform.asked.constLast().file.fileName, file);
}

// Starts a QApplication, which the windows need. The tests of the card functions alone run without
// one.
QTEST_MAIN(TestEditorFiles)
#include "test_editorfiles.moc"
