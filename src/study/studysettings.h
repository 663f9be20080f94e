// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/reviewsession.h"

#include <QString>

// Where the study mode keeps what is its own, apart from the settings file the other
// windows share (whose items stay as they are): the learner's choices in the program's
// own settings, and the review history in the program's data folder.

// The choices, each in range whatever was stored.
StudyOptions loadStudyOptions();
void saveStudyOptions(const StudyOptions& options);

// "reviews.csv" in the program's data folder.
QString reviewLogPath();
