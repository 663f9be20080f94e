// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "speech/speechsettings.h"

#include <QMenu>
#include <QPointer>

#include <functional>

struct AppContext;
class QAction;
class QMainWindow;
class Speaker;
struct Utterance;

// The "Speech" menu of a window that shows cards: Read Card (F5) reads the faces on show,
// Read Automatically reads each card and each answer as it appears, Languages... chooses
// the language and voice of each face. The window tells it when what is on show changes;
// reading stops when the card changes and when the window closes or hides. Problems are
// told once in a message box, and again, briefly, to a screen reader when the user asks.
class SpeechMenu : public QMenu {
    Q_OBJECT
public:
    struct ShownFace {
        CardFace face;
        QString text;
    };
    // The faces on show, in the order they appeared.
    using FacesSource = std::function<QList<ShownFace>()>;

    // Goes into window's menu bar before its Help menu; announceSource is the control
    // whose announcements a screen reader hears.
    SpeechMenu(AppContext& app, QMainWindow* window, QWidget* announceSource, FacesSource faces);
    ~SpeechMenu() override;

    // What is on show was replaced (another card, the card flipped): reading stops, and
    // starts again on the new faces when reading automatically.
    void cardShown();
    // A face joined those on show (the answer): read after what is being read, when
    // reading automatically.
    void faceAdded();
    void stopReading();

    bool readsAutomatically() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readCard();
    void setReadAutomatically(bool on);
    void showLanguages();
    void tellProblem(QObject* requester, const QString& message, bool first);
    Utterance utteranceOf(const ShownFace& shown, bool asked) const;
    bool keep(const SpeechSettings& settings);

    AppContext& m_app;
    // The program's reader; a window deleted late may outlive it.
    QPointer<Speaker> m_speaker;
    QMainWindow* m_window;
    QWidget* m_announceSource;
    FacesSource m_faces;
    SpeechSettings m_settings;
    bool m_screenReader;
    QAction* m_automaticItem = nullptr;
};
