// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/announcer.h"
#include "shell/helpcontrols.h"
#include "shell/startcontrols.h"
#include "speech/speechcontrols.h"
#include "speech/speechsettings.h"
#include "study/reviewcontrols.h"
#include "study/reviewwindow.h"
#include "tests/speech/scriptedspeechengine.h"
#include "tests/support/controls.h"
#include "tests/support/testprogram.h"
#include "viewer/viewercontrols.h"
#include "viewer/viewerwindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

// Drives the Speech menu of the viewer and the review window through real windows, with a scripted
// engine in place of a speaking one. A test first sets up saved settings or m_engines if it needs
// to, then calls program(), which builds the TestProgram that openReview() and the later steps
// use. Keys, menu items and clicks go in at the windows; what comes out is read from the engine's
// record (said, stops, made) and from loadSpeechSettings(). Saved settings and m_engines outlast a
// program, so a test can close one, build another and see what was kept.
class TestSpeechMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menusOfTheViewerAndTheReviewWindow();
    void readCardReadsTheFaceOnShowInItsLanguage();
    void readAutomaticallyFollowsTheCards();
    void screenReaderKeepsReadingAutomaticallyOff();
    void missingEngineIsToldOnce();
    void languagesAreKeptByTheSetsTitles();
    void reviewReadsTheAnswerAfterTheQuestion();

private:
    // The default titles name languages, which is why an untouched program reads fronts as English
    // and backs as German. Pass other titles to test a set whose languages are unknown.
    TestProgram& program(const QString& front = QStringLiteral("English"),
                         const QString& back = QStringLiteral("German"));
    // Needs program() first. Returns null when the menu item can't be triggered or the window does
    // not become active, so callers check it with QVERIFY.
    QWidget* openReview();

    // Reset in cleanup(), so the program is gone before m_engines and m_folder. Left to the
    // destructor, these two would go first, being declared later.
    std::unique_ptr<TestProgram> m_program;
    ScriptedSpeechEngines m_engines;
    // Holds the review history. A new folder for each test means that no card counts as already
    // reviewed by the test before.
    std::unique_ptr<QTemporaryDir> m_folder;
};

