// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/statisticswindow.h"

#include "core/cards/cardset.h"
#include "shell/appcontext.h"
#include "shell/programicon.h"
#include "study/fitsettings.h"
#include "study/retentioncurvechart.h"
#include "study/reviewsession.h"
#include "study/statisticscharts.h"
#include "study/statisticscontrols.h"
#include "study/studyday.h"
#include "study/studysettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <numeric>

namespace {

// Reads the review history once, when the window is built, and fills the charts and labels from
// it. refresh() chooses the cards to count, has the figures worked out into m_statistics and then
// runs the show methods. These give each chart its data and put figures into words for a screen
// reader; showCurves() takes its data from the fit settings instead of m_statistics. Another
// choice in the scope box runs refresh() again on the same records, so reviews added since then
// appear only in a new window.
QString minutes(qint64 ms) {
    // One decimal below ten minutes, none from there on: 90000 ms is 1.5 and 900000 ms is 15.
    return QLocale().toString(double(ms) / 60000.0, 'f', ms >= 600000 ? 0 : 1);
}

QGroupBox* framed(const QString& caption, QWidget* parent, std::initializer_list<QWidget*> inside) {
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    // Adding a widget to the layout makes it a child of the box, whatever parent it was built
    // with.
    for (QWidget* widget : inside)
        layout->addWidget(widget);
    return box;
}

} // namespace

StatisticsWindow::StatisticsWindow(AppContext& app, StudyEnvironment environment, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_app(app)
    , m_environment(std::move(environment)) {
    setObjectName(QString::fromLatin1(StatisticsControls::Window));
    setWindowTitle(tr("Statistics"));
    setWindowIcon(programIcon());

    auto* scopeLabel = new QLabel(tr("&Show:"), this);
    m_scope = new QComboBox(this);
    m_scope->setObjectName(QString::fromLatin1(StatisticsControls::Scope));
    // refresh() goes by the position of these entries: index 1 must stay the whole history.
    m_scope->addItem(tr("This set"));
    m_scope->addItem(tr("Whole history"));
    scopeLabel->setBuddy(m_scope);
    m_problem = new QLabel(this);
    m_problem->setWordWrap(true);
    m_problem->hide();

    // For the charts, which have no text of their own to be known by; the labels below get an
    // object name only, as their text serves as their accessible name.
    const auto named = [](QWidget* widget, const char* name, const QString& accessibleName) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setAccessibleName(accessibleName);
        return widget;
    };
    m_calendar = new CalendarChart(this);
    named(m_calendar, StatisticsControls::Calendar, tr("Reviews a day"));
    m_timeSpent = new QLabel(this);
    m_timeSpent->setObjectName(QString::fromLatin1(StatisticsControls::TimeSpent));
    m_retention = new BarChart(this);
    named(m_retention, StatisticsControls::Retention, tr("True retention by month"));
    m_forecast = new BarChart(this);
    named(m_forecast, StatisticsControls::Forecast, tr("Due in the next 30 days"));
    m_stability = new BarChart(this);
    named(m_stability, StatisticsControls::Stability, tr("Learned cards by stability"));
    m_cardStates = new QLabel(this);
    m_cardStates->setObjectName(QString::fromLatin1(StatisticsControls::CardStates));
    m_curves = new RetentionCurveChart(this);
    named(m_curves, StatisticsControls::RetentionCurves, tr("Recall after a first Remembered"));
    m_curvesLabel = new QLabel(this);
    m_curvesLabel->setObjectName(QString::fromLatin1(StatisticsControls::Parameters));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QString::fromLatin1(StatisticsControls::Close));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(scopeLabel);
    top->addWidget(m_scope);
    top->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(framed(tr("Reviews in the last year"), this, {m_calendar, m_timeSpent}), 0, 0,
                    1, 2);
    grid->addWidget(framed(tr("True retention by month"), this, {m_retention}), 1, 0);
    grid->addWidget(framed(tr("Due in the next 30 days"), this, {m_forecast}), 1, 1);
    grid->addWidget(framed(tr("Cards"), this, {m_cardStates, m_stability}), 2, 0, 1, 2);
    grid->addWidget(framed(tr("Recall after a first Remembered"), this, {m_curvesLabel, m_curves}),
                    3, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_problem);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);

    // Connected only after the entries are in: the first addItem() moves the index from -1 to 0,
    // and the signal would run refresh() before the charts exist and the records are read. The
    // first refresh() is therefore called by hand below.
    connect(m_scope, &QComboBox::currentIndexChanged, this, &StatisticsWindow::refresh);
    ReviewLogContents contents;
    QString error;
    // A failed read does not stop the window: the message appears above the charts, and these are
    // filled from whatever records the contents hold.
    if (!readReviewLogFile(m_environment.logPath, contents, error)) {
        m_problem->setText(tr("The review history could not be read: %1").arg(error));
        m_problem->show();
    }
    m_records = std::move(contents.records);
    refresh();
}

