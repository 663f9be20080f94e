// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "core/files/programsettings.h"
#include "shell/announcer.h"
#include "shell/startcontrols.h"
#include "study/cardid.h"
#include "study/fitsettings.h"
#include "study/forecastchart.h"
#include "study/parametertraining.h"
#include "study/reviewcontrols.h"
#include "study/reviewlog.h"
#include "study/reviewlogappender.h"
#include "study/reviewwindow.h"
#include "study/studysettings.h"
#include "study/trainingset.h"
#include "tests/support/controls.h"
#include "tests/support/testfiles.h"
#include "tests/support/testprogram.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

class TestReviewWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void byKeyboard();
    void byMouse();
    void backFaceFirst();
    void newCardsADay();
    void comesBackAfterDays();
    void failedWriteIsNotCounted();
    void optionsThatCannotBeKeptAreToldOnce();
    void unreadableHistory();
    void quitShowsStartWindow();
    void studyMenuOfTheStartWindow();
    void digitsTypedInABoxAnswerNothing();
    void damagedLinesAreSkippedAndTold();
    void reviewHelp();
    void eachCardIsTold();
    void othersReviewsAreTakenIn_data();
    void othersReviewsAreTakenIn();
    void newStudyDayIsTakenUp_data();
    void newStudyDayIsTakenUp();
    void learningCardComesWhenItsMinutesAreUp();
    void progressTellsTheSitting();
    void fitsASmallScreen();
    void forecastBarsCarryTheirNumbers();
    void fitsParametersBesideTheWindow();
    void defaultsUntilEnoughReviews();
    void keepsParametersThatAreNotWorse();

private:
    // Opens the review window on a set of cards through the start window's menu.
    QWidget* openReview(int cards = 3);
    // Opens it again from the start window, once the test has left it.
    QWidget* reopen();
    std::vector<ReviewRecord> logged() const;
    // Lets the window's clock run out, as its timer does.
    static bool wakeClock(QWidget* window);
    // Shows the answer and answers, by the keys.
    void answerByKeys(Qt::Key key);
    const QString& logPath() const { return m_logPath; }

    std::unique_ptr<QTemporaryDir> m_folder;
    // Declared after the folder and reset in cleanup, so the program is gone before the folder
    // with its log is removed.
    std::unique_ptr<TestProgram> m_program;
    // A test that wants another path sets it before openReview, which hands it to the launcher.
    QString m_logPath;
    // The time the program sees, in milliseconds since the epoch.
    qint64 m_now = 0;
};

namespace {

// Sends the key to the control with the focus, as a keyboard would, so a wrong focus shows in the
// test. A failed QVERIFY leaves this function alone: the test counts as failed but runs on.
void pressKey(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

// A missing button gives a text that fails the comparison, instead of a null pointer to crash on.
QString buttonText(const QWidget* window, const char* name) {
    auto* button = child<QPushButton>(window, name);
    return button ? button->text() : QStringLiteral("<no button>");
}

} // namespace

void TestReviewWindow::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Noon is far from four in the morning, when a study day begins, so the minutes a test adds
    // stay within one day.
    m_now = QDateTime(QDate(2026, 6, 15), QTime(12, 0)).toMSecsSinceEpoch();
    m_logPath = m_folder->filePath(QStringLiteral("reviews.csv"));
}

void TestReviewWindow::cleanup() {
    m_program.reset();
    // The learner's choices are kept between tests otherwise.
    saveStudyOptions(StudyOptions());
    saveFitSettings(FitSettings());
}

QWidget* TestReviewWindow::openReview(int cards) {
    m_program = std::make_unique<TestProgram>(cards);
    // The clock is passed as a function, not as a value: what a test adds to m_now later counts at
    // once.
    m_program->reviewLauncher().setEnvironment({logPath(), [this]() { return m_now; }, nullptr});
    m_program->show();
    return reopen();
}

