// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "editor/editorcontrols.h"
#include "editor/editorwindow.h"
#include "editor/tablecontrols.h"
#include "library/librarycontrols.h"
#include "library/librarywindow.h"
#include "platform/qtplatform.h"
#include "printing/printcontrols.h"
#include "printing/printwindow.h"
#include "shell/helpcontrols.h"
#include "shell/programtranslations.h"
#include "shell/startcontrols.h"
#include "speech/speechcontrols.h"
#include "study/cardid.h"
#include "study/reviewcontrols.h"
#include "study/reviewlog.h"
#include "study/statisticscontrols.h"
#include "tests/screenshots/dialogcamera.h"
#include "tests/speech/scriptedspeechengine.h"
#include "tests/support/controls.h"
#include "tests/support/desktopcolours.h"
#include "tests/support/testprogram.h"
#include "viewer/viewercontrols.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionscontrols.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Pictures every window of the program, wired as main() wires it, on a scripted
// desktop, and checks each picture is the whole window. With MNEMOCARDS_SCREENSHOTS
// naming a folder (scripts/screenshots.sh), the pictures are kept there; with
// MNEMOCARDS_SCREENSHOTS_PALETTE=dark they are taken on a dark desktop colour scheme.
//
// With MNEMOCARDS_SCREENSHOTS_DESKTOP set, on a real X display with a window manager
// (scripts/desktop-screenshots.sh), the program runs on the desktop's own dialogs
// instead, and every window and dialog a user meets is pictured with its frame.

namespace {

using Words = QList<std::pair<QString, QString>>;

const Words Vocabulary = {
    {QStringLiteral("the dog"), QStringLiteral("der Hund")},
    {QStringLiteral("the cat"), QStringLiteral("die Katze")},
    {QStringLiteral("the house"), QStringLiteral("das Haus")},
    {QStringLiteral("the tree"), QStringLiteral("der Baum")},
};

// The words as the set's cards, under the titles English and German.
void fillWords(CardSet& cards, const Words& words) {
    cards.header().setFront(QStringLiteral("English"));
    cards.header().setBack(QStringLiteral("German"));
    cards.setCount(static_cast<int>(words.size()));
    for (int card = 1; card <= words.size(); ++card) {
        cards[card].setFront(words.at(card - 1).first);
        cards[card].setBack(words.at(card - 1).second);
    }
}

// A short vocabulary, in place of the set the start-up made.
void fillVocabulary(CardSet& cards) {
    fillWords(cards, Vocabulary);
}

// Twelve words, and a history of three weeks in which the learner met most of them.
// Times are relative to now; the clock the review window is given.
void fillStudiedVocabulary(CardSet& cards, const QString& logPath, qint64 now) {
    fillWords(cards, Vocabulary + Words{
                                      {QStringLiteral("the bird"), QStringLiteral("der Vogel")},
                                      {QStringLiteral("the river"), QStringLiteral("der Fluss")},
                                      {QStringLiteral("the bread"), QStringLiteral("das Brot")},
                                      {QStringLiteral("the window"), QStringLiteral("das Fenster")},
                                      {QStringLiteral("the street"), QStringLiteral("die Straße")},
                                      {QStringLiteral("the mountain"), QStringLiteral("der Berg")},
                                      {QStringLiteral("the friend"), QStringLiteral("der Freund")},
                                      {QStringLiteral("the morning"), QStringLiteral("der Morgen")},
                                  });
    constexpr qint64 Day = 24 * 3600 * 1000;
    QByteArray log = QByteArray(ReviewLogHeader) + '\n';
    for (int card = 1; card <= 10; ++card) {
        const quint64 id = cardId(cards[card].trimmedFront(), cards[card].trimmedBack());
        const qint64 first = now - (22 - card) * Day;
        log += reviewLogLine({id, 3, first, 6000});
        log += reviewLogLine({id, card % 4 == 0 ? 1 : 3, first + 11 * 60000, 4000});
        if (card % 4 == 0)
            log += reviewLogLine({id, 3, first + 22 * 60000, 4000});
        log += reviewLogLine({id, card % 3 == 0 ? 1 : 3, first + (2 + card % 3) * Day, 5000});
        log += reviewLogLine({id, 3, first + (2 + card % 3) * Day + 12 * 60000, 3000});
    }
    QFile file(logPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size())
        qFatal("The review history could not be written");
}

// The desktop's own boxes and dialogs, with the settings file in a folder of the test's.
class DesktopPlatform : public QtPlatform {
public:
    explicit DesktopPlatform(const QString& settingsFolder)
        : m_settingsFolder(settingsFolder + QLatin1Char('/')) {}
    QString settingsFolder() override { return m_settingsFolder; }

private:
    QString m_settingsFolder;
};

// Types the name into an open file dialog and accepts it, as Enter in its name box does.
DialogCamera::Answer chooseFile(const QString& name) {
    return [name](QDialog& dialog) {
        if (auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nameBox->setText(name);
        dialog.accept();
    };
}

} // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowIsPictured();
    void everyWindowAndDialogOnTheDesktop();

private:
    // Saves a picture of the window as file.png; returns what went wrong, if anything.
    QString picture(QWidget* window, const QString& file);
    // The same, with the window's menu of that name open over it.
    QString pictureWithMenu(QMainWindow* window, const char* menuName, const QString& file);
    QString save(const QPixmap& shot, const QString& file);
    // Opens a window with a button or (named "mnu...") a menu item of `from`, finds it
    // on screen by its name and pictures it. Null, and the test has failed, otherwise.
    QWidget* openAndPicture(QWidget* from, const char* command, const char* name,
                            const QString& file);

