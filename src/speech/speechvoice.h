// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// A voice an engine offers: its name (unique within the engine) and the locale it
// speaks.
struct SpeechVoice {
    QString name;
    QLocale locale;

    friend bool operator==(const SpeechVoice& a, const SpeechVoice& b) {
        return a.name == b.name && a.locale == b.locale;
    }
};