// Needs a program that is already shown with its environment set. Null means that the menu item
// could not be triggered, or that the window did not show or become active, so callers check it
// before they go on.
QWidget* TestReviewWindow::reopen() {
    if (!trigger(&m_program->startWindow(), StartControls::ReviewDueCardsItem))
        return nullptr;
    QWidget* window = shownWindow(ReviewControls::Window);
    // Qt gives a focus widget only in an active window, and the key tests rely on it.
    if (window && !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// Reads the log from the disk at each call, so a copy taken earlier does not grow with later
// answers.
std::vector<ReviewRecord> TestReviewWindow::logged() const {
    return readReviewLog(readBytes(logPath())).records;
}

bool TestReviewWindow::wakeClock(QWidget* window) {
    auto* clock = window->findChild<QTimer*>(QStringLiteral("studyClock"));
    return clock && clock->isActive() && QMetaObject::invokeMethod(clock, "timeout");
}

// Works only while a card's question is on show, with the focus on the button that Space presses.
// Then 1 answers Forgot and 2 answers Remembered.
void TestReviewWindow::answerByKeys(Qt::Key key) {
    QCOMPARE(focusName(), QLatin1String(ReviewControls::ShowAnswer));
    pressKey(Qt::Key_Space);
    QCOMPARE(focusName(), QLatin1String(ReviewControls::Remembered));
    pressKey(key);
}

void TestReviewWindow::byKeyboard() {
    QWidget* window = openReview();
    QVERIFY(window);
    QVERIFY(!m_program->startWindow().isVisible());
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 0 learning, 3 new, 0 learned"));
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
    QVERIFY(!child<QWidget>(window, ReviewControls::Remembered)->isVisible());

    QCOMPARE(focusName(), QLatin1String(ReviewControls::ShowAnswer));
    QCOMPARE(buttonText(window, ReviewControls::ShowAnswer), QStringLiteral("Show Answer (Space)"));
    pressKey(Qt::Key_Return);
    QCOMPARE(labelText(window, ReviewControls::Answer), QStringLiteral("back 1"));
    QCOMPARE(buttonText(window, ReviewControls::Forgot), QStringLiteral("Forgot (1)\n1 min"));
    QCOMPARE(buttonText(window, ReviewControls::Remembered),
             QStringLiteral("Remembered (2)\n10 min"));
    QCOMPARE(shownCaption(window, ReviewControls::Remembered),
             QStringLiteral("Remembered, comes back in 10 min"));
    pressKey(Qt::Key_2);

    std::vector<ReviewRecord> log = logged();
    QCOMPARE(int(log.size()), 1);
    QCOMPARE(log[0].rating, 3);
    QCOMPARE(log[0].timeMs, m_now);
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 2"));

    m_now += 4000;
    answerByKeys(Qt::Key_1);
    log = logged();
    QCOMPARE(int(log.size()), 2);
    QCOMPARE(log[1].rating, 1);
    QCOMPARE(log[1].durationMs, qint64(4000));
    QVERIFY(log[1].cardId != log[0].cardId);

    answerByKeys(Qt::Key_2);
    // Every new card seen and none due: the one whose step ends first comes before its
    // time, and goes on to its second step.
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 2"));
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 3 learning, 0 new, 0 learned"));
    pressKey(Qt::Key_Space);
    QCOMPARE(buttonText(window, ReviewControls::Remembered),
             QStringLiteral("Remembered (2)\n10 min"));
    pressKey(Qt::Key_2);

    // Card 1's ten minutes are up: it is due, and out of its steps it comes back in days.
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
    m_now += 10 * 60000;
    QVERIFY(click(window, ReviewControls::Quit));
    window = reopen();
    QVERIFY(window);
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 3 learning, 0 new, 0 learned"));
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
    answerByKeys(Qt::Key_2);
    QCOMPARE(int(logged().size()), 5);
    QCOMPARE(logged().back().cardId, log[0].cardId);
}

void TestReviewWindow::byMouse() {
    QWidget* window = openReview(1);
    QVERIFY(window);
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    QVERIFY(click(window, ReviewControls::Remembered));
    // The card waits for its step alone: it comes back, then leaves its steps.
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    QCOMPARE(buttonText(window, ReviewControls::Remembered),
             QStringLiteral("Remembered (2)\n2 days"));
    QVERIFY(click(window, ReviewControls::Remembered));
    QCOMPARE(int(logged().size()), 2);
    QCOMPARE(child<QProgressBar>(window, ReviewControls::Session)->value(), 2);
    QCOMPARE(labelText(window, ReviewControls::Card),
             QStringLiteral("Nothing is due. The next card is due in 2 days."));
    QVERIFY(!child<QPushButton>(window, ReviewControls::ShowAnswer)->isEnabled());
    QCOMPARE(focusName(), QLatin1String(ReviewControls::Quit));
    QCOMPARE(labelText(window, ReviewControls::RememberedShare),
             QStringLiteral("Remembered in the last 30 days: 100 % of 2 reviews"));
    QCOMPARE(child<QProgressBar>(window, ReviewControls::RememberedBar)->value(), 100);
}

void TestReviewWindow::backFaceFirst() {
    // Made here and not by openReview, which would open the window before the face order is set.
    m_program = std::make_unique<TestProgram>(2);
    m_program->settings().faceOrder = FaceOrder::BackFirst;
    m_program->reviewLauncher().setEnvironment({logPath(), [this]() { return m_now; }, nullptr});
    m_program->show();
    QVERIFY(trigger(&m_program->startWindow(), StartControls::ReviewDueCardsItem));
    QWidget* window = shownWindow(ReviewControls::Window);
    QVERIFY(window);
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("back 1"));
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    QCOMPARE(labelText(window, ReviewControls::Answer), QStringLiteral("front 1"));
}

// The allowance counts the set's cards first seen today, also in an earlier session.
void TestReviewWindow::newCardsADay() {
    QWidget* window = openReview(5);
    QVERIFY(window);
    auto* newPerDay = child<QSpinBox>(window, ReviewControls::NewCardsADay);
    QVERIFY(newPerDay);
    QCOMPARE(newPerDay->value(), 20);
    QCOMPARE(newPerDay->maximum(), 200);
    newPerDay->setValue(2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(click(window, ReviewControls::ShowAnswer));
        QVERIFY(click(window, ReviewControls::Forgot));
    }
    // Both wait for their minute; no third new card.
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
    m_now += 2 * 60000;
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    QVERIFY(click(window, ReviewControls::Remembered));
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 2"));
    QVERIFY(click(window, ReviewControls::Quit));

    window = reopen();
    QVERIFY(window);
    QCOMPARE(child<QSpinBox>(window, ReviewControls::NewCardsADay)->value(), 2);
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 2"));
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 2 learning, 3 new, 0 learned"));
}

// A card remembered twice on its first day is due again after its interval, and the
// retention chosen changes that interval at once.
void TestReviewWindow::comesBackAfterDays() {
    QWidget* window = openReview(1);
    QVERIFY(window);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(click(window, ReviewControls::ShowAnswer));
        QVERIFY(click(window, ReviewControls::Remembered));
    }
    auto* retention = child<QSpinBox>(window, ReviewControls::Retention);
    QVERIFY(retention);
    QCOMPARE(retention->value(), 90);
    QCOMPARE(retention->minimum(), 70);
    QCOMPARE(retention->maximum(), 97);
    retention->setValue(80);
    QCOMPARE(labelText(window, ReviewControls::Card),
             QStringLiteral("Nothing is due. The next card is due in 8 days."));
    QVERIFY(click(window, ReviewControls::Quit));

    m_now += 8 * 24 * 3600 * 1000LL;
    window = reopen();
    QVERIFY(window);
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("1 due, 0 learning, 0 new, 0 learned"));
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    QCOMPARE(buttonText(window, ReviewControls::Forgot), QStringLiteral("Forgot (1)\n10 min"));
}