    // Opens the review window from the start window on twelve words with a history of
    // three weeks; null, and the test has failed, when it did not come up.
    QWidget* openStudiedReview(TestProgram& program);
    // Opens the library on a folder of a course's sets, the studied words among them,
    // once it has counted them; null, and the test has failed, when it did not come up.
    QWidget* openLibrary(TestProgram& program);

    QTemporaryDir m_scratch;
    ProgramTranslations m_translations;
    QString m_folder;
    QStringList m_taken;
};

void TestScreenshots::initTestCase() {
    m_folder = qEnvironmentVariable("MNEMOCARDS_SCREENSHOTS");
    if (m_folder.isEmpty())
        m_folder = m_scratch.path();
    QVERIFY2(QDir().mkpath(m_folder), qPrintable(m_folder));
    if (qEnvironmentVariable("MNEMOCARDS_SCREENSHOTS_PALETTE") == QLatin1String("dark"))
        QApplication::setPalette(darkDesktopPalette());
    // The windows in another language ("de"), as a user with that locale sees them.
    const QString language = qEnvironmentVariable("MNEMOCARDS_SCREENSHOTS_LANGUAGE");
    if (!language.isEmpty())
        QVERIFY2(m_translations.install(QLocale(language)), qPrintable(language));
}

QString TestScreenshots::picture(QWidget* window, const QString& file) {
    if (!QTest::qWaitForWindowExposed(window))
        return file + QStringLiteral(": the window was not exposed");
    const QPixmap shot = window->grab();
    if (shot.isNull() || shot.deviceIndependentSize().toSize() != window->size())
        return file + QStringLiteral(": the picture is not the whole window");
    return save(shot, file);
}

QString TestScreenshots::pictureWithMenu(QMainWindow* window, const char* menuName,
                                         const QString& file) {
    auto* menu = child<QMenu>(window, menuName);
    if (!menu || !QTest::qWaitForWindowExposed(window))
        return file + QStringLiteral(": no menu, or the window was not exposed");
    const QRect item = window->menuBar()->actionGeometry(menu->menuAction());
    menu->popup(window->menuBar()->mapToGlobal(item.bottomLeft()));
    if (!QTest::qWaitForWindowExposed(menu))
        return file + QStringLiteral(": the menu was not exposed");
    // The menu is a window of its own: drawn over the window where it opened.
    const QRect menuPlace(menu->pos() - window->mapToGlobal(QPoint(0, 0)), menu->size());
    const QRect whole = QRect(QPoint(0, 0), window->size()).united(menuPlace);
    QPixmap shot(whole.size());
    shot.fill(window->palette().color(QPalette::Window));
    {
        QPainter painter(&shot);
        painter.drawPixmap(-whole.topLeft(), window->grab());
        painter.drawPixmap(menuPlace.topLeft() - whole.topLeft(), menu->grab());
    }
    menu->hide();
    return save(shot, file);
}

QString TestScreenshots::save(const QPixmap& shot, const QString& file) {
    const QString path = QDir(m_folder).filePath(file + QStringLiteral(".png"));
    if (!shot.save(path, "PNG") || QImage(path).size() != shot.size())
        return file + QStringLiteral(": not saved as ") + path;
    m_taken << file;
    return {};
}

