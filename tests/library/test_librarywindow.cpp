// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "library/librarycontrols.h"
#include "library/librarywindow.h"
#include "shell/cardsetcommands.h"
#include "shell/startcontrols.h"
#include "study/reviewcontrols.h"
#include "study/reviewlog.h"
#include "study/studysettings.h"
#include "tests/library/libraryfixture.h"
#include "tests/support/controls.h"
#include "tests/support/testprogram.h"

#include <QComboBox>
#include <QDateTime>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The library through its window, as a user works it: folders added and removed, counts
// that follow the files, sets opened and reviewed together.
class TestLibraryWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void studyMenuOpensIt();
    void foldersAddedAndRemoved();
    void firstTimeTheSetsFolderIsOffered();
    void countsFollowFilesSavedAndCopiedIn();
    void unreadableFilesShowTheirReason();
    void sortedByKeyboard();
    void threeSetsReviewedTogether();
    void openLoadsTheSet();

private:
    QString path(const QString& name) const { return m_folder->filePath(name); }
    // The program with the start window up, its review history and clock the test's.
    void startProgram();
    // Opens the library from the start window's Study menu and waits for its counts.
    QWidget* openLibrary();
    LibraryWindow* library() const { return m_program->libraryLauncher().window(); }
    // Waits until the counts shown are the latest.
    bool countsSettled() const;
    // The rows of lstSets as shown, each "name|cards|due|learning|new|learned".
    QStringList rows() const;
    void selectAllSets();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TestProgram> m_program;
    qint64 m_now = 0;
};

void TestLibraryWindow::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_now = QDateTime(QDate(2026, 6, 15), QTime(12, 0)).toMSecsSinceEpoch();
}

void TestLibraryWindow::cleanup() {
    m_program.reset();
    // The folders and the learner's choices are kept between tests otherwise.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mnemocards"),
              QStringLiteral("mnemocards"))
        .remove(QStringLiteral("Library"));
    saveStudyOptions(StudyOptions());
}

void TestLibraryWindow::startProgram() {
    m_program = std::make_unique<TestProgram>(2);
    m_program->reviewLauncher().setEnvironment(
        {path(QStringLiteral("reviews.csv")), [this]() { return m_now; }, nullptr});
    m_program->show();
    QVERIFY(QTest::qWaitForWindowActive(&m_program->startWindow()));
}

QWidget* TestLibraryWindow::openLibrary() {
    if (!trigger(&m_program->startWindow(), StartControls::LibraryItem))
        return nullptr;
    QWidget* window = shownWindow(LibraryControls::Window);
    if (!window || !QTest::qWaitForWindowActive(window) || !countsSettled())
        return nullptr;
    return window;
}

bool TestLibraryWindow::countsSettled() const {
    return QTest::qWaitFor([this]() { return library() && !library()->counting(); }, 5000);
}

QStringList TestLibraryWindow::rows() const {
    QStringList shown;
    auto* table = child<QTableView>(library(), LibraryControls::Sets);
    if (!table)
        return {QStringLiteral("<no table>")};
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column <= LibraryControls::LearnedColumn; ++column)
            cells << model->index(row, column).data().toString();
        shown << cells.join(u'|');
    }
    return shown;
}

void TestLibraryWindow::selectAllSets() {
    auto* table = child<QTableView>(library(), LibraryControls::Sets);
    QVERIFY(table);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
}

void TestLibraryWindow::studyMenuOpensIt() {
    startProgram();
    StartWindow& start = m_program->startWindow();
    auto* item = child<QAction>(&start, StartControls::LibraryItem);
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("&Library..."));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    // After the items that were there.
    const QList<QAction*> items = child<QMenu>(&start, StartControls::StudyMenu)->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->objectName(), QLatin1String(StartControls::ReviewDueCardsItem));
    QCOMPARE(items[1]->objectName(), QLatin1String(StartControls::StatisticsItem));
    QCOMPARE(items[2], item);

    QTest::keyClick(&start, Qt::Key_L, Qt::ControlModifier);
    QWidget* window = shownWindow(LibraryControls::Window);
    QVERIFY(window);
    QVERIFY(!start.isVisible());
    QVERIFY(countsSettled());
    // No folder yet (the test's home has no documents folder): nothing to count.
    QCOMPARE(labelText(window, LibraryControls::Totals),
             QStringLiteral("0 sets, 0 cards: 0 due, 0 new"));
    QVERIFY(!child<QWidget>(window, LibraryControls::ReviewAll)->isEnabled());
    QVERIFY(click(window, LibraryControls::Close));
    QVERIFY(start.isVisible());
}