// Works everything out anew from m_records, with the set in memory, the study options and the
// clock as they are at this moment. The show methods for the calendar, retention, forecast and
// cards read m_statistics, so it must be assigned before they run.
void StatisticsWindow::refresh() {
    StatisticsScope scope;
    scope.wholeHistory = m_scope->currentIndex() == 1;
    // The card ids are gathered only for the set; for the whole history the list stays empty and
    // the flag alone tells.
    if (!scope.wholeHistory)
        for (const StudyCard& card : studyCards(m_app.cards))
            scope.cards.insert(card.id);
    m_statistics =
        reviewStatistics(m_records, scope, MemoryScheduler(), loadStudyOptions().retention(),
                         m_environment.now(), localStudyDay);
    showCalendar();
    showRetention();
    showForecast();
    showCards();
    showCurves();
}

void StatisticsWindow::showCalendar() {
    const QLocale locale;
    std::vector<CalendarChart::Day> days;
    QStringList studied;
    for (const StudyDayFigures& figure : m_statistics.calendar) {
        const QString date = locale.toString(figure.date, QLocale::ShortFormat);
        const QString tip = figure.reviews == 0 ? tr("%1: no reviews").arg(date)
                                                : tr("%1: %2 reviews, %3 minutes")
                                                      .arg(date, locale.toString(figure.reviews),
                                                           minutes(figure.durationMs));
        days.push_back({figure.date, figure.reviews, tip});
        // Days without reviews keep their cell and tip in the calendar but are left out of the
        // spoken list, which could otherwise run to hundreds of empty days.
        if (figure.reviews > 0)
            studied << tip;
    }
    m_calendar->setDays(std::move(days));
    const QString summary =
        tr("%1 reviews on %2 of the last 365 days, %3 minutes in all.")
            .arg(locale.toString(std::accumulate(
                     m_statistics.calendar.begin(), m_statistics.calendar.end(), 0,
                     [](int sum, const StudyDayFigures& figure) { return sum + figure.reviews; })),
                 locale.toString(m_statistics.studiedDays),
                 minutes(m_statistics.calendarDurationMs));
    // The average is over the days studied, not the whole year: 5400000 ms on 3 days gives 30
    // minutes a day. With no day studied the sentence is left out, which also avoids dividing by
    // 0.
    m_timeSpent->setText(
        m_statistics.studiedDays == 0
            ? summary
            : summary + QLatin1Char(' ') +
                  tr("%1 minutes a day on the days studied.")
                      .arg(minutes(m_statistics.calendarDurationMs / m_statistics.studiedDays)));
    // The screen reader reads the days with reviews, newest first.
    std::reverse(studied.begin(), studied.end());
    m_calendar->setAccessibleDescription(
        (QStringList{summary} + studied).join(QLatin1String("; ")));
}

void StatisticsWindow::showRetention() {
    const QLocale locale;
    std::vector<ChartBar> bars;
    QStringList figures;
    // The last twelve months with scored reviews.
    const auto& months = m_statistics.retention;
    // Of 15 months the loop starts at index 3. The size is compared first because it is unsigned:
    // 5 - 12 would wrap round to a huge index.
    for (size_t i = months.size() > 12 ? months.size() - 12 : 0; i < months.size(); ++i) {
        const MonthRetention& month = months[i];
        const QDate date(month.year, month.month, 1);
        // The percent sign after %2 is plain text, as no digit follows it. One arg() call puts all
        // three texts in, so none of them is searched for markers itself.
        const QString tip =
            tr("%1: %2 % of %3 reviews remembered")
                .arg(locale.toString(date, QStringLiteral("MMMM yyyy")),
                     locale.toString(month.share() * 100, 'f', 1), locale.toString(month.reviews));
        bars.push_back({month.share(), -1, locale.toString(date, QStringLiteral("MMM")), tip});
        figures << tip;
    }
    // Shares run from 0 to 1, and the fixed maximum keeps them true to scale: 0.8 fills 80 % of
    // the height even when it is the best month.
    m_retention->setBars(std::move(bars), 1.0);
    m_retention->setAccessibleDescription(figures.isEmpty() ? tr("No reviews of learned cards yet.")
                                                            : figures.join(QLatin1String("; ")));
}

