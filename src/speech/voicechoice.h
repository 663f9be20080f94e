// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/speechvoice.h"

#include <optional>

// The voices of a language, best first: the order does not depend on the order the
// engine lists them in. First those of the wanted territory (or, where none is asked
// for, of the language's home territory: en_US, de_DE, fr_FR), then the rest; within
// each, the shorter name first ("German" before "German+Klaus"), then by name. Voices of
// other languages are never among them.
QList<SpeechVoice> voicesOfLanguage(const QList<SpeechVoice>& voices, const QLocale& wanted);

// The voice to read the language with: the one named preferred where the language has
// it, otherwise the first of voicesOfLanguage; none when no voice speaks the language.
std::optional<SpeechVoice> chooseVoice(const QList<SpeechVoice>& voices, const QLocale& wanted,
                                       const QString& preferred = QString());