namespace {

// Sends the key to the widget that has the focus, as a keyboard would, so a window must be active
// by then. When the QVERIFY fails it leaves this helper alone: the test is marked as failed but
// its next lines still run.
void pressKey(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

// The window must be a QMainWindow, as the cast is not checked. Texts keep their "&" mnemonics, so
// the lists compared with them need these too.
QStringList menuBarItems(const QWidget* window) {
    QStringList items;
    for (const QAction* item : static_cast<const QMainWindow*>(window)->menuBar()->actions())
        items << item->text();
    return items;
}

// A missing item counts as unchecked. A test that expects false should therefore also show that
// the item exists.
bool isChecked(const QWidget* window, const char* name) {
    auto* item = child<QAction>(window, name);
    return item && item->isChecked();
}

// Null while the dialog is not on show; the tests poll this to see it open and close.
QDialog* languagesDialog() {
    return qobject_cast<QDialog*>(shownWindow(SpeechControls::LanguagesDialog));
}

} // namespace

void TestSpeechMenu::init() {
    // The choices are kept between tests otherwise.
    QVERIFY(saveSpeechSettings(SpeechSettings()));
    // Drops the last test's engine, counts, noEngine and setUp, so a test that needs either of the
    // last two sets it after this and before program().
    m_engines = ScriptedSpeechEngines();
    m_folder = std::make_unique<QTemporaryDir>();
}

void TestSpeechMenu::cleanup() {
    m_program.reset();
}

// The engine factory is set before a window is opened, so the first reading already goes to the
// scripted engine.
TestProgram& TestSpeechMenu::program(const QString& front, const QString& back) {
    m_program = std::make_unique<TestProgram>(3, front, back);
    m_program->speaker().setEngineFactory(m_engines.factory());
    return *m_program;
}

QWidget* TestSpeechMenu::openReview() {
    // The clock stands still at noon on a fixed day, so which cards are due does not depend on
    // when the test runs.
    const qint64 now = QDateTime(QDate(2026, 6, 15), QTime(12, 0)).toMSecsSinceEpoch();
    m_program->reviewLauncher().setEnvironment(
        {m_folder->filePath(QStringLiteral("reviews.csv")), [now]() { return now; }, nullptr});
    m_program->show();
    if (!trigger(&m_program->startWindow(), StartControls::ReviewDueCardsItem))
        return nullptr;
    QWidget* window = shownWindow(ReviewControls::Window);
    // F5 goes to the focused widget, and there is none until the window is active.
    if (window && !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// The Speech menu comes before Help; the menus of the viewer stay as they are.
void TestSpeechMenu::menusOfTheViewerAndTheReviewWindow() {
    program();
    ViewerWindow* viewer = m_program->openViewer();
    QVERIFY(viewer);
    QCOMPARE(menuBarItems(viewer), QStringList({"&Load Set", "&Options", "&Speech", "&Help"}));
    auto* menu = child<QMenu>(viewer, SpeechControls::Menu);
    QVERIFY(menu);
    QStringList items;
    for (const QAction* item : menu->actions()) {
        // An item without a shortcut leaves a trailing space: "&Read Card" with F5 gives "&Read
        // Card F5", while the second item gives "Read &Automatically ".
        if (!item->isSeparator())
            items << item->text() + QLatin1Char(' ') + item->shortcut().toString();
    }
    QCOMPARE(items, QStringList({"&Read Card F5", "Read &Automatically ", "&Languages... "}));
    QVERIFY(child<QAction>(viewer, SpeechControls::ReadAutomaticallyItem)->isCheckable());
    QVERIFY(!isChecked(viewer, SpeechControls::ReadAutomaticallyItem));
    // Nothing is read unasked, so the engine is not made.
    QCOMPARE(m_engines.made, 0);
    viewer->close();

    QWidget* review = openReview();
    QVERIFY(review);
    // Just the last two menus are compared, so the review window may gain others before Speech
    // without breaking this test.
    const QStringList reviewMenus = menuBarItems(review);
    QCOMPARE(reviewMenus.last(), QStringLiteral("&Help"));
    QCOMPARE(reviewMenus.at(reviewMenus.size() - 2), QStringLiteral("&Speech"));
    QVERIFY(child<QAction>(review, SpeechControls::ReadCardItem));
    QCOMPARE(m_engines.made, 0);
}

void TestSpeechMenu::readCardReadsTheFaceOnShowInItsLanguage() {
    program();
    ViewerWindow* viewer = m_program->openViewer();
    QVERIFY(viewer);
    pressKey(Qt::Key_F5);
    // The engine is made by the first request to read, not by opening the viewer.
    QVERIFY(m_engines.engine);
    QCOMPARE(m_engines.engine->said, QStringList{"English (America): front 1"});
    // Flipped, not read automatically: the reading stops, nothing new is read.
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    QCOMPARE(m_engines.engine->stops, 1);
    QCOMPARE(m_engines.engine->said.size(), 1);
    QVERIFY(trigger(viewer, SpeechControls::ReadCardItem));
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("German: back 1"));
    QVERIFY(!m_engines.engine->talkedOver);
}

void TestSpeechMenu::readAutomaticallyFollowsTheCards() {
    program();
    ViewerWindow* viewer = m_program->openViewer();
    QVERIFY(viewer);
    // Turning the item on reads the card on show at once, without waiting for the next one, and
    // saves the choice straight away.
    QVERIFY(trigger(viewer, SpeechControls::ReadAutomaticallyItem));
    QVERIFY(isChecked(viewer, SpeechControls::ReadAutomaticallyItem));
    QVERIFY(loadSpeechSettings().readAutomatically);
    QCOMPARE(m_engines.engine->said, QStringList{"English (America): front 1"});
    // The next card cuts the one being read short.
    QVERIFY(click(viewer, ViewerControls::NextCard));
    QCOMPARE(m_engines.engine->stops, 1);
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("English (America): front 2"));
    // Lets front 2 end first, so the flip is tested with nothing left to cut short.
    m_engines.engine->finishSaying();
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("German: back 2"));
    QVERIFY(!m_engines.engine->talkedOver);
    // Closing the window stops it.
    const int stops = m_engines.engine->stops;
    viewer->close();
    QCOMPARE(m_engines.engine->stops, stops + 1);
    QVERIFY(!m_program->speaker().isSpeaking());