// A folder where the settings file should be: the first change that cannot be written is
// told, the next ones of the same spin are not.
void TestReviewWindow::optionsThatCannotBeKeptAreToldOnce() {
    const QString settingsPath = ProgramSettings::defaultPath();
    QFile::remove(settingsPath);
    QVERIFY(QDir().mkpath(settingsPath));
    const auto removeFolder = qScopeGuard([&] { QDir().rmdir(settingsPath); });
    QWidget* window = openReview(3);
    QVERIFY(window);
    auto* newPerDay = child<QSpinBox>(window, ReviewControls::NewCardsADay);
    QVERIFY(newPerDay);
    m_program->platform.answerMessage(MessageAnswer::Ok);
    for (const int value : {5, 6, 1})
        newPerDay->setValue(value);
    QCOMPARE(m_program->platform.asked.size(), 1);
    const QString told = m_program->platform.asked[0].text;
    QVERIFY2(told.startsWith(QStringLiteral("The study options could not be kept in ")) &&
                 told.contains(QStringLiteral("It is a folder, not a file.")),
             qPrintable(told));

    // Once the way is clear the next change is written, and a later failure is told again.
    QVERIFY(QDir().rmdir(settingsPath));
    newPerDay->setValue(2);
    QCOMPARE(loadStudyOptions().newPerDay, 2);
    QVERIFY(QFile::remove(settingsPath));
    QVERIFY(QDir().mkpath(settingsPath));
    m_program->platform.answerMessage(MessageAnswer::Ok);
    newPerDay->setValue(3);
    QCOMPARE(m_program->platform.asked.size(), 2);
}

// A review that could not be written is told, and the card stays to be answered again.
void TestReviewWindow::failedWriteIsNotCounted() {
    // A file in the way of the history's folder.
    const QString blocked = m_folder->filePath(QStringLiteral("blocked"));
    QVERIFY(writeBytes(blocked, "x"));
    m_logPath = blocked + QStringLiteral("/reviews.csv");
    QWidget* window = openReview(2);
    QVERIFY(window);
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    m_program->platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(click(window, ReviewControls::Remembered));
    QCOMPARE(m_program->platform.asked.size(), 1);
    QVERIFY2(m_program->platform.asked[0].text.contains(QStringLiteral("review could not be")),
             qPrintable(m_program->platform.asked[0].text));
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
    QCOMPARE(labelText(window, ReviewControls::Answer), QStringLiteral("back 1"));
    QCOMPARE(child<QProgressBar>(window, ReviewControls::Session)->value(), 0);
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 0 learning, 2 new, 0 learned"));
}

