// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/studyoptionskeeper.h"

#include "platform/platform.h"
#include "study/studysettings.h"

#include <QDir>

// Saves the study options through m_files, held by reference and so needed as long as the keeper,
// and remembers in m_told whether a failure was shown.
StudyOptionsKeeper::StudyOptionsKeeper(FileOperations& files)
    : m_files(files) {}

bool StudyOptionsKeeper::keep(const StudyOptions& options, Platform& platform, QWidget* parent) {
    const FileResult written = saveStudyOptions(options, m_files);
    if (written.ok) {
        m_told = false;
        return true;
    }
    if (!m_told) {
        // Set before the box opens, so that a further call while it is open does not open another.
        m_told = true;
        platform.messageBox(
            parent,
            tr("The study options could not be kept in %1. They hold until the "
               "review window is closed.\n\n%2")
                .arg(QDir::toNativeSeparators(studySettingsFileName()), written.error),
            tr("Mnemo Cards"), MessageIcon::None, MessageButtons::Ok);
    }
    return false;
}