void TestLibraryWindow::foldersAddedAndRemoved() {
    QVERIFY(
        writeSet(path(QStringLiteral("french/words.crd")), {{"chien", "dog"}, {"chat", "cat"}}));
    QVERIFY(writeSet(path(QStringLiteral("french/verbs/etre.crd")), {{"être", "to be"}}));
    QVERIFY(writeSet(path(QStringLiteral("spanish/perro.crd")), {{"perro", "dog"}}));
    startProgram();
    QWidget* window = openLibrary();
    QVERIFY(window);

    for (const char* folder : {"french", "spanish"}) {
        m_program->platform.answerFile(path(QLatin1String(folder)));
        QVERIFY(click(window, LibraryControls::AddFolder));
        QCOMPARE(m_program->platform.asked.last().file.kind, FileDialogRequest::Kind::Folder);
        QVERIFY(countsSettled());
    }
    QCOMPARE(rows(), (QStringList{"perro.crd (English / German)|1|0|0|1|0",
                                  "verbs/etre.crd (English / German)|1|0|0|1|0",
                                  "words.crd (English / German)|2|0|0|2|0"}));
    QCOMPARE(labelText(window, LibraryControls::Totals),
             QStringLiteral("3 sets, 4 cards: 0 due, 4 new"));
    // A folder chosen again is there once; a cancelled dialog changes nothing.
    m_program->platform.answerFile(path(QStringLiteral("french")));
    QVERIFY(click(window, LibraryControls::AddFolder));
    m_program->platform.answerFile(QString());
    QVERIFY(click(window, LibraryControls::AddFolder));
    auto* folders = child<QListWidget>(window, LibraryControls::Folders);
    QCOMPARE(folders->count(), 2);

    // Removing the French folder forgets it and its sets, and deletes nothing.
    folders->setCurrentRow(0);
    QVERIFY(click(window, LibraryControls::RemoveFolder));
    QVERIFY(countsSettled());
    QCOMPARE(rows(), QStringList{"perro.crd (English / German)|1|0|0|1|0"});
    QVERIFY(QFileInfo::exists(path(QStringLiteral("french/words.crd"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("french/verbs/etre.crd"))));

    // The folders are kept for the next time.
    QVERIFY(click(window, LibraryControls::Close));
    window = openLibrary();
    QVERIFY(window);
    folders = child<QListWidget>(window, LibraryControls::Folders);
    QCOMPARE(folders->count(), 1);
    QCOMPARE(folders->item(0)->text(), QDir::toNativeSeparators(path(QStringLiteral("spanish"))));
    QCOMPARE(rows().size(), 1);
}

void TestLibraryWindow::firstTimeTheSetsFolderIsOffered() {
    QVERIFY(writeSet(path(QStringLiteral("course/lesson 1.crd")), {{"a", "b"}}));
    startProgram();
    m_program->context().origin.path = path(QStringLiteral("course/lesson 1.crd"));
    QWidget* window = openLibrary();
    QVERIFY(window);
    auto* folders = child<QListWidget>(window, LibraryControls::Folders);
    QCOMPARE(folders->count(), 1);
    QCOMPARE(rows(), QStringList{"lesson 1.crd (English / German)|1|0|0|1|0"});

    // Once removed, it is not offered again.
    QVERIFY(click(window, LibraryControls::RemoveFolder));
    QVERIFY(click(window, LibraryControls::Close));
    window = openLibrary();
    QVERIFY(window);
    QCOMPARE(child<QListWidget>(window, LibraryControls::Folders)->count(), 0);
}

void TestLibraryWindow::countsFollowFilesSavedAndCopiedIn() {
    QVERIFY(writeSet(path(QStringLiteral("lib/first.crd")), {{"a", "b"}}));
    startProgram();
    m_program->context().origin.path = path(QStringLiteral("lib/first.crd"));
    QWidget* window = openLibrary();
    QVERIFY(window);
    QCOMPARE(rows().size(), 1);

    // A set saved as the editor saves one, into a new subfolder.
    QVERIFY(QDir().mkpath(path(QStringLiteral("lib/new"))));
    QVERIFY(saveCardSet(m_program->platform, nullptr, m_program->cards(),
                        path(QStringLiteral("lib/new/saved.crd"))));
    QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 2, 5000);
    QVERIFY(countsSettled());
    QCOMPARE(rows()[1], QStringLiteral("new/saved.crd (English / German)|2|0|0|2|0"));

    // A file copied in by hand, and one that grows in place.
    QVERIFY(
        QFile::copy(path(QStringLiteral("lib/first.crd")), path(QStringLiteral("lib/copy.crd"))));
    QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 3, 5000);
    {
        QFile first(path(QStringLiteral("lib/first.crd")));
        QVERIFY(first.open(QIODevice::Append));
        QVERIFY(first.write("c\r\nd\r\n") == 6);
    }
    QTRY_COMPARE_WITH_TIMEOUT(rows().value(1),
                              QStringLiteral("first.crd (English / German)|2|0|0|2|0"), 5000);
    // The history grown by a review elsewhere.
    QVERIFY(writeBytes(path(QStringLiteral("reviews.csv")),
                       logBytes({reviewOf("a", "b", 3, m_now - 60000)})));
    QTRY_COMPARE_WITH_TIMEOUT(rows().value(1),
                              QStringLiteral("first.crd (English / German)|2|0|1|1|0"), 5000);
    QCOMPARE(rows().value(0), QStringLiteral("copy.crd (English / German)|1|0|1|0|0"));
    QVERIFY(countsSettled());
    QCOMPARE(labelText(window, LibraryControls::Totals),
             QStringLiteral("3 sets, 5 cards: 0 due, 3 new"));
}

