// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"
#include "study/reviewsession.h"

#include <QString>

// Where the study mode keeps what is its own, apart from the settings file the other
// windows share (whose items stay as they are): the learner's choices in the program's
// own settings (ProgramSettings, group "Study"), and the review history in the program's
// data folder.

// The choices, each in range whatever was stored.
StudyOptions loadStudyOptions(FileOperations& files = systemFileOperations());
// Writes the choices at once; a failure leaves the file as it was, and says why.
FileResult saveStudyOptions(const StudyOptions& options,
                            FileOperations& files = systemFileOperations());
// The file they are kept in, for the user's messages.
QString studySettingsFileName();

// "reviews.csv" in the program's data folder.
QString reviewLogPath();