    // Kept: the viewer opens reading.
    viewer = m_program->openViewer();
    QVERIFY(viewer);
    QVERIFY(isChecked(viewer, SpeechControls::ReadAutomaticallyItem));
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("English (America): front 1"));
    // Turning it off saves the choice and also ends the reading under way.
    QVERIFY(trigger(viewer, SpeechControls::ReadAutomaticallyItem));
    QVERIFY(!loadSpeechSettings().readAutomatically);
    QVERIFY(!m_program->speaker().isSpeaking());
}

// A screen reader says each card already: both at once would be noise.
void TestSpeechMenu::screenReaderKeepsReadingAutomaticallyOff() {
    SpeechSettings kept;
    kept.readAutomatically = true;
    QVERIFY(saveSpeechSettings(kept));
    program();
    // The platform belongs to the program, so this comes after program(), but before the viewer
    // opens and decides whether to read.
    m_program->platform.screenReader = true;
    ViewerWindow* viewer = m_program->openViewer();
    QVERIFY(viewer);
    // The saved choice is on, yet the item shows off: with a screen reader running, a setting of
    // its own counts, readAutomaticallyWithScreenReader, which is still false here.
    QVERIFY(!isChecked(viewer, SpeechControls::ReadAutomaticallyItem));
    QCOMPARE(m_engines.made, 0);
    // Turned on with the screen reader running, it holds there too.
    QVERIFY(trigger(viewer, SpeechControls::ReadAutomaticallyItem));
    QVERIFY(loadSpeechSettings().readAutomaticallyWithScreenReader);
    QCOMPARE(m_engines.engine->said, QStringList{"English (America): front 1"});
    viewer->close();
    viewer = m_program->openViewer();
    QVERIFY(isChecked(viewer, SpeechControls::ReadAutomaticallyItem));
}

void TestSpeechMenu::missingEngineIsToldOnce() {
    m_engines.noEngine = true;
    program();
    ViewerWindow* viewer = m_program->openViewer();
    QVERIFY(viewer);
    // The answer is given in advance, so the message box that F5 brings up does not wait for a
    // user.
    m_program->platform.answerMessage(MessageAnswer::Ok);
    pressKey(Qt::Key_F5);
    QTRY_COMPARE(m_program->platform.asked.size(), 1);
    const QString text = m_program->platform.asked.at(0).text;
    QVERIFY2(text.contains(QStringLiteral("no speech engine is installed")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("apt-get install")));
    // A screen reader hears it from the card as well.
    auto* card = child<QWidget>(viewer, ViewerControls::Card);
    QTRY_COMPARE(Announcer::of(card)->text(), text);

    // Asked again: told briefly, no box; read automatically: not told at all.
    QVERIFY(click(viewer, ViewerControls::NextCard));
    // Waits until the card's text has replaced the message. Otherwise the next check for the
    // message could pass on the one left from the first F5.
    QTRY_COMPARE(Announcer::of(card)->text(), QStringLiteral("English face: front 2"));
    pressKey(Qt::Key_F5);
    QTRY_COMPARE(Announcer::of(card)->text(), text);
    QVERIFY(trigger(viewer, SpeechControls::ReadAutomaticallyItem));
    QVERIFY(click(viewer, ViewerControls::NextCard));
    // That no box appears can't be polled for, so a late one gets a moment to show up before the
    // count is compared.
    QTest::qWait(20);
    QCOMPARE(m_program->platform.asked.size(), 1);
    // Two key presses and automatic reading made one attempt to get an engine: the failure is
    // remembered.
    QCOMPARE(m_engines.made, 1);
}