QWidget* TestScreenshots::openAndPicture(QWidget* from, const char* command, const char* name,
                                         const QString& file) {
    const bool menuItem = qstrncmp(command, "mnu", 3) == 0;
    if (!(menuItem ? trigger(from, command) : click(from, command)))
        return nullptr;
    QWidget* window = shownWindow(name);
    const QString problem =
        window ? picture(window, file) : QStringLiteral("%1 is not on screen").arg(name);
    if (!problem.isEmpty()) {
        QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
        return nullptr;
    }
    return window;
}

QWidget* TestScreenshots::openStudiedReview(TestProgram& program) {
    const qint64 now = QDateTime(QDate(2026, 12, 1), QTime(19, 30)).toMSecsSinceEpoch();
    const QString logPath = m_scratch.filePath(QStringLiteral("reviews.csv"));
    fillStudiedVocabulary(program.cards(), logPath, now);
    program.reviewLauncher().setEnvironment({logPath, [now]() { return now; }, nullptr});
    if (!trigger(&program.startWindow(), StartControls::ReviewDueCardsItem))
        return nullptr;
    QWidget* review = shownWindow(ReviewControls::Window);
    if (!review)
        QTest::qFail("frmReview is not on screen", __FILE__, __LINE__);
    return review;
}

QWidget* TestScreenshots::openLibrary(TestProgram& program) {
    const QDir folder(m_scratch.filePath(QStringLiteral("German course")));
    folder.mkpath(QStringLiteral("verbs"));
    const QString studied = folder.filePath(QStringLiteral("lesson 1.crd"));
    CardSet set;
    newCardSet(set);
    const auto write = [&](const QString& name, const Words& words) {
        fillWords(set, words);
        return writeCardSetFile(folder.filePath(name), set).ok;
    };
    if (!writeCardSetFile(studied, program.cards()).ok ||
        !write(QStringLiteral("lesson 2.crd"),
               {{QStringLiteral("the book"), QStringLiteral("das Buch")},
                {QStringLiteral("the table"), QStringLiteral("der Tisch")},
                {QStringLiteral("the chair"), QStringLiteral("der Stuhl")}}) ||
        !write(QStringLiteral("verbs/irregular.crd"),
               {{QStringLiteral("to be"), QStringLiteral("sein")},
                {QStringLiteral("to have"), QStringLiteral("haben")},
                {QStringLiteral("to go"), QStringLiteral("gehen")},
                {QStringLiteral("to see"), QStringLiteral("sehen")}}) ||
        !write(QStringLiteral("the dog again.crd"), Vocabulary)) {
        QTest::qFail("The course's sets could not be written", __FILE__, __LINE__);
        return nullptr;
    }
    QFile damaged(folder.filePath(QStringLiteral("phrases.kvtml")));
    if (!damaged.open(QIODevice::WriteOnly) ||
        damaged.write("<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><entries>") < 0) {
        QTest::qFail("The damaged file could not be written", __FILE__, __LINE__);
        return nullptr;
    }
    damaged.close();
    // The library offers the folder of the set in memory, the first time.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mnemocards"),
              QStringLiteral("mnemocards"))
        .remove(QStringLiteral("Library"));
    program.context().origin.path = studied;
    if (!trigger(&program.startWindow(), StartControls::LibraryItem))
        return nullptr;
    QWidget* window = shownWindow(LibraryControls::Window);
    LibraryLauncher& launcher = program.libraryLauncher();
    if (!window ||
        !QTest::qWaitFor([&launcher]() { return !launcher.window()->counting(); }, 5000)) {
        QTest::qFail("frmLibrary did not come up with its counts", __FILE__, __LINE__);
        return nullptr;
    }
    // The layout takes in the totals' second line.
    QCoreApplication::sendPostedEvents();
    return window;
}