void StatisticsWindow::showForecast() {
    const QLocale locale;
    std::vector<ChartBar> bars;
    QStringList figures;
    for (const ForecastFigures& day : m_statistics.forecast) {
        const QString date = locale.toString(day.date, QLocale::ShortFormat);
        const QString tip =
            tr("%1: %2 due, %3 expected to be forgotten")
                .arg(date, locale.toString(day.due), locale.toString(day.expectedLapses, 'f', 1));
        // The reviews expected to be forgotten are the darker part inside the bar of those due: 20
        // due with 3 expected lapses darkens the lowest 15 %.
        bars.push_back({double(day.due), day.expectedLapses, QString::number(day.date.day()), tip});
        if (day.due > 0)
            figures << tip;
    }
    // No maximum is given, so the busiest day fills the chart and the others are measured against
    // it.
    m_forecast->setBars(std::move(bars));
    m_forecast->setAccessibleDescription(figures.isEmpty()
                                             ? tr("Nothing is due in the next 30 days.")
                                             : figures.join(QLatin1String("; ")));
}

void StatisticsWindow::showCards() {
    const QLocale locale;
    const ReviewStatistics& s = m_statistics;
    m_cardStates->setText(tr("%1 new, %2 learning, %3 learned")
                              .arg(locale.toString(s.newCards), locale.toString(s.learningCards),
                                   locale.toString(s.learnedCards)));
    // In the order of the counts in s.stability, which are matched to these names by index alone;
    // the loop below runs over the same four.
    const QStringList bands = {tr("under a week"), tr("under a month"), tr("under a year"),
                               tr("a year or more")};
    std::vector<ChartBar> bars;
    QStringList figures;
    for (int i = 0; i < 4; ++i) {
        const QString tip =
            tr("Stability %1: %2 cards").arg(bands.at(i), locale.toString(s.stability[size_t(i)]));
        bars.push_back({double(s.stability[size_t(i)]), -1, bands.at(i), tip});
        figures << tip;
    }
    m_stability->setBars(std::move(bars));
    // Takes the text of m_cardStates, so that label must have been set first, as it is above.
    m_stability->setAccessibleDescription(m_cardStates->text() + QLatin1String("; ") +
                                          figures.join(QLatin1String("; ")));
}

// Shows how recall fades over 60 days after a first review answered Good, by the default
// parameters and, when there are any, by the fitted ones. The scope makes no difference here.
void StatisticsWindow::showCurves() {
    constexpr int Days = 60;
    const FitSettings fit = loadFitSettings();
    const auto curve = [](const MemoryScheduler& scheduler) {
        const double stability = scheduler.firstReview(Rating::Good).stability;
        std::vector<double> recall;
        // Both ends are included, so the curve has 61 points and the position of each is its day.
        for (int day = 0; day <= Days; ++day)
            recall.push_back(scheduler.retrievability(day, stability));
        return recall;
    };
    // Stays empty when no parameters have been fitted, and the label then speaks of the default
    // ones alone.
    std::vector<double> fitted;
    if (fit.parameters)
        fitted = curve(MemoryScheduler(*fit.parameters));
    const QLocale locale;
    m_curvesLabel->setText(fit.parameters
                               ? tr("Fitted to %1 reviews (solid), beside the default "
                                    "parameters (dashed).")
                                     .arg(locale.toString(fit.fittedReviews))
                               : tr("No parameters fitted yet: the default parameters."));
    m_curves->setCurves(std::move(fitted), curve(MemoryScheduler()));
    QStringList figures{m_curvesLabel->text()};
    // A few days stand for the whole curve in the spoken text. They are asked for after
    // setCurves() has given the chart its data, and they must stay within Days.
    for (int day : {1, 7, 30, 60})
        figures << m_curves->dayText(day);
    m_curves->setAccessibleDescription(figures.join(QLatin1String("; ")));
}
