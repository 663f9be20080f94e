// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <optional>

// The languages chosen for a set's two faces, kept by the set's titles: every set titled
// "English"/"German" reads the same way. None: guessed from the title.
struct FaceLanguages {
    std::optional<QLocale> front;
    std::optional<QLocale> back;
};

// The choices of reading aloud, in the program's own settings (the "Speech" keys of
// mnemocards.ini beside the settings file).
struct SpeechSettings {
    // Read Automatically, kept twice: a screen reader would talk at the same time, so with
    // one running the reading is off until the user turns it on there too.
    bool readAutomatically = false;
    bool readAutomaticallyWithScreenReader = false;
    // By the titles' key (titlesKey).
    QHash<QString, FaceLanguages> faces;
    // The voice each language is read in, where the user chose one.
    QHash<QLocale::Language, QString> voices;

    bool automatic(bool screenReaderRunning) const {
        return screenReaderRunning ? readAutomaticallyWithScreenReader : readAutomatically;
    }
    void setAutomatic(bool screenReaderRunning, bool on) {
        (screenReaderRunning ? readAutomaticallyWithScreenReader : readAutomatically) = on;
    }
};

// The key a set's two titles are kept under; titles are compared trimmed.
QString titlesKey(const QString& frontTitle, const QString& backTitle);

SpeechSettings loadSpeechSettings();
// Writes every choice; false when they could not be written.
bool saveSpeechSettings(const SpeechSettings& settings);

// The language a face is read in: the one chosen for the set's titles, otherwise the
// one its title names; none when neither says.
std::optional<QLocale> languageOfFace(const SpeechSettings& settings, const QString& frontTitle,
                                      const QString& backTitle, CardFace face);
