// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/voicechoice.h"

#include <algorithm>

// Narrows an engine's voices to one language and ranks them, then picks one from the ranking.
// chooseVoice searches only the list that voicesOfLanguage returns, so a preferred name held by a
// voice of another language is not matched, and its fallback is that list's first entry. Neither
// function keeps state between calls.
QList<SpeechVoice> voicesOfLanguage(const QList<SpeechVoice>& voices, const QLocale& wanted) {
    QList<SpeechVoice> found;
    for (const SpeechVoice& voice : voices) {
        // Wanting C or AnyLanguage gives an empty list, even where a voice's locale has that same
        // value.
        if (voice.locale.language() == wanted.language() && wanted.language() != QLocale::C &&
            wanted.language() != QLocale::AnyLanguage)
            found << voice;
    }
    // A locale made from a language alone ("de") stands in its home territory (de_DE).
    const QLocale::Territory territory = wanted.territory();
    std::stable_sort(
        found.begin(), found.end(), [territory](const SpeechVoice& a, const SpeechVoice& b) {
            const bool aHome = a.locale.territory() == territory;
            const bool bHome = b.locale.territory() == territory;
            if (aHome != bHome)
                return aHome;
            if (a.name.size() != b.name.size())
                return a.name.size() < b.name.size();
            // Names that differ only in case tie here and are told apart by locale name.
            if (const int byName = a.name.compare(b.name, Qt::CaseInsensitive); byName != 0)
                return byName < 0;
            return a.locale.name() < b.locale.name();
        });
    return found;
}

std::optional<SpeechVoice> chooseVoice(const QList<SpeechVoice>& voices, const QLocale& wanted,
                                       const QString& preferred) {
    const QList<SpeechVoice> candidates = voicesOfLanguage(voices, wanted);
    if (candidates.isEmpty())
        return std::nullopt;
    if (!preferred.isEmpty()) {
        const auto named = std::find_if(candidates.begin(), candidates.end(),
                                        [&](const SpeechVoice& v) { return v.name == preferred; });
        // A preferred voice that is not among the candidates falls through to the best-ranked one.
        if (named != candidates.end())
            return *named;
    }
    return candidates.first();
}