void TestSpeechMenu::languagesAreKeptByTheSetsTitles() {
    // Adds a second German voice, so that there is a choice to make. It stays in m_engines and so
    // applies to the second program below as well.
    m_engines.setUp = [](ScriptedSpeechEngine& engine) {
        engine.voices->append({QStringLiteral("German+Klaus"), QLocale(QStringLiteral("de_DE"))});
    };
    // Titles that name no language.
    program(QStringLiteral("Word"), QStringLiteral("Meaning"));
    ViewerWindow* viewer = m_program->openViewer();
    QVERIFY(viewer);
    QVERIFY(trigger(viewer, SpeechControls::LanguagesItem));
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = languagesDialog()) != nullptr);
    auto* frontLanguage = child<QComboBox>(dialog, SpeechControls::FrontLanguage);
    auto* backLanguage = child<QComboBox>(dialog, SpeechControls::BackLanguage);
    auto* backVoice = child<QComboBox>(dialog, SpeechControls::BackVoice);
    QVERIFY(frontLanguage && backLanguage && backVoice);
    QCOMPARE(frontLanguage->currentData().toString(), QString()); // not chosen
    QVERIFY(!backVoice->isEnabled());
    // findText gives -1 for a label that is not listed, which would clear the box; the checks that
    // follow would then fail.
    frontLanguage->setCurrentIndex(frontLanguage->findText(QStringLiteral("English")));
    backLanguage->setCurrentIndex(backLanguage->findText(QStringLiteral("German (Deutsch)")));
    // The German voices alone, the program's choice first.
    QVERIFY(backVoice->isEnabled());
    QStringList voices;
    for (int i = 0; i < backVoice->count(); ++i)
        voices << backVoice->itemText(i);
    QCOMPARE(voices, QStringList({"Automatic (German)", "German", "German+Klaus"}));
    backVoice->setCurrentIndex(2);
    // Qt emits activated when a user picks an item, not on setCurrentIndex, so the test has to
    // emit it itself.
    emit backVoice->activated(2);
    // Test reads the face in the voice chosen, before it is kept.
    QVERIFY(click(dialog, SpeechControls::BackTest));
    // The back is not on show: its language's own name is read.
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("German+Klaus: Deutsch"));
    QVERIFY(click(dialog, SpeechControls::FrontTest));
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("English (America): front 1"));
    QVERIFY(click(dialog, SpeechControls::Ok));
    QTRY_VERIFY(!languagesDialog());

    const SpeechSettings kept = loadSpeechSettings();
    const FaceLanguages faces =
        kept.faces.value(titlesKey(QStringLiteral("Word"), QStringLiteral("Meaning")));
    // Both must be set before they are dereferenced below.
    QVERIFY(faces.front && faces.back);
    QCOMPARE(faces.front->language(), QLocale::English);
    QCOMPARE(faces.back->language(), QLocale::German);
    // The voice is kept by language, the languages by the pair of titles.
    QCOMPARE(kept.voices.value(QLocale::German), QStringLiteral("German+Klaus"));

    // Another set of the same titles, in another run, reads the same way.
    viewer->close();
    // Ends the first program before the next is built. program() alone would construct the new one
    // while the old one still existed.
    m_program.reset();
    program(QStringLiteral("Word"), QStringLiteral("Meaning"));
    viewer = m_program->openViewer();
    QVERIFY(viewer);
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    pressKey(Qt::Key_F5);
    // The whole list is one entry: this run has a new engine, and with automatic reading off the
    // flip said nothing.
    QCOMPARE(m_engines.engine->said, QStringList{"German+Klaus: back 1"});
}

void TestSpeechMenu::reviewReadsTheAnswerAfterTheQuestion() {
    SpeechSettings kept;
    kept.readAutomatically = true;
    QVERIFY(saveSpeechSettings(kept));
    program();
    QWidget* review = openReview();
    QVERIFY(review);
    QVERIFY(m_engines.engine);
    QCOMPARE(m_engines.engine->said, QStringList{"English (America): front 1"});
    // The answer shown while the question is read: it waits its turn.
    QVERIFY(click(review, ReviewControls::ShowAnswer));
    // Unlike a flip in the viewer, showing the answer does not cut the question short; "back 1"
    // follows once finishSaying() ends it.
    QCOMPARE(m_engines.engine->said.size(), 1);
    m_engines.engine->finishSaying();
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("German: back 1"));
    // F5 reads both faces on show, in turn.
    pressKey(Qt::Key_F5);
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("English (America): front 1"));
    m_engines.engine->finishSaying();
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("German: back 1"));
    // The next card stops the reading and reads its question.
    QVERIFY(click(review, ReviewControls::Remembered));
    QCOMPARE(m_engines.engine->said.last(), QStringLiteral("English (America): front 2"));
    QVERIFY(!m_engines.engine->talkedOver);
    review->close();
    QVERIFY(!m_program->speaker().isSpeaking());
}

// The windows need a QApplication, which this macro makes.
QTEST_MAIN(TestSpeechMenu)
#include "test_speechmenu.moc"
