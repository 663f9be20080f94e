// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "speech/speechmenu.h"
#include "study/reviewhistory.h"
#include "study/reviewlogappender.h"
#include "study/reviewlogfollower.h"
#include "study/reviewsession.h"
#include "study/studyoptionskeeper.h"
#include "study/studyset.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <optional>

struct AppContext;
class ForecastChart;
class ParameterLine;
class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

// Where the review window keeps its history and what time it is: the program's data
// folder and the clock, or a test's own.
struct StudyEnvironment {
    QString logPath;
    std::function<qint64()> now; // milliseconds since the epoch
    FileOperations* files = nullptr;
};

// The review window: the set's cards that are due, one at a time, first face first;
// the learner shows the answer and says whether they remembered it. Each answer is in
// the review history on the disk before the next card comes; what other running copies
// add to the history is taken in before each card is chosen, and a window left open
// moves on with the clock (a new study day, a learning step that is up). Leaving it
// shows the start window again (or the window it was opened from).
class ReviewWindow : public QMainWindow {
    Q_OBJECT
public:
    // On the sets given, studied together; with none, on the set in memory.
    ReviewWindow(AppContext& app, QWidget* startWindow, StudyEnvironment environment,
                 std::vector<StudySet> sets = {});

    // Reads the review history and shows the window with the first card due. When the
    // history cannot be read, it tells why and shows no card, and returns false.
    bool open();

signals:
    // The user closed the window.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void buildCardFaces(QBoxLayout* layout);
    void buildAnswerButtons(QBoxLayout* layout);
    QWidget* buildOptions();
    // A control of the client area, named for tests and accessibility tools.
    QLabel* namedLabel(const char* name, const QString& accessibleName);
    QPushButton* namedButton(const char* name, const QString& caption);

    // Where the focus goes: to what the learner does next, or nowhere while they type.
    enum class FocusMove { ToNextStep, Stay };
    void showNextCard(FocusMove focus = FocusMove::ToNextStep);
    void showAnswer(FocusMove focus = FocusMove::ToNextStep);
    void rate(Rating rating);
    void optionsChanged();
    void parametersChanged();
    // What the learner sees again after the options or the parameters changed.
    void showAgain();
    void refreshOverview();
    // Tells a screen reader card (when not empty) and the counts when they changed.
    void tellChanges(const QString& card);
    void showReviewHelp();
    // Takes in what other running copies added to the history.
    void takeInOthersReviews();
    void showSkippedLines();
    // The clock ran out: a new study day, a step's minutes up, or a clock that jumped.
    void clockRanOut();

    QString faceText(const StudyCard& card, bool firstFace) const;
    // The title of the card's face shown first (firstFace) or of the other.
    QString faceTitle(const StudyCard& card, bool firstFace) const;
    const CardSet& cardsOf(const StudyCard& card) const;
    // The faces on show, to be read aloud.
    QList<SpeechMenu::ShownFace> shownFaces() const;

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    StudyEnvironment m_environment;
    std::vector<StudySet> m_sets; // empty: the set in memory
    ReviewHistory m_history;
    ReviewSession m_session;
    ReviewLogAppender m_log;
    StudyOptionsKeeper m_optionsKeeper;
    ReviewLogFollower m_follower;
    QTimer* m_clock = nullptr;
    std::optional<StudyCard> m_card;
    qint64 m_shownAtMs = 0;
    QString m_toldCounts; // the counts a screen reader was last told

    QLabel* m_countsLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_faceLabel = nullptr;
    QLabel* m_cardLabel = nullptr;
    QLabel* m_answerLabel = nullptr;
    QPushButton* m_showButton = nullptr;
    QPushButton* m_forgotButton = nullptr;
    QPushButton* m_rememberedButton = nullptr;
    QPushButton* m_quitButton = nullptr;
    QSpinBox* m_newPerDayBox = nullptr;
    QSpinBox* m_retentionBox = nullptr;
    ParameterLine* m_parameterLine = nullptr;
    ForecastChart* m_forecast = nullptr;
    QLabel* m_rememberedLabel = nullptr;
    QProgressBar* m_rememberedBar = nullptr;
    QLabel* m_skippedLabel = nullptr;
    SpeechMenu* m_speech = nullptr;
};
