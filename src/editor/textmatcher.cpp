// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/textmatcher.h"

// Folds the wanted text once and each candidate at the call, then looks for the one inside the
// other, so both must pass through the same folded().
TextMatcher::TextMatcher(const QString& wanted)
    : m_wanted(folded(wanted)) {}

QString TextMatcher::folded(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (QChar unit : decomposed) {
        const QChar::Category category = unit.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing &&
            category != QChar::Mark_SpacingCombining)
            kept.append(unit);
    }
    return kept.toCaseFolded();
}

// A wanted text of nothing but combining marks folds to nothing and so matches every text.
bool TextMatcher::matches(const QString& text) const {
    return m_wanted.isEmpty() || folded(text).contains(m_wanted);
}
