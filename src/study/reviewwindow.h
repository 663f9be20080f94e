// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "speech/speechmenu.h"
#include "study/reviewhistory.h"
#include "study/reviewlogappender.h"
#include "study/reviewsession.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <optional>

struct AppContext;
class ForecastChart;
class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

// Where the review window keeps its history and what time it is: the program's data
// folder and the clock, or a test's own.
struct StudyEnvironment {
    QString logPath;
    std::function<qint64()> now; // milliseconds since the epoch
    FileOperations* files = nullptr;
};

// The review window: the set's cards that are due, one at a time, first face first;
// the learner shows the answer and says whether they remembered it. Each answer is in
// the review history on the disk before the next card comes. Leaving it shows the start
// window again.
class ReviewWindow : public QMainWindow {
    Q_OBJECT
public:
    ReviewWindow(AppContext& app, QWidget* startWindow, StudyEnvironment environment);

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
    void refreshOverview();
    void showReviewHelp();

    QString faceText(int number, bool firstFace) const;
    // The faces on show, to be read aloud.
    QList<SpeechMenu::ShownFace> shownFaces() const;

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    StudyEnvironment m_environment;
    ReviewHistory m_history;
    ReviewSession m_session;
    ReviewLogAppender m_log;
    std::optional<StudyCard> m_card;
    qint64 m_shownAtMs = 0;
    int m_skippedLines = 0;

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
    ForecastChart* m_forecast = nullptr;
    QLabel* m_rememberedLabel = nullptr;
    QProgressBar* m_rememberedBar = nullptr;
    QLabel* m_skippedLabel = nullptr;
    SpeechMenu* m_speech = nullptr;
};
