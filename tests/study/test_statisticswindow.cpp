// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/startcontrols.h"
#include "shell/startwindow.h"
#include "study/cardid.h"
#include "study/fitsettings.h"
#include "study/retentioncurvechart.h"
#include "study/reviewlog.h"
#include "study/statisticscharts.h"
#include "study/statisticscontrols.h"
#include "study/statisticswindow.h"
#include "tests/support/controls.h"
#include "tests/support/testprogram.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

qint64 at(int year, int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

} // namespace

// The statistics window from the start window's Study menu, on a history of its own.
class TestStatisticsWindow : public QObject {
    Q_OBJECT
private slots:
    void showsTheSetAndTheWholeHistory();
    void aHistoryThatCannotBeReadIsSaid();
    void fittedCurveBesideTheDefaults();
};

void TestStatisticsWindow::showsTheSetAndTheWholeHistory() {
    QTemporaryDir folder;
    TestProgram program(2, QStringLiteral("English"), QStringLiteral("German"));
    const quint64 first = cardId(QStringLiteral("front 1"), QStringLiteral("back 1"));
    const quint64 second = cardId(QStringLiteral("front 2"), QStringLiteral("back 2"));
    const QString log = folder.filePath(QStringLiteral("reviews.csv"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(ReviewLogHeader) + '\n');
    // Card 1 learned, then remembered a week later; card 2 seen once today; a card of
    // another set reviewed a month ago.
    for (const ReviewRecord& record : {ReviewRecord{first, 3, at(2026, 12, 20, 10), 3000},
                                       ReviewRecord{first, 3, at(2026, 12, 20, 10, 10), 3000},
                                       ReviewRecord{first, 3, at(2026, 12, 27, 10), 3000},
                                       ReviewRecord{second, 1, at(2027, 1, 5, 9), 3000},
                                       ReviewRecord{77, 3, at(2026, 12, 5, 10), 60000}})
        file.write(reviewLogLine(record));
    file.close();
    const qint64 now = at(2027, 1, 5, 12);
    program.statisticsLauncher().setEnvironment({log, [now] { return now; }, nullptr});
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.startWindow()));
    QVERIFY(trigger(&program.startWindow(), StartControls::StatisticsItem));
    StatisticsWindow* window = program.statisticsLauncher().window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(program.startWindow().isVisible());

    auto* calendar = child<CalendarChart>(window, StatisticsControls::Calendar);
    QVERIFY(calendar);
    QVERIFY2(calendar->accessibleDescription().startsWith(
                 QLatin1String("4 reviews on 3 of the last 365 days")),
             qPrintable(calendar->accessibleDescription()));
    QCOMPARE(labelText(window, StatisticsControls::CardStates),
             QStringLiteral("0 new, 1 learning, 1 learned"));
    auto* retention = child<BarChart>(window, StatisticsControls::Retention);
    QVERIFY(retention);
    QCOMPARE(retention->bars().size(), size_t(1));
    QVERIFY2(retention->bars()[0].tip.contains(QLatin1String("100.0 % of 1 reviews")),
             qPrintable(retention->bars()[0].tip));
    QCOMPARE(retention->accessibleDescription(), retention->bars()[0].tip);
    auto* forecast = child<BarChart>(window, StatisticsControls::Forecast);
    QVERIFY(forecast && forecast->bars().size() == 30);
    QVERIFY(forecast->bars()[0].value >= 1); // card 2, in its steps

    child<QComboBox>(window, StatisticsControls::Scope)->setCurrentIndex(1);
    QVERIFY2(calendar->accessibleDescription().startsWith(
                 QLatin1String("5 reviews on 4 of the last 365 days")),
             qPrintable(calendar->accessibleDescription()));
    QCOMPARE(labelText(window, StatisticsControls::CardStates),
             QStringLiteral("0 new, 2 learning, 1 learned"));
    QVERIFY(click(window, StatisticsControls::Close));
    QTRY_VERIFY(!program.statisticsLauncher().window());
}

void TestStatisticsWindow::aHistoryThatCannotBeReadIsSaid() {
    QTemporaryDir folder;
    TestProgram program(1);
    // A folder where the file should be.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("reviews.csv")));
    program.statisticsLauncher().setEnvironment(
        {folder.filePath(QStringLiteral("reviews.csv")), [] { return qint64(0); }, nullptr});
    program.show();
    QVERIFY(trigger(&program.startWindow(), StartControls::StatisticsItem));
    StatisticsWindow* window = program.statisticsLauncher().window();
    QVERIFY(window);
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text().startsWith(QLatin1String("The review history could not be read"));
    }));
    QCOMPARE(labelText(window, StatisticsControls::CardStates),
             QStringLiteral("1 new, 0 learning, 0 learned"));
}

// The forgetting curve after a first Remembered: the fitted parameters' beside the
// defaults', and the defaults' alone until a fit was kept.
void TestStatisticsWindow::fittedCurveBesideTheDefaults() {
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("reviews.csv"));
    const auto open = [&log](TestProgram& program) -> StatisticsWindow* {
        program.statisticsLauncher().setEnvironment({log, [] { return qint64(0); }, nullptr});
        program.show();
        if (!trigger(&program.startWindow(), StartControls::StatisticsItem))
            return nullptr;
        return program.statisticsLauncher().window();
    };
    {
        QVERIFY(saveFitSettings(FitSettings()));
        TestProgram program(1);
        StatisticsWindow* window = open(program);
        QVERIFY(window);
        auto* curves = child<RetentionCurveChart>(window, StatisticsControls::RetentionCurves);
        QVERIFY(curves);
        QVERIFY(curves->fitted().empty());
        QCOMPARE(curves->defaults().size(), size_t(61));
        QCOMPARE(curves->defaults()[0], 1.0);
        QVERIFY(curves->defaults()[30] < curves->defaults()[7]);
        QCOMPARE(labelText(window, StatisticsControls::Parameters),
                 QStringLiteral("No parameters fitted yet: the default parameters."));
    }
    // A learner who remembers a new card longer than the average one.
    FitSettings fit;
    MemoryScheduler::Parameters longer = MemoryScheduler::DefaultParameters;
    longer[2] *= 4;
    fit.parameters = longer;
    fit.fittedReviews = 500;
    QVERIFY(saveFitSettings(fit));
    TestProgram program(1);
    StatisticsWindow* window = open(program);
    QVERIFY(window);
    auto* curves = child<RetentionCurveChart>(window, StatisticsControls::RetentionCurves);
    QVERIFY(curves);
    QCOMPARE(curves->fitted().size(), size_t(61));
    QVERIFY(curves->fitted()[7] > curves->defaults()[7]);
    QCOMPARE(labelText(window, StatisticsControls::Parameters),
             QStringLiteral("Fitted to 500 reviews (solid), beside the default parameters "
                            "(dashed)."));
    QVERIFY2(curves->accessibleDescription().contains(QLatin1String("Day 7: ")) &&
                 curves->accessibleDescription().contains(QLatin1String("fitted to you")),
             qPrintable(curves->accessibleDescription()));
    QVERIFY(saveFitSettings(FitSettings()));
}

QTEST_MAIN(TestStatisticsWindow)
#include "test_statisticswindow.moc"
