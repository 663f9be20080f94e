// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/cardmemory.h"
#include "study/reviewsession.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// The study mode's texts that tell times and counts.
class StudyTexts {
    Q_DECLARE_TR_FUNCTIONS(StudyTexts)

public:
    // "10 min", "1 day", "3 days", "2 months", "1.5 years".
    static QString comeBack(const ComeBack& comeBack);
    // "3 due, 2 learning, 5 new, 190 learned", as the review window shows them.
    static QString counts(const StudyCounts& counts);
    // "12 due, 5 new, 183 learned", as --due prints them for scripts: a card in its
    // learning steps is due once its step has passed, and learned until then.
    static QString dueCounts(const StudyCounts& counts);
    // "3 answered, 5 left": the cards answered in this sitting and those it still holds.
    static QString sitting(int answered, int left);
    // "Nothing is due. The next card is due in 2 days." ("…is due now." with a card
    // waiting for nothing but its step; no second sentence when no card ever will).
    static QString nothingDue(const std::optional<ComeBack>& next);
    // "3 lines of the review history PATH are not reviews and were skipped."
    static QString skippedLines(int count, const QString& path);
    // "Remembered in the last 30 days: 87 % of 143 reviews".
    static QString rememberedShare(const ReviewSession::Share& share);
};