void TestScreenshots::everyWindowIsPictured() {
    TestProgram program;
    program.platform.answerMessage(MessageAnswer::Ok); // the About box at start-up
    program.startUp();
    fillVocabulary(program.cards());
    StartWindow& start = program.startWindow();
    program.show();
    QVERIFY(QTest::qWaitForWindowActive(&start));
    QCOMPARE(picture(&start, QStringLiteral("start-window")), QString());

    QWidget* editor = openAndPicture(&start, StartControls::EditSet, EditorControls::Window,
                                     QStringLiteral("editor"));
    QVERIFY(editor);
    QWidget* table = openAndPicture(editor, EditorControls::EditAsTableItem, TableControls::Window,
                                    QStringLiteral("table"));
    QVERIFY(table && click(table, TableControls::Close));
    QVERIFY(click(editor, EditorControls::Quit));

    QWidget* viewer = openAndPicture(&start, StartControls::ViewSet, ViewerControls::Window,
                                     QStringLiteral("viewer"));
    QVERIFY(viewer);
    QWidget* options =
        openAndPicture(viewer, ViewerControls::OptionsItem, ViewingOptionsControls::Dialog,
                       QStringLiteral("viewing-options"));
    QVERIFY(options && click(options, ViewingOptionsControls::Ok));
    // The Speech menu and its Languages dialog, with voices of an engine that makes no
    // sound.
    ScriptedSpeechEngines engines;
    program.speaker().setEngineFactory(engines.factory());
    QCOMPARE(pictureWithMenu(static_cast<QMainWindow*>(viewer), SpeechControls::Menu,
                             QStringLiteral("viewer-speech-menu")),
             QString());
    QWidget* languages =
        openAndPicture(viewer, SpeechControls::LanguagesItem, SpeechControls::LanguagesDialog,
                       QStringLiteral("speech-languages"));
    QVERIFY(languages && click(languages, SpeechControls::Cancel));
    QVERIFY(click(viewer, ViewerControls::Quit));

    QWidget* print = openAndPicture(&start, StartControls::PrintSet, PrintControls::Window,
                                    QStringLiteral("print-window"));
    QVERIFY(print && click(print, PrintControls::Cancel));

    QWidget* review = openStudiedReview(program);
    QVERIFY(review && click(review, ReviewControls::ShowAnswer));
    QCOMPARE(picture(review, QStringLiteral("review-window")), QString());
    QVERIFY(click(review, ReviewControls::Quit));

    // The statistics of the same history, as it stands at the same moment.
    program.statisticsLauncher().setEnvironment(
        {m_scratch.filePath(QStringLiteral("reviews.csv")),
         [] { return QDateTime(QDate(2026, 12, 1), QTime(19, 30)).toMSecsSinceEpoch(); }, nullptr});
    QWidget* statistics =
        openAndPicture(&start, StartControls::StatisticsItem, StatisticsControls::Window,
                       QStringLiteral("statistics-window"));
    QVERIFY(statistics && click(statistics, StatisticsControls::Close));

    QWidget* library = openLibrary(program);
    QVERIFY(library);
    QCOMPARE(picture(library, QStringLiteral("library")), QString());
    QVERIFY(click(library, LibraryControls::Close));

    // Every window was left its own way, back to the start window, with no question.
    QVERIFY(start.isVisible());
    QCOMPARE(program.platform.events.filter(QStringLiteral("message:")),
             QStringList{QStringLiteral("message:About Mnemo Cards")});
    QCOMPARE(m_taken, (QStringList{"start-window", "editor", "table", "viewer", "viewing-options",
                                   "viewer-speech-menu", "speech-languages", "print-window",
                                   "review-window", "statistics-window", "library"}));
}

