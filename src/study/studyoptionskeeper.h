// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "study/reviewsession.h"

#include <QCoreApplication>

class Platform;
class QWidget;

// Writes the learner's choices each time they change, and tells a failure once: the boxes
// change with every step of a spin, and a disk that is full stays full. After a write that
// succeeds, the next failure is told again.
class StudyOptionsKeeper {
    Q_DECLARE_TR_FUNCTIONS(StudyOptionsKeeper)

public:
    explicit StudyOptionsKeeper(FileOperations& files = systemFileOperations());

    // Whether the choices were written.
    bool keep(const StudyOptions& options, Platform& platform, QWidget* parent);

private:
    FileOperations& m_files;
    bool m_told = false;
};