void TestReviewWindow::unreadableHistory() {
    // A folder in the log's place is there but cannot be read, unlike a missing log, which is an
    // empty history.
    QVERIFY(QDir().mkpath(logPath()));
    m_program = std::make_unique<TestProgram>(2);
    m_program->reviewLauncher().setEnvironment({logPath(), [this]() { return m_now; }, nullptr});
    m_program->show();
    // The message comes up while the window opens, so the answer has to be set between making the
    // program and triggering the item. openReview leaves no room for that.
    m_program->platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(&m_program->startWindow(), StartControls::ReviewDueCardsItem));
    QWidget* window = shownWindow(ReviewControls::Window);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // With the history unread, no card can be answered; Quit is what remains.
    QVERIFY(!child<QPushButton>(window, ReviewControls::ShowAnswer)->isEnabled());
    QCOMPARE(focusName(), QLatin1String(ReviewControls::Quit));
    QVERIFY(click(window, ReviewControls::Quit));
    QVERIFY(m_program->startWindow().isVisible());
}

void TestReviewWindow::quitShowsStartWindow() {
    QWidget* window = openReview();
    QVERIFY(window);
    QCOMPARE(focusName(), QLatin1String(ReviewControls::ShowAnswer));
    // Each of these controls needs a name for a screen reader, also those still hidden, such as
    // Forgot before the answer is shown.
    for (const char* name :
         {ReviewControls::Counts, ReviewControls::Card, ReviewControls::ShowAnswer,
          ReviewControls::Forgot, ReviewControls::Remembered, ReviewControls::Quit,
          ReviewControls::NewCardsADay, ReviewControls::Retention, ReviewControls::Session,
          ReviewControls::Forecast, ReviewControls::RememberedBar}) {
        QWidget* control = child<QWidget>(window, name);
        QVERIFY2(control, name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), name);
    }
    QVERIFY(click(window, ReviewControls::Quit));
    QVERIFY(m_program->startWindow().isVisible());
    // The window goes away only after the click has returned, so this waits while events are
    // handled.
    QTRY_VERIFY(!m_program->reviewLauncher().window());
}

// "&Study" comes before "&Help", and Ctrl+R opens the window from the start window.
void TestReviewWindow::studyMenuOfTheStartWindow() {
    m_program = std::make_unique<TestProgram>(2);
    m_program->reviewLauncher().setEnvironment({logPath(), [this]() { return m_now; }, nullptr});
    StartWindow& start = m_program->startWindow();
    QStringList menus;
    // The actions come in the order of the menu bar, which is what the comparison checks.
    for (QAction* action : start.menuBar()->actions())
        menus << action->objectName();
    QCOMPARE(menus, (QStringList{"mnuStudy", "mnuHelp"}));
    auto* review = child<QAction>(&start, StartControls::ReviewDueCardsItem);
    QVERIFY(review);
    QCOMPARE(review->text(), QStringLiteral("&Review Due Cards..."));
    QCOMPARE(child<QMenu>(&start, StartControls::StudyMenu)->title(), QStringLiteral("&Study"));

    m_program->show();
    // A shortcut works only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&start));
    QTest::keyClick(&start, Qt::Key_R, Qt::ControlModifier);
    QWidget* window = shownWindow(ReviewControls::Window);
    QVERIFY(window);
    QVERIFY(!start.isVisible());
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
}

// With the answer on show, 1 and 2 typed into a box are the box's.
void TestReviewWindow::digitsTypedInABoxAnswerNothing() {
    QWidget* window = openReview(2);
    QVERIFY(window);
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    auto* newPerDay = child<QSpinBox>(window, ReviewControls::NewCardsADay);
    QVERIFY(newPerDay);
    newPerDay->setFocus();
    // With the 20 selected, the typed digits replace it and give 12; otherwise they would be added
    // to it.
    newPerDay->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    // Both digits reached the box. Had the window taken the 2 as Remembered, the log would hold a
    // review.
    QCOMPARE(newPerDay->value(), 12);
    QVERIFY(logged().empty());
    QCOMPARE(labelText(window, ReviewControls::Answer), QStringLiteral("back 1"));
    // Tab goes on to the retention box, where a 2 must not answer the card either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::NoModifier);
    QCOMPARE(focusName(), QLatin1String(ReviewControls::Retention));
    QVERIFY(logged().empty());
}