void TestLibraryWindow::unreadableFilesShowTheirReason() {
    QVERIFY(writeSet(path(QStringLiteral("lib/good.crd")), {{"a", "b"}}));
    QCOMPARE(mkfifo(QFile::encodeName(path(QStringLiteral("lib/pipe.crd"))).constData(), 0600), 0);
    startProgram();
    m_program->context().origin.path = path(QStringLiteral("lib/good.crd"));
    // No message box is asked for: the scripted desktop would fail the test.
    QWidget* window = openLibrary();
    QVERIFY(window);
    const QStringList shown = rows();
    QCOMPARE(shown.size(), 2);
    // The reason after the name, and no counts.
    QVERIFY2(shown[1].startsWith(QStringLiteral("pipe.crd: Could not be read: ")) &&
                 shown[1].endsWith(QStringLiteral(".|||||")),
             qPrintable(shown[1]));
    QCOMPARE(labelText(window, LibraryControls::Totals),
             QStringLiteral("1 set, 1 card: 0 due, 1 new\n1 file could not be read."));
    // It is neither opened nor reviewed.
    auto* table = child<QTableView>(window, LibraryControls::Sets);
    table->selectRow(1);
    QVERIFY(!child<QWidget>(window, LibraryControls::OpenSet)->isEnabled());
    QVERIFY(!child<QWidget>(window, LibraryControls::ReviewSets)->isEnabled());
}

void TestLibraryWindow::sortedByKeyboard() {
    QVERIFY(writeSet(path(QStringLiteral("lib/a few.crd")), {{"a", "b"}}));
    QVERIFY(writeSet(path(QStringLiteral("lib/b many.crd")), {{"c", "d"}, {"e", "f"}, {"g", "h"}}));
    QVERIFY(writeSet(path(QStringLiteral("lib/c some.crd")), {{"i", "j"}, {"k", "l"}}));
    startProgram();
    m_program->context().origin.path = path(QStringLiteral("lib/a few.crd"));
    QWidget* window = openLibrary();
    QVERIFY(window);
    const auto firstColumn = [this]() {
        QStringList names;
        for (const QString& row : rows())
            names << row.section(u' ', 0, 1);
        return names;
    };
    QCOMPARE(firstColumn(), (QStringList{"a few.crd", "b many.crd", "c some.crd"}));
    auto* sortBy = child<QComboBox>(window, LibraryControls::SortBy);
    QVERIFY(sortBy);
    sortBy->setFocus();
    // Down from "Set" past "Cards", "Due now" and "In learning" to "New": the most first.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(sortBy, Qt::Key_Down);
    QCOMPARE(sortBy->currentText(), QStringLiteral("New"));
    QCOMPARE(firstColumn(), (QStringList{"b many.crd", "c some.crd", "a few.crd"}));
    // The column headers sort as the box does, and the box follows them.
    auto* table = child<QTableView>(window, LibraryControls::Sets);
    table->sortByColumn(LibraryControls::NameColumn, Qt::DescendingOrder);
    QCOMPARE(firstColumn(), (QStringList{"c some.crd", "b many.crd", "a few.crd"}));
    QCOMPARE(sortBy->currentText(), QStringLiteral("Set"));
}

