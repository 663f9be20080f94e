// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/speechmenu.h"

#include "core/files/programsettings.h"

#include "platform/platform.h"
#include "shell/announcer.h"
#include "shell/appcontext.h"
#include "shell/helpcontrols.h"
#include "speech/speaker.h"
#include "speech/speechcontrols.h"
#include "speech/speechlanguagesdialog.h"

#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

// Ties one window's Speech menu to the program's shared Speaker and to the stored speech settings.
// Reading starts from the faces that m_faces reports; utteranceOf() adds the language found
// through the set's titles, and the Speaker gets the texts with this menu as requester. Problems
// come back by signal to tellProblem(). Changes from the check item or the Languages dialog pass
// through keep(), which updates m_settings and then saves. m_speaker turns null when the reader is
// deleted first, and reading is then skipped.
SpeechMenu::SpeechMenu(AppContext& app, QMainWindow* window, QWidget* announceSource,
                       FacesSource faces)
    : QMenu(tr("&Speech"), window)
    , m_app(app)
    , m_speaker(app.speaker)
    , m_window(window)
    , m_announceSource(announceSource)
    , m_faces(std::move(faces))
    , m_settings(loadSpeechSettings())
    // Read once: a screen reader that starts later finds the reading as it was.
    , m_screenReader(app.platform.screenReaderRunning()) {
    setObjectName(QString::fromLatin1(SpeechControls::Menu));
    menuAction()->setObjectName(QString::fromLatin1(SpeechControls::Menu));

    QAction* read = addAction(tr("&Read Card"));
    read->setObjectName(QString::fromLatin1(SpeechControls::ReadCardItem));
    read->setShortcut(QKeySequence(Qt::Key_F5));
    connect(read, &QAction::triggered, this, &SpeechMenu::readCard);

    m_automaticItem = addAction(tr("Read &Automatically"));
    m_automaticItem->setObjectName(QString::fromLatin1(SpeechControls::ReadAutomaticallyItem));
    m_automaticItem->setCheckable(true);
    // Checked before toggled is connected; otherwise a stored "on" would save the settings and
    // start reading while the window is still being built.
    m_automaticItem->setChecked(m_settings.automatic(m_screenReader));
    connect(m_automaticItem, &QAction::toggled, this, &SpeechMenu::setReadAutomatically);

    addSeparator();
    QAction* languages = addAction(tr("&Languages..."));
    languages->setObjectName(QString::fromLatin1(SpeechControls::LanguagesItem));
    connect(languages, &QAction::triggered, this, &SpeechMenu::showLanguages);

    // Before Help, which stays last.
    QMenuBar* bar = window->menuBar();
    // Stays null in a window without a Help menu, and insertMenu() then appends the menu at the
    // end.
    QAction* before = nullptr;
    for (QAction* item : bar->actions()) {
        if (item->objectName() == QLatin1String(HelpControls::HelpMenu))
            before = item;
    }
    bar->insertMenu(before, this);

    if (m_speaker) {
        // The reader knows nothing of the settings file, so the stored voices are handed to it
        // here.
        for (auto voice = m_settings.voices.cbegin(); voice != m_settings.voices.cend(); ++voice)
            m_speaker->setPreferredVoice(voice.key(), voice.value());
        connect(m_speaker, &Speaker::problem, this, &SpeechMenu::tellProblem);
    }
    window->installEventFilter(this);
}

SpeechMenu::~SpeechMenu() {
    // The Speaker holds plain pointers to its requesters; this takes the menu's texts out of its
    // queue before the pointer goes stale.
    stopReading();
}

bool SpeechMenu::readsAutomatically() const {
    return m_automaticItem->isChecked();
}

void SpeechMenu::cardShown() {
    if (!m_speaker)
        return;
    if (!readsAutomatically()) {
        // The previous card may still be being read because of Read Card, even with automatic
        // reading off.
        stopReading();
        return;
    }
    QList<Utterance> texts;
    for (const ShownFace& shown : m_faces())
        texts << utteranceOf(shown, false);
    m_speaker->sayNow(this, texts);
}

void SpeechMenu::faceAdded() {
    if (!m_speaker || !readsAutomatically())
        return;
    const QList<ShownFace> shown = m_faces();
    // Only the newest face: the earlier ones were queued when they appeared, and sayAfter() lets
    // them finish.
    if (!shown.isEmpty())
        m_speaker->sayAfter(this, utteranceOf(shown.last(), false));
}

void SpeechMenu::stopReading() {
    if (m_speaker)
        m_speaker->stop(this);
}

void SpeechMenu::readCard() {
    if (!m_speaker)
        return;
    QList<Utterance> texts;
    for (const ShownFace& shown : m_faces())
        texts << utteranceOf(shown, true);
    // With no face on show the list is empty, and this only stops the reading.
    m_speaker->sayNow(this, texts);
}