// A line that is no review is told, and the history around it counts.
void TestReviewWindow::damagedLinesAreSkippedAndTold() {
    m_program = std::make_unique<TestProgram>(2);
    const quint64 first = cardId(QStringLiteral("front 1"), QStringLiteral("back 1"));
    QVERIFY(writeBytes(logPath(), QByteArray(ReviewLogHeader) + "\n1,3,yesterday,0\n" +
                                      reviewLogLine({first, 4, m_now - 60000, 0}) + "17,3,20"));
    m_program->reviewLauncher().setEnvironment({logPath(), [this]() { return m_now; }, nullptr});
    m_program->show();
    QWidget* window = reopen();
    QVERIFY(window);
    QCOMPARE(labelText(window, ReviewControls::SkippedLines),
             QStringLiteral("1 line of the review history %1 is not a review and was skipped.")
                 .arg(QDir::toNativeSeparators(logPath())));
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 0 learning, 1 new, 1 learned"));
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 2"));
    // The next answer goes on a line of its own, after the damaged ones.
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    QVERIFY(click(window, ReviewControls::Remembered));
    const ReviewLogContents contents = readReviewLog(readBytes(logPath()));
    QCOMPARE(int(contents.records.size()), 2);
    QCOMPARE(contents.skippedLines, 1);
    QVERIFY(!contents.cutShortLastLine);
}

void TestReviewWindow::reviewHelp() {
    QWidget* window = openReview(1);
    QVERIFY(window);
    m_program->platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(window, ReviewControls::ReviewHelpItem));
    QCOMPARE(m_program->platform.asked.size(), 1);
    const auto& help = m_program->platform.asked[0];
    QCOMPARE(help.title, QStringLiteral("Reviewing Due Cards"));
    // The id comes from the text, so an edited card has a new id with no reviews to it.
    QVERIFY2(help.text.contains(QStringLiteral("a card whose text you edit starts afresh")),
             qPrintable(help.text));
    // The help names the log actually in use, written the way the platform writes paths.
    QVERIFY(help.text.contains(QDir::toNativeSeparators(logPath())));
}

// A screen reader hears each card and answer with its face, and that nothing is due,
// whichever control has the focus, with the counts where they changed.
void TestReviewWindow::eachCardIsTold() {
    QWidget* window = openReview(1);
    QVERIFY(window);
    QTRY_COMPARE(Announcer::of(child<QWidget>(window, ReviewControls::Card))->text(),
                 QStringLiteral("English face: front 1. 0 due, 0 learning, 1 new, 0 learned"));
    pressKey(Qt::Key_Space);
    QTRY_COMPARE(Announcer::of(child<QWidget>(window, ReviewControls::Answer))->text(),
                 QStringLiteral("German face: back 1"));
    pressKey(Qt::Key_2);
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_2);
    QTRY_COMPARE(Announcer::of(child<QWidget>(window, ReviewControls::Card))->text(),
                 QStringLiteral("Nothing is due. The next card is due in 2 days. "
                                "0 due, 0 learning, 0 new, 1 learned"));
}

// The bar tells what this sitting has answered and still holds: a forgotten card that
// comes back is still to answer, not a new total; a sitting that holds nothing shows none.
void TestReviewWindow::progressTellsTheSitting() {
    QWidget* window = openReview(2);
    QVERIFY(window);
    auto* progress = child<QProgressBar>(window, ReviewControls::Session);
    QVERIFY(progress);
    struct Step {
        const char* answer;
        QString text;
        int answered;
        int all;
    };
    const QList<Step> steps = {
        {nullptr, "0 answered, 2 left", 0, 2},
        {ReviewControls::Forgot, "1 answered, 2 left", 1, 3},
        {ReviewControls::Remembered, "2 answered, 2 left", 2, 4},
    };
    for (const Step& step : steps) {
        if (step.answer) {
            QVERIFY(click(window, ReviewControls::ShowAnswer));
            QVERIFY(click(window, step.answer));
        }
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->text(), step.text);
        QCOMPARE(progress->accessibleDescription(), step.text);
        QCOMPARE(progress->value(), step.answered);
        QCOMPARE(progress->maximum(), step.all);
    }
    // Through both cards' steps and out of them: the sitting is over.
    for (int answers = 0; answers < 3; ++answers) {
        m_now += 10 * 60000;
        QVERIFY(click(window, ReviewControls::ShowAnswer));
        QVERIFY(click(window, ReviewControls::Remembered));
    }
    QVERIFY(!child<QPushButton>(window, ReviewControls::ShowAnswer)->isEnabled());
    QCOMPARE(progress->text(), QStringLiteral("5 answered, 0 left"));
    QCOMPARE(progress->value(), progress->maximum());

    // Opened again with nothing due: no "0 of 1", no bar.
    QVERIFY(click(window, ReviewControls::Quit));
    window = reopen();
    QVERIFY(window);
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 0 learning, 0 new, 2 learned"));
    QVERIFY(!child<QProgressBar>(window, ReviewControls::Session)->isVisible());
}

