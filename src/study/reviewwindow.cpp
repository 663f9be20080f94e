// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewwindow.h"

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "platform/platform.h"
#include "shell/announcer.h"
#include "shell/appcontext.h"
#include "shell/fixedlayoutwindow.h"
#include "shell/help.h"
#include "shell/programicon.h"
#include "shell/textcolours.h"
#include "speech/speechmenu.h"
#include "study/forecastchart.h"
#include "study/parameterline.h"
#include "study/reviewcontrols.h"
#include "study/reviewwindowsize.h"
#include "study/studyclock.h"
#include "study/studysettings.h"
#include "study/studytexts.h"
#include "viewer/viewertexts.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The card's text this many times the size of the window's own.
constexpr double CardScale = 1.8;

QString programTitle() {
    return QCoreApplication::translate("ReviewWindow", "Mnemo Cards");
}

} // namespace

ReviewWindow::ReviewWindow(AppContext& app, QWidget* startWindow, StudyEnvironment environment,
                           std::vector<StudySet> sets)
    : m_app(app)
    , m_startWindow(startWindow)
    , m_environment(std::move(environment))
    , m_sets(std::move(sets))
    , m_session(m_history, m_sets.empty() ? studyCards(app.cards) : studyCards(cardSetsOf(m_sets)),
                loadStudyOptions())
    , m_log(m_environment.logPath,
            m_environment.files ? *m_environment.files : systemFileOperations())
    , m_follower(m_environment.logPath)
    , m_clock(new QTimer(this)) {
    m_clock->setObjectName(QStringLiteral("studyClock"));
    m_clock->setSingleShot(true);
    connect(m_clock, &QTimer::timeout, this, &ReviewWindow::clockRanOut);
    setObjectName(QString::fromLatin1(ReviewControls::Window));
    setWindowTitle(m_sets.size() > 1
                       ? tr("Review Due Cards: %1 sets - Mnemo Cards").arg(m_sets.size())
                       : tr("Review Due Cards - Mnemo Cards"));
    setWindowIcon(programIcon());
    buildMenus();
    buildControls();
    m_speech = new SpeechMenu(m_app, this, m_cardLabel, [this]() { return shownFaces(); });
    resize(fittedWindowSize(this, sizeHint().expandedTo(QSize(640, 520))));
}

void ReviewWindow::buildMenus() {
    QMenu* help = addHelpMenu(menuBar(), m_app.platform, this);
    help->addSeparator();
    QAction* reviewing = help->addAction(tr("&Reviewing Due Cards"));
    reviewing->setObjectName(QString::fromLatin1(ReviewControls::ReviewHelpItem));
    connect(reviewing, &QAction::triggered, this, &ReviewWindow::showReviewHelp);
}

void ReviewWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The program's grey, with black text on it whatever the desktop's colours.
    client->setPalette(onFixedBackground(client->palette(), FixedLayoutWindow::GreyBackground));
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);

    auto* top = new QHBoxLayout;
    // Unnamed, a screen reader reads the counts themselves.
    m_countsLabel = namedLabel(ReviewControls::Counts, QString());
    m_progress = new QProgressBar(client);
    m_progress->setObjectName(QString::fromLatin1(ReviewControls::Session));
    m_progress->setAccessibleName(tr("Cards answered in this sitting"));
    top->addWidget(m_countsLabel, 1);
    top->addWidget(m_progress, 1);
    layout->addLayout(top);

    m_faceLabel = namedLabel(ReviewControls::Face, tr("Face"));
    layout->addWidget(m_faceLabel);
    buildCardFaces(layout);
    buildAnswerButtons(layout);
    layout->addWidget(buildOptions());
    m_parameterLine = new ParameterLine(client);
    layout->addWidget(m_parameterLine);
    connect(m_parameterLine, &ParameterLine::parametersChanged, this,
            &ReviewWindow::parametersChanged);

    m_forecast = new ForecastChart(client);
    m_forecast->setObjectName(QString::fromLatin1(ReviewControls::Forecast));
    layout->addWidget(m_forecast);
    auto* remembered = new QHBoxLayout;
    m_rememberedLabel = namedLabel(ReviewControls::RememberedShare, tr("Remembered"));
    // The share as a bar beside its words.
    m_rememberedBar = new QProgressBar(client);
    m_rememberedBar->setObjectName(QString::fromLatin1(ReviewControls::RememberedBar));
    m_rememberedBar->setAccessibleName(tr("Share of reviews remembered in the last 30 days"));
    m_rememberedBar->setRange(0, 100);
    m_rememberedBar->setTextVisible(false);
    m_rememberedBar->setMaximumHeight(fontMetrics().height());
    remembered->addWidget(m_rememberedLabel, 1);
    remembered->addWidget(m_rememberedBar, 1);
    layout->addLayout(remembered);
    m_skippedLabel = namedLabel(ReviewControls::SkippedLines, tr("Review history"));
    m_skippedLabel->setWordWrap(true);
    m_skippedLabel->hide();
    layout->addWidget(m_skippedLabel);

    setTabOrder(m_showButton, m_forgotButton);
    setTabOrder(m_forgotButton, m_rememberedButton);
    setTabOrder(m_rememberedButton, m_quitButton);
    setTabOrder(m_quitButton, m_newPerDayBox);
    setTabOrder(m_newPerDayBox, m_retentionBox);
}