// The voice is left empty, which makes the Speaker use the one preferred for the language. Both
// titles are needed even for one face, as the stored languages are found by the pair.
Utterance SpeechMenu::utteranceOf(const ShownFace& shown, bool asked) const {
    const Card& titles = m_app.cards.header();
    const QString front = titles.trimmedText(CardFace::Front);
    const QString back = titles.trimmedText(CardFace::Back);
    Utterance utterance;
    utterance.text = shown.text;
    utterance.language = languageOfFace(m_settings, front, back, shown.face);
    utterance.faceTitle = shown.face == CardFace::Front ? front : back;
    utterance.asked = asked;
    return utterance;
}

void SpeechMenu::setReadAutomatically(bool on) {
    SpeechSettings changed = m_settings;
    changed.setAutomatic(m_screenReader, on);
    keep(changed);
    // The item is already toggled when this runs, so cardShown() sees the new state and reads what
    // is on show.
    if (on)
        cardShown();
    else
        stopReading();
}

bool SpeechMenu::keep(const SpeechSettings& settings) {
    // Taken over before saving, so the choice works in this window even when the file cannot be
    // written.
    m_settings = settings;
    if (saveSpeechSettings(settings))
        return true;
    m_app.platform.messageBox(m_window,
                              tr("The speech settings could not be kept in %1. They hold until "
                                 "the window is closed.")
                                  .arg(QDir::toNativeSeparators(ProgramSettings::defaultPath())),
                              tr("Speech"), MessageIcon::None, MessageButtons::Ok);
    return false;
}

void SpeechMenu::showLanguages() {
    if (!m_speaker)
        return;
    stopReading();
    const Card& titles = m_app.cards.header();
    SpeechLanguagesDialog::Faces faces;
    for (CardFace face : {CardFace::Front, CardFace::Back}) {
        SpeechLanguagesDialog::Face& entry = face == CardFace::Front ? faces.front : faces.back;
        entry.title = titles.trimmedText(face);
        entry.language = languageOfFace(m_settings, titles.trimmedText(CardFace::Front),
                                        titles.trimmedText(CardFace::Back), face);
        // Voices are stored by language and not by face, so a face without a language has none to
        // show.
        if (entry.language)
            entry.voice = m_settings.voices.value(entry.language->language());
        for (const ShownFace& shown : m_faces()) {
            // A face not on show leaves the sample empty, and Test then says the language's name.
            if (shown.face == face)
                entry.sample = shown.text;
        }
    }
    // Window-modal and shown without a loop of its own, as the other windows are.
    auto* dialog =
        new SpeechLanguagesDialog(m_window, *m_speaker, faces, [this](const Utterance& sample) {
            // The menu is the requester here too, so problems of a test pass the check in
            // tellProblem().
            m_speaker->sayNow(this, {sample});
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Closing deletes the dialog only later, from the event loop, so its boxes can still be read
    // here.
    connect(dialog, &QDialog::accepted, this, [this, dialog]() {
        SpeechSettings changed = m_settings;
        const Card& names = m_app.cards.header();
        const SpeechLanguagesDialog::Faces chosen = dialog->faces();
        // Stores both faces as shown: a language only guessed from the title becomes a fixed
        // choice, and "Not chosen" is stored as none, which leaves the face to the guess again.
        changed.faces.insert(
            titlesKey(names.trimmedText(CardFace::Front), names.trimmedText(CardFace::Back)),
            FaceLanguages{chosen.front.language, chosen.back.language});
        // When both faces have the same language, the back face comes second and its voice is the
        // one kept.
        for (const SpeechLanguagesDialog::Face& face : {chosen.front, chosen.back}) {
            if (!face.language)
                continue;
            if (face.voice.isEmpty())
                changed.voices.remove(face.language->language());
            else
                changed.voices.insert(face.language->language(), face.voice);
            // An empty name removes the preference, so the next text is already read by the new
            // choice.
            m_speaker->setPreferredVoice(face.language->language(), face.voice);
        }
        keep(changed);
    });
    dialog->open();
}

// The signal of the shared reader reaches the menu of each open window; requester tells whose
// problem it is.
void SpeechMenu::tellProblem(QObject* requester, const QString& message, bool first) {
    // The Languages dialog's Test buttons ask through this menu too.
    if (requester != this)
        return;
    // A screen reader hears both: the box as it opens, the announcement at once.
    announce(m_announceSource, message);
    if (first) {
        // Not inside the reader's own step: the box has an event loop of its own.
        QTimer::singleShot(0, this, [this, message]() {
            m_app.platform.messageBox(m_window, message, tr("Speech"), MessageIcon::None,
                                      MessageButtons::Ok);
        });
    }
}

bool SpeechMenu::eventFilter(QObject* watched, QEvent* event) {
    // Only watches: the event goes on to the window, and reading stops even if the window then
    // refuses to close.
    if (watched == m_window && (event->type() == QEvent::Close || event->type() == QEvent::Hide))
        stopReading();
    return QMenu::eventFilter(watched, event);
}