// The window with its frame stays on the screen's free area, and its smallest size leaves
// room on a 1280 × 800 screen with a panel.
void TestReviewWindow::fitsASmallScreen() {
    QWidget* window = openReview(3);
    QVERIFY(window);
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    const QRect free = window->screen()->availableGeometry();
    QVERIFY2(window->width() <= free.width() && window->height() <= free.height(),
             qPrintable(QStringLiteral("%1 × %2 on %3 × %4")
                            .arg(window->width())
                            .arg(window->height())
                            .arg(free.width())
                            .arg(free.height())));
    const QSize least = window->minimumSizeHint();
    // A panel of 48 pixels and a title bar and border of 40.
    QVERIFY2(least.width() <= 1280 && least.height() <= 800 - 48 - 40,
             qPrintable(QStringLiteral("%1 × %2").arg(least.width()).arg(least.height())));
}

// Every bar tells its day and number in its tooltip, the short ones too; between bars
// the tooltip gives every day.
void TestReviewWindow::forecastBarsCarryTheirNumbers() {
    ForecastChart chart;
    chart.resize(600, 120);
    QVector<int> counts(30, 0);
    counts[0] = 40;
    counts[1] = 1;
    counts[12] = 2;
    chart.setDueCounts(counts);
    const double slot = (chart.width() - 2) / 30.0;
    const int bottom = chart.height() - chart.fontMetrics().height() - 2;
    const auto at = [&](int day) {
        return QPoint(1 + int(slot * (day + 0.5)), bottom);
    };
    QCOMPARE(chart.toolTipAt(at(0)), QStringLiteral("today 40"));
    QCOMPARE(chart.toolTipAt(at(1)), QStringLiteral("tomorrow 1"));
    QCOMPARE(chart.toolTipAt(at(12)), QStringLiteral("in 12 days 2"));
    const QString everyDay = QStringLiteral("today 40, tomorrow 1, in 12 days 2");
    QCOMPARE(chart.toolTipAt(at(5)), everyDay);
    QCOMPARE(chart.toolTipAt(QPoint(chart.width() / 2, 2)), everyDay);
    QCOMPARE(chart.accessibleDescription(), everyDay);
}

namespace {

quint64 idOfCard(int number) {
    return cardId(QStringLiteral("front %1").arg(number), QStringLiteral("back %1").arg(number));
}

} // namespace

void TestReviewWindow::othersReviewsAreTakenIn_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("added at the end") << "append";
    QTest::newRow("replaced by a new file") << "replace";
    QTest::newRow("written again, shorter") << "rewrite";
}

// Another running copy of the program answers a card while this window is open: the
// window takes that in before it chooses the next card, so the card is not asked again
// and does not take a second new card of the day's allowance.
void TestReviewWindow::othersReviewsAreTakenIn() {
    QFETCH(QString, how);
    const QByteArray header = QByteArray(ReviewLogHeader) + '\n';
    const QByteArray dueCard = reviewLogLine({idOfCard(1), 3, m_now - 10 * 24 * 3600 * 1000LL, 0});
    // A review of a card of another set, which the shorter file leaves out.
    const QByteArray otherSet = reviewLogLine({9'000'000'000'000'000'000, 3, m_now - 5000, 0}) +
                                reviewLogLine({9'000'000'000'000'000'001, 3, m_now - 4000, 0});
    QVERIFY(writeBytes(logPath(), header + dueCard + otherSet));
    StudyOptions options;
    options.newPerDay = 1;
    saveStudyOptions(options);
    QWidget* window = openReview(3);
    QVERIFY(window);
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 1 learning, 2 new, 0 learned"));

    const ReviewRecord others{idOfCard(2), 4, m_now - 1000, 0};
    if (how == QLatin1String("append")) {
        QVERIFY(ReviewLogAppender(logPath()).append(others).ok);
    } else if (how == QLatin1String("replace")) {
        const QString newFile = logPath() + QStringLiteral(".new");
        QVERIFY(writeBytes(newFile, header + dueCard + otherSet + reviewLogLine(others)));
        QVERIFY(::rename(QFile::encodeName(newFile).constData(),
                         QFile::encodeName(logPath()).constData()) == 0);
    } else {
        QVERIFY(writeBytes(logPath(), header + dueCard + reviewLogLine(others)));
        QVERIFY(QFileInfo(logPath()).size() < (header + dueCard + otherSet).size());
    }

    QVERIFY(click(window, ReviewControls::ShowAnswer));
    QVERIFY(click(window, ReviewControls::Remembered));
    // Card 2 is learned and the day's one new card is taken: nothing is left today.
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 0 learning, 1 new, 2 learned"));
    QVERIFY2(labelText(window, ReviewControls::Card).startsWith(QStringLiteral("Nothing is due")),
             qPrintable(labelText(window, ReviewControls::Card)));
    // This window's own answer counts once.
    QCOMPARE(labelText(window, ReviewControls::RememberedShare),
             QStringLiteral("Remembered in the last 30 days: 100 % of 3 reviews"));
    const std::vector<ReviewRecord> log = logged();
    QCOMPARE(log.back().cardId, idOfCard(1));
    QCOMPARE(std::count_if(log.cbegin(), log.cend(),
                           [](const ReviewRecord& r) { return r.cardId == idOfCard(2); }),
             1);
}