void TestLibraryWindow::threeSetsReviewedTogether() {
    // "dog" is in two of the sets: it is one card, asked once.
    QVERIFY(writeSet(path(QStringLiteral("lib/one.crd")), {{"Hund", "dog"}, {"Katze", "cat"}}));
    QVERIFY(writeSet(path(QStringLiteral("lib/two.crd")), {{"Maus", "mouse"}, {"Hund", "dog"}}));
    QVERIFY(writeSet(path(QStringLiteral("lib/three.crd")), {{"Pferd", "horse"}}));
    startProgram();
    m_program->context().origin.path = path(QStringLiteral("lib/one.crd"));
    QWidget* window = openLibrary();
    QVERIFY(window);
    QCOMPARE(labelText(window, LibraryControls::Totals),
             QStringLiteral("3 sets, 5 cards: 0 due, 5 new"));
    selectAllSets();
    QVERIFY(click(window, LibraryControls::ReviewSets));
    QWidget* review = shownWindow(ReviewControls::Window);
    QVERIFY(review);
    QVERIFY(!window->isVisible());
    QCOMPARE(review->windowTitle(), QStringLiteral("Review Due Cards: 3 sets - Mnemo Cards"));
    QCOMPARE(labelText(review, ReviewControls::Counts),
             QStringLiteral("3 sets: 0 due, 0 learning, 4 new, 0 learned"));

    QStringList asked;
    for (int i = 0; i < 4; ++i) {
        asked << labelText(review, ReviewControls::Card);
        QVERIFY(click(review, ReviewControls::ShowAnswer));
        QVERIFY(click(review, ReviewControls::Remembered));
    }
    // The sets in order: one.crd, three.crd, two.crd, each of their new cards in turn,
    // and "Hund" only once.
    QCOMPARE(asked, (QStringList{"Hund", "Katze", "Pferd", "Maus"}));
    // What is left is the cards' next steps.
    QCOMPARE(labelText(review, ReviewControls::Counts),
             QStringLiteral("3 sets: 0 due, 4 learning, 0 new, 0 learned"));
    QCOMPARE(int(readReviewLog(readBytes(path(QStringLiteral("reviews.csv")))).records.size()), 4);

    // Back in the library, the counts have followed the history.
    QVERIFY(click(review, ReviewControls::Quit));
    QVERIFY(window->isVisible());
    QVERIFY(countsSettled());
    QCOMPARE(rows(), (QStringList{"one.crd (English / German)|2|0|2|0|0",
                                  "three.crd (English / German)|1|0|1|0|0",
                                  "two.crd (English / German)|2|0|2|0|0"}));
    QCOMPARE(labelText(window, LibraryControls::Totals),
             QStringLiteral("3 sets, 5 cards: 0 due, 0 new"));
}

void TestLibraryWindow::openLoadsTheSet() {
    QVERIFY(writeSet(path(QStringLiteral("lib/animals.crd")), {{"Hund", "dog"}, {"Katze", "cat"}}));
    startProgram();
    m_program->context().origin.path = path(QStringLiteral("lib/animals.crd"));
    QWidget* window = openLibrary();
    QVERIFY(window);
    auto* table = child<QTableView>(window, LibraryControls::Sets);
    table->setFocus();
    table->selectRow(0);
    // Enter on the set opens it, as Open does.
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY(!shownWindow(LibraryControls::Window));
    QVERIFY(m_program->startWindow().isVisible());
    QCOMPARE(m_program->cards().count(), 2);
    QCOMPARE(m_program->cards()[2].trimmedFront(), QStringLiteral("Katze"));
    QCOMPARE(m_program->context().origin.path, path(QStringLiteral("lib/animals.crd")));
}

QTEST_MAIN(TestLibraryWindow)
#include "test_librarywindow.moc"