void TestScreenshots::everyWindowAndDialogOnTheDesktop() {
    if (qEnvironmentVariableIsEmpty("MNEMOCARDS_SCREENSHOTS_DESKTOP") ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager: scripts/desktop-screenshots.sh");
    // The file dialogs open in a folder of card sets: one to list, one that cannot load.
    const QString setFolder = m_scratch.filePath(QStringLiteral("Card Sets"));
    QVERIFY(QDir().mkpath(setFolder));
    QFile empty(QDir(setFolder).filePath(QStringLiteral("empty.crd")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QDir::setCurrent(setFolder));

    DesktopPlatform desktop(m_scratch.filePath(QStringLiteral("settings")));
    DialogCamera camera(m_folder);
    TestProgram program(desktop);
    camera.expect(QStringLiteral("about-box"));
    program.startUp();
    fillVocabulary(program.cards());
    QVERIFY(writeCardSetFile(QDir(setFolder).filePath(QStringLiteral("vocabulary.crd")),
                             program.cards())
                .ok);
    StartWindow& start = program.startWindow();
    program.show();
    QCOMPARE(camera.picture(&start, QStringLiteral("start-window")), QString());
    camera.expect(QStringLiteral("help-topic"));
    QVERIFY(trigger(&start, HelpControls::EnteringCardsItem));

    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    QCOMPARE(camera.picture(editor, QStringLiteral("editor")), QString());
    camera.expect(QStringLiteral("input-box"));
    QVERIFY(click(editor, EditorControls::GotoCard));
    camera.expect(QStringLiteral("delete-card-question"));
    QVERIFY(click(editor, EditorControls::DeleteCard));
    // A change, so that opening a set asks about it first; the question is answered No.
    QVERIFY(click(editor, EditorControls::AppendBlankCard));
    // Escape would cancel the opening: the changes are given up with No.
    camera.expect(QStringLiteral("changes-made-question"), [](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            box->button(QMessageBox::No)->click();
    });
    camera.expect(QStringLiteral("open-dialog"));
    QVERIFY(trigger(editor, EditorControls::OpenSetItem));
    camera.expect(QStringLiteral("append-dialog"));
    QVERIFY(trigger(editor, EditorControls::AppendToFileItem));
    camera.expect(QStringLiteral("save-dialog"));
    QVERIFY(trigger(editor, EditorControls::SaveSetAsItem));
    camera.expect(QStringLiteral("font-dialog"));
    QVERIFY(trigger(editor, EditorControls::SetFontItem));
    QVERIFY(click(editor, EditorControls::Quit));

    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QCOMPARE(camera.picture(viewer, QStringLiteral("viewer")), QString());
    QVERIFY(trigger(viewer, ViewerControls::OptionsItem));
    QWidget* options = shownWindow(ViewingOptionsControls::Dialog);
    QVERIFY(options);
    QCOMPARE(camera.picture(options, QStringLiteral("viewing-options")), QString());
    QVERIFY(click(options, ViewingOptionsControls::Ok));
    QVERIFY(click(viewer, ViewerControls::Quit));

    PrintWindow* print = program.openPrintWindow();
    QVERIFY(print);
    QCOMPARE(camera.picture(print, QStringLiteral("print-window")), QString());
    // The empty file cannot be loaded: the error message follows the dialog.
    camera.expect(QStringLiteral("open-dialog-untitled"), chooseFile(QStringLiteral("empty.crd")));
    camera.expect(QStringLiteral("file-error-message"));
    QVERIFY(click(print, PrintControls::LoadSet));
    // The dialog is pictured again with its options shown.
    camera.expect(QStringLiteral("print-dialog"), [&camera](QDialog& dialog) {
        for (auto* button : dialog.findChildren<QPushButton*>()) {
            if (button->text().startsWith(QStringLiteral("&Options")))
                button->click();
        }
        const QString problem = camera.picture(&dialog, QStringLiteral("print-dialog-options"));
        if (!problem.isEmpty())
            camera.problems << problem;
        dialog.reject();
    });
    QVERIFY(click(print, PrintControls::Print));
    // With no printer installed the job cannot start, and a message says where to turn.
    camera.expect(QStringLiteral("print-dialog-accepted"),
                  [](QDialog& dialog) { dialog.accept(); });
    camera.expect(QStringLiteral("printing-failed-message"));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(click(print, PrintControls::Print));
    QVERIFY(trigger(print, PrintControls::BackSideOffsetItem));
    QWidget* offset = shownWindow(PrintControls::OffsetDialog);
    QVERIFY(offset && QTest::qWaitForWindowExposed(offset));
    QCOMPARE(camera.picture(offset, QStringLiteral("offset-dialog")), QString());
    offset->close();
    QVERIFY(click(print, PrintControls::Cancel));

    QWidget* review = openStudiedReview(program);
    QVERIFY(review);
    QCOMPARE(camera.picture(review, QStringLiteral("review-window")), QString());
    QVERIFY(click(review, ReviewControls::ShowAnswer));
    QCOMPARE(camera.picture(review, QStringLiteral("review-window-answer")), QString());
    camera.expect(QStringLiteral("review-help"));
    QVERIFY(trigger(review, ReviewControls::ReviewHelpItem));
    QVERIFY(click(review, ReviewControls::Quit));

    QVERIFY2(camera.problems.isEmpty(), qPrintable(camera.problems.join(QLatin1Char('\n'))));
    QCOMPARE(camera.expectedCount(), 0);
    QCOMPARE(camera.taken, (QStringList{"about-box",
                                        "start-window",
                                        "help-topic",
                                        "editor",
                                        "input-box",
                                        "delete-card-question",
                                        "changes-made-question",
                                        "open-dialog",
                                        "append-dialog",
                                        "save-dialog",
                                        "font-dialog",
                                        "viewer",
                                        "viewing-options",
                                        "print-window",
                                        "open-dialog-untitled",
                                        "file-error-message",
                                        "print-dialog",
                                        "print-dialog-options",
                                        "print-dialog-accepted",
                                        "printing-failed-message",
                                        "offset-dialog",
                                        "review-window",
                                        "review-window-answer",
                                        "review-help"}));
}

QTEST_MAIN(TestScreenshots)
#include "test_screenshots.moc"