void TestReviewWindow::newStudyDayIsTakenUp_data() {
    QTest::addColumn<QDateTime>("opened");
    QTest::addColumn<qint64>("waitMs");
    // The timer runs to the start of the day.
    QTest::newRow("the day begins at 04:00")
        << QDateTime(QDate(2026, 6, 15), QTime(3, 59, 40)) << qint64(20'000);
    // A computer suspended in the evening and woken the next morning: the timer never ran
    // out, but it looks at the clock at least once a minute.
    QTest::newRow("woken from suspend")
        << QDateTime(QDate(2026, 6, 14), QTime(21, 0)) << qint64(60'000);
}

// The window left open over the start of a study day shows what it brings.
void TestReviewWindow::newStudyDayIsTakenUp() {
    QFETCH(QDateTime, opened);
    QFETCH(qint64, waitMs);
    // Learned on 13 June: due two study days later, on the day that begins on 15 June at
    // 04:00.
    const qint64 reviewed = QDateTime(QDate(2026, 6, 13), QTime(12, 0)).toMSecsSinceEpoch();
    QVERIFY(writeBytes(logPath(), QByteArray(ReviewLogHeader) + '\n' +
                                      reviewLogLine({idOfCard(1), 3, reviewed, 0}) +
                                      reviewLogLine({idOfCard(1), 3, reviewed + 600'000, 0})));
    m_now = opened.toMSecsSinceEpoch();
    QWidget* window = openReview(1);
    QVERIFY(window);
    QCOMPARE(labelText(window, ReviewControls::Card),
             QStringLiteral("Nothing is due. The next card is due in 1 day."));
    QVERIFY(!child<QPushButton>(window, ReviewControls::ShowAnswer)->isEnabled());
    auto* clock = window->findChild<QTimer*>(QStringLiteral("studyClock"));
    QVERIFY(clock && clock->isActive());
    QVERIFY2(clock->interval() > 0 && clock->interval() <= waitMs,
             qPrintable(QString::number(clock->interval())));

    m_now = QDateTime(QDate(2026, 6, 15), QTime(4, 0, 1)).toMSecsSinceEpoch();
    QVERIFY(wakeClock(window));
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("1 due, 0 learning, 0 new, 0 learned"));
    QVERIFY(child<QPushButton>(window, ReviewControls::ShowAnswer)->isEnabled());
    QVERIFY(clock->isActive());
}

// A card in its steps is counted due once its minutes are up and comes next; the card on
// show stays where it is.
void TestReviewWindow::learningCardComesWhenItsMinutesAreUp() {
    QWidget* window = openReview(2);
    QVERIFY(window);
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    QVERIFY(click(window, ReviewControls::Remembered)); // card 1: back in 10 minutes
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 2"));
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 1 learning, 1 new, 0 learned"));
    auto* clock = window->findChild<QTimer*>(QStringLiteral("studyClock"));
    QVERIFY(clock && clock->isActive());
    QVERIFY(clock->interval() <= 60'000);

    m_now += 10 * 60000;
    QVERIFY(wakeClock(window));
    QCOMPARE(labelText(window, ReviewControls::Counts),
             QStringLiteral("0 due, 1 learning, 1 new, 0 learned"));
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 2"));
    QVERIFY(click(window, ReviewControls::ShowAnswer));
    QVERIFY(click(window, ReviewControls::Remembered));
    QCOMPARE(labelText(window, ReviewControls::Card), QStringLiteral("front 1"));
}

// A history that has grown enough is fitted beside the window; the fit is kept with its
// count, is not run again on the next opening, and the learner can go back to the
// defaults and forward again.
void TestReviewWindow::fitsParametersBesideTheWindow() {
    const QByteArray history =
        readBytes(QStringLiteral(MNEMO_REFERENCE_DIR "/synthetic-forgetful.csv"));
    QVERIFY(writeBytes(logPath(), history));
    const int reviews = int(TrainingSet::fromRecords(readReviewLog(history).records).items.size());
    const QString fitted =
        QStringLiteral("Fitted to your %1 reviews").arg(QLocale().toString(reviews));

    QWidget* window = openReview();
    QVERIFY(window);
    // The window is there and answers while the fit runs.
    QVERIFY(child<QWidget>(window, ReviewControls::ShowAnswer)->isEnabled());
    QTRY_COMPARE(labelText(window, ReviewControls::ParametersInUse), fitted);
    QVERIFY(!child<QWidget>(window, ReviewControls::FitProgress)->isVisible());
    const FitSettings kept = loadFitSettings();
    QVERIFY(kept.parameters);
    QVERIFY(*kept.parameters != MemoryScheduler::DefaultParameters);
    QCOMPARE(kept.fittedReviews, reviews);
    QCOMPARE(kept.lastFitReviews, reviews);

    auto* defaults = child<QCheckBox>(window, ReviewControls::DefaultParameters);
    QVERIFY(defaults && !defaults->isChecked());
    QCOMPARE(shownCaption(window, ReviewControls::DefaultParameters),
             QStringLiteral("Use Default Parameters [Alt+D]"));
    QVERIFY(click(window, ReviewControls::DefaultParameters));
    QCOMPARE(labelText(window, ReviewControls::ParametersInUse),
             QStringLiteral("Default parameters"));
    QVERIFY(loadFitSettings().useDefaults);
    QVERIFY(loadFitSettings().inUse() == MemoryScheduler::DefaultParameters);
    QVERIFY(loadFitSettings().parameters == kept.parameters);

    // Opened again: the choice is kept, and no fit is due until the history grows.
    QVERIFY(click(window, ReviewControls::Quit));
    window = reopen();
    QVERIFY(window);
    defaults = child<QCheckBox>(window, ReviewControls::DefaultParameters);
    QVERIFY(defaults->isChecked());
    QVERIFY(click(window, ReviewControls::DefaultParameters));
    QCOMPARE(labelText(window, ReviewControls::ParametersInUse), fitted);
    QTest::qWait(300);
    QVERIFY(!child<QWidget>(window, ReviewControls::FitProgress)->isVisible());
    QVERIFY(loadFitSettings().inUse() == *kept.parameters);
}

// A short history keeps the defaults, and says until when.
void TestReviewWindow::defaultsUntilEnoughReviews() {
    QByteArray history = QByteArray(ReviewLogHeader) + '\n';
    for (int day = 0; day < 40; ++day)
        history += reviewLogLine(
            {1, day % 5 == 4 ? 1 : 3, m_now - qint64(60 - day) * 24 * 3600 * 1000, 1000});
    QVERIFY(writeBytes(logPath(), history));
    QWidget* window = openReview();
    QVERIFY(window);
    QCOMPARE(labelText(window, ReviewControls::ParametersInUse),
             QStringLiteral("Default parameters until 64 reviews"));
    QTest::qWait(300);
    QCOMPARE(labelText(window, ReviewControls::ParametersInUse),
             QStringLiteral("Default parameters until 64 reviews"));
    QVERIFY(!loadFitSettings().parameters);
    QCOMPARE(loadFitSettings().lastFitReviews, 0);
}

// A fit that predicts the history no better than the parameters in use leaves them (and
// the count they were fitted to) in place; only the count of the last fit moves on.
void TestReviewWindow::keepsParametersThatAreNotWorse() {
    const QByteArray history =
        readBytes(QStringLiteral(MNEMO_REFERENCE_DIR "/synthetic-retentive.csv"));
    QVERIFY(writeBytes(logPath(), history));
    const std::vector<ReviewRecord> records = readReviewLog(history).records;
    const int reviews = int(TrainingSet::fromRecords(records).items.size());
    // The very parameters this history gives: the new fit is as good, not better.
    const auto same = fitParameters(records);
    QVERIFY(same);
    FitSettings before;
    before.parameters = same->parameters;
    before.fittedReviews = 100;
    QVERIFY(saveFitSettings(before));

    QWidget* window = openReview();
    QVERIFY(window);
    QTRY_COMPARE(loadFitSettings().lastFitReviews, reviews);
    QCOMPARE(loadFitSettings().fittedReviews, 100);
    QVERIFY(loadFitSettings().parameters == same->parameters);
    QTRY_COMPARE(labelText(window, ReviewControls::ParametersInUse),
                 QStringLiteral("Fitted to your 100 reviews"));
}

// Widgets need a QApplication, which this main makes, unlike the one for tests without a GUI.
QTEST_MAIN(TestReviewWindow)
#include "test_reviewwindow.moc"