QLabel* ReviewWindow::namedLabel(const char* name, const QString& accessibleName) {
    auto* label = new QLabel(centralWidget());
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessibleName);
    return label;
}

QPushButton* ReviewWindow::namedButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    // Enter clicks the button that has the focus, as Space does.
    button->setAutoDefault(true);
    button->setMinimumHeight(button->fontMetrics().height() * 5 / 2);
    return button;
}

// The first face and, once shown, the other: large, centred, in the card font, in the
// desktop's colours for text areas (light or dark).
void ReviewWindow::buildCardFaces(QBoxLayout* layout) {
    QFont cardFont = font();
    if (!m_app.settings.cardFont.isEmpty())
        cardFont.setFamily(m_app.settings.cardFont);
    cardFont.setPointSizeF(cardFont.pointSizeF() * CardScale);
    m_cardLabel = namedLabel(ReviewControls::Card, tr("Card"));
    m_answerLabel = namedLabel(ReviewControls::Answer, tr("Answer"));
    for (QLabel* label : {m_cardLabel, m_answerLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setFont(cardFont);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setPalette(onDesktopTextArea(label->palette()));
        label->setAutoFillBackground(true);
        label->setMinimumHeight(label->fontMetrics().height() * 2);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(label, 1);
    }
}

void ReviewWindow::buildAnswerButtons(QBoxLayout* layout) {
    m_showButton = namedButton(ReviewControls::ShowAnswer, tr("Show Answer (Space)"));
    m_forgotButton = namedButton(ReviewControls::Forgot, tr("Forgot"));
    m_rememberedButton = namedButton(ReviewControls::Remembered, tr("Remembered"));
    m_quitButton = namedButton(ReviewControls::Quit, tr("Quit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_showButton, 2);
    buttons->addWidget(m_forgotButton, 1);
    buttons->addWidget(m_rememberedButton, 1);
    buttons->addStretch();
    buttons->addWidget(m_quitButton);
    layout->addLayout(buttons);

    connect(m_showButton, &QPushButton::clicked, this, [this]() { showAnswer(); });
    connect(m_forgotButton, &QPushButton::clicked, this, [this]() { rate(Rating::Again); });
    connect(m_rememberedButton, &QPushButton::clicked, this, [this]() { rate(Rating::Good); });
    connect(m_quitButton, &QPushButton::clicked, this, &ReviewWindow::close);
    // 1 and 2 answer wherever the focus is, once the answer is on show (a box being typed
    // in takes its digits first).
    for (QPushButton* button : {m_forgotButton, m_rememberedButton}) {
        const Qt::Key key = button == m_forgotButton ? Qt::Key_1 : Qt::Key_2;
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, button, [button]() {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
    }
}

QWidget* ReviewWindow::buildOptions() {
    auto* options = new QWidget(centralWidget());
    auto* form = new QHBoxLayout(options);
    form->setContentsMargins(0, 0, 0, 0);
    const StudyOptions& chosen = m_session.options();

    m_newPerDayBox = new QSpinBox(options);
    m_newPerDayBox->setObjectName(QString::fromLatin1(ReviewControls::NewCardsADay));
    m_newPerDayBox->setRange(0, StudyOptions::MostNewPerDay);
    m_newPerDayBox->setValue(chosen.newPerDay);
    m_newPerDayBox->setAccessibleName(tr("New cards a day"));
    auto* newLabel = new QLabel(tr("&New cards a day:"), options);
    newLabel->setBuddy(m_newPerDayBox);

    m_retentionBox = new QSpinBox(options);
    m_retentionBox->setObjectName(QString::fromLatin1(ReviewControls::Retention));
    m_retentionBox->setRange(StudyOptions::LeastRetentionPercent,
                             StudyOptions::MostRetentionPercent);
    m_retentionBox->setSuffix(tr(" %"));
    m_retentionBox->setValue(chosen.retentionPercent);
    m_retentionBox->setAccessibleName(tr("Desired retention"));
    m_retentionBox->setToolTip(tr("How likely you are to remember a card when it comes back: "
                                  "higher means more reviews."));
    auto* retentionLabel = new QLabel(tr("&Desired retention:"), options);
    retentionLabel->setBuddy(m_retentionBox);

    form->addWidget(newLabel);
    form->addWidget(m_newPerDayBox);
    form->addSpacing(fontMetrics().averageCharWidth() * 4);
    form->addWidget(retentionLabel);
    form->addWidget(m_retentionBox);
    form->addStretch();
    connect(m_newPerDayBox, &QSpinBox::valueChanged, this, &ReviewWindow::optionsChanged);
    connect(m_retentionBox, &QSpinBox::valueChanged, this, &ReviewWindow::optionsChanged);
    return options;
}

bool ReviewWindow::open() {
    QString error;
    m_history.setScheduler(MemoryScheduler(m_parameterLine->parametersInUse()));
    if (!m_follower.load(m_history, error)) {
        // Without the history nothing is known to be due, and no answer may be added to
        // a file that is not what it seems: the window says so and offers no card.
        show();
        m_app.platform.messageBox(this, tr("The review history could not be read.\n%1").arg(error),
                                  programTitle(), MessageIcon::None, MessageButtons::Ok);
        m_cardLabel->setText(tr("The review history could not be read."));
        m_showButton->setEnabled(false);
        m_forgotButton->hide();
        m_rememberedButton->hide();
        m_answerLabel->hide();
        m_newPerDayBox->setEnabled(false);
        m_retentionBox->setEnabled(false);
        raise();
        activateWindow();
        m_quitButton->setFocus();
        return false;
    }
    showSkippedLines();
    m_parameterLine->fitIfDue(m_history.records());
    show();
    raise();
    activateWindow();
    showNextCard();
    return true;
}

QList<SpeechMenu::ShownFace> ReviewWindow::shownFaces() const {
    QList<SpeechMenu::ShownFace> shown;
    if (!m_card)
        return shown;
    const bool frontFirst = m_app.settings.faceOrder != FaceOrder::BackFirst;
    shown << SpeechMenu::ShownFace{frontFirst ? CardFace::Front : CardFace::Back,
                                   m_cardLabel->text()};
    if (!m_answerLabel->isHidden())
        shown << SpeechMenu::ShownFace{frontFirst ? CardFace::Back : CardFace::Front,
                                       m_answerLabel->text()};
    return shown;
}

const CardSet& ReviewWindow::cardsOf(const StudyCard& card) const {
    return m_sets.empty() ? m_app.cards : m_sets[size_t(card.set)].cards;
}

QString ReviewWindow::faceText(const StudyCard& card, bool firstFace) const {
    const bool frontFirst = m_app.settings.faceOrder != FaceOrder::BackFirst;
    const CardFace face = firstFace == frontFirst ? CardFace::Front : CardFace::Back;
    return cardsOf(card)[card.number].trimmedText(face);
}

QString ReviewWindow::faceTitle(const StudyCard& card, bool firstFace) const {
    const bool frontFirst = m_app.settings.faceOrder != FaceOrder::BackFirst;
    const CardFace face = firstFace == frontFirst ? CardFace::Front : CardFace::Back;
    return cardsOf(card).header().trimmedText(face);
}

void ReviewWindow::showSkippedLines() {
    const int skipped = m_follower.skippedLines();
    m_skippedLabel->setText(StudyTexts::skippedLines(skipped, m_environment.logPath));
    m_skippedLabel->setVisible(skipped > 0);
}

void ReviewWindow::takeInOthersReviews() {
    if (m_follower.catchUp(m_history))
        showSkippedLines();
}

void ReviewWindow::clockRanOut() {
    takeInOthersReviews();
    const bool waiting = !m_card && m_session.next(m_environment.now());
    if (waiting) // the focus goes to Show Answer only from where nothing due had put it
        showNextCard(m_quitButton->hasFocus() ? FocusMove::ToNextStep : FocusMove::Stay);
    else
        refreshOverview();
}

void ReviewWindow::showNextCard(FocusMove focus) {
    takeInOthersReviews();
    const qint64 now = m_environment.now();
    const std::optional<StudyCard> shown = m_card;
    m_card = m_session.next(now);
    // A card that stays on show while the options change is not told again; one that
    // comes back after its answer is.
    const bool sameCard = focus == FocusMove::Stay && shown.has_value() == m_card.has_value() &&
                          (!m_card || shown->id == m_card->id);
    refreshOverview();
    QString toldCard;
    m_answerLabel->clear();
    m_answerLabel->setVisible(false);
    m_forgotButton->setVisible(false);
    m_rememberedButton->setVisible(false);
    if (m_card) {
        m_faceLabel->setText(tr("%1 face").arg(faceTitle(*m_card, true)));
        m_cardLabel->setText(faceText(*m_card, true));
        m_showButton->setVisible(true);
        m_showButton->setEnabled(true);
        if (focus == FocusMove::ToNextStep)
            m_showButton->setFocus();
        if (!sameCard) {
            toldCard = spokenCardText(faceTitle(*m_card, true), m_cardLabel->text());
            m_shownAtMs = now;
        }
    } else {
        const QString before = m_cardLabel->text();
        m_faceLabel->clear();
        m_cardLabel->setText(StudyTexts::nothingDue(m_session.nextDue(now)));
        m_showButton->setEnabled(false);
        if (focus == FocusMove::ToNextStep)
            m_quitButton->setFocus();
        if (!sameCard || m_cardLabel->text() != before)
            toldCard = m_cardLabel->text();
    }
    m_speech->cardShown();
    tellChanges(toldCard);
}

// Told whichever control has the focus, as the viewer tells its cards: the card, with the
// counts after it where they changed. One notification for both, since a screen reader
// cuts a notification short when the next one appears.
void ReviewWindow::tellChanges(const QString& card) {
    const QString counts = m_countsLabel->text();
    const bool countsChanged = counts != m_toldCounts;
    m_toldCounts = counts;
    if (card.isEmpty()) {
        if (countsChanged)
            announce(m_countsLabel, counts);
        return;
    }
    if (!countsChanged) {
        announce(m_cardLabel, card);
        return;
    }
    // A sentence that ends in its own stop takes no second one.
    const bool ended = card.endsWith(QLatin1Char('.')) || card.endsWith(QLatin1Char('?')) ||
                       card.endsWith(QLatin1Char('!'));
    announce(m_cardLabel, (ended ? QStringLiteral("%1 %2") : tr("%1. %2")).arg(card, counts));
}

void ReviewWindow::showAnswer(FocusMove focus) {
    if (!m_card)
        return;
    const qint64 now = m_environment.now();
    const bool appears = m_answerLabel->isHidden();
    m_answerLabel->setText(faceText(*m_card, false));
    m_answerLabel->setVisible(true);
    // Shown again only to bring the buttons' times up to date: not told again.
    if (focus == FocusMove::ToNextStep)
        announce(m_answerLabel, spokenCardText(faceTitle(*m_card, false), m_answerLabel->text()));
    // The two answers take the place of the button that showed them.
    m_showButton->setVisible(false);
    for (const auto& [button, rating, caption] :
         {std::tuple{m_forgotButton, Rating::Again, tr("Forgot")},
          std::tuple{m_rememberedButton, Rating::Good, tr("Remembered")}}) {
        const QString when = StudyTexts::comeBack(m_session.comeBackAfter(*m_card, rating, now));
        const QString key = button == m_forgotButton ? tr("Forgot (1)") : tr("Remembered (2)");
        button->setText(QStringLiteral("%1\n%2").arg(key, when));
        button->setAccessibleName(tr("%1, comes back in %2").arg(caption, when));
        button->setVisible(true);
        button->setEnabled(true);
    }
    if (focus == FocusMove::ToNextStep)
        m_rememberedButton->setFocus();
    if (appears)
        m_speech->faceAdded();
}

void ReviewWindow::rate(Rating rating) {
    if (!m_card || m_answerLabel->isHidden())
        return;
    const qint64 now = m_environment.now();
    const ReviewRecord record{m_card->id, int(rating), now, std::max<qint64>(0, now - m_shownAtMs)};
    const FileResult written = m_log.append(record);
    if (!written.ok) {
        // Not on the disk, so not done: the card stays on show to be answered again.
        m_app.platform.messageBox(this, written.error, programTitle(), MessageIcon::None,
                                  MessageButtons::Ok);
        return;
    }
    m_session.record(record);
    m_follower.wroteOwn(record);
    showNextCard();
}

void ReviewWindow::optionsChanged() {
    StudyOptions options;
    options.newPerDay = m_newPerDayBox->value();
    options.retentionPercent = m_retentionBox->value();
    m_session.setOptions(options);
    m_optionsKeeper.keep(options, m_app.platform, this);
    showAgain();
}

void ReviewWindow::parametersChanged() {
    m_history.setScheduler(MemoryScheduler(m_parameterLine->parametersInUse()));
    showAgain();
}

void ReviewWindow::showAgain() {
    // A card on show stays; a session that had ended may have more to give now. The
    // focus stays where the learner is.
    if (!m_card) {
        showNextCard(FocusMove::Stay);
        return;
    }
    if (m_answerLabel->isVisible())
        showAnswer(FocusMove::Stay);
    refreshOverview();
    tellChanges(QString());
}

void ReviewWindow::refreshOverview() {
    const qint64 now = m_environment.now();
    const QString counts = StudyTexts::counts(m_session.counts(now));
    m_countsLabel->setText(m_sets.size() > 1 ? tr("%1 sets: %2").arg(m_sets.size()).arg(counts)
                                             : counts);
    // The answers given and the cards left in this sitting; nothing before the first
    // answer of a sitting that holds no card.
    const int done = m_session.done();
    const int left = m_session.remaining(now);
    m_progress->setVisible(done + left > 0);
    m_progress->setRange(0, std::max(1, done + left));
    m_progress->setValue(done);
    // The text as it is, with no placeholder of the bar's in it.
    const QString sitting = StudyTexts::sitting(done, left);
    m_progress->setFormat(QString(sitting).replace(QLatin1Char('%'), QStringLiteral("%%")));
    m_progress->setAccessibleDescription(sitting);
    m_forecast->setDueCounts(m_session.forecast(now));
    const ReviewSession::Share share = m_session.rememberedShare(now);
    m_rememberedLabel->setText(StudyTexts::rememberedShare(share));
    m_rememberedBar->setAccessibleDescription(m_rememberedLabel->text());
    m_rememberedBar->setVisible(share.reviews > 0);
    m_rememberedBar->setValue(share.reviews > 0 ? qRound(100.0 * share.remembered / share.reviews)
                                                : 0);
    m_clock->start(int(StudyClock::waitMs(m_session, now)));
}

void ReviewWindow::showReviewHelp() {
    m_app.platform.messageBox(
        this,
        tr("The cards due come one at a time. Think of the answer, then choose Show Answer "
           "(Space or Enter) and say whether you remembered it: Forgot (1) or Remembered (2). "
           "Each button tells when the card comes back: a card you remember comes back later "
           "each time, just before you would forget it.\n\n"
           "New cards come after the due ones, as many a day as you choose. Desired retention "
           "is how likely you are to remember a card when it comes back: higher means more "
           "reviews.\n\n"
           "Every answer is kept in the review history %1, which serves all your sets. A card "
           "is known by its two texts: it keeps its history in every set, and a card whose "
           "text you edit starts afresh.")
            .arg(QDir::toNativeSeparators(m_environment.logPath)),
        tr("Reviewing Due Cards"), MessageIcon::None, MessageButtons::Ok);
}

void ReviewWindow::closeEvent(QCloseEvent* event) {
    m_clock->stop();
    if (m_startWindow) {
        m_startWindow->show();
        m_startWindow->raise();
        m_startWindow->activateWindow();
    }
    event->accept();
    emit closed();
}
