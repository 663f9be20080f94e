// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/studysettings.h"

#include "core/files/programsettings.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Loads and saves the study options under these two keys and names the files the study mode uses;
// each call opens the settings anew, so no state is kept between calls.
const QString NewPerDayKey = QStringLiteral("Study/NewCardsPerDay");
const QString RetentionKey = QStringLiteral("Study/RetentionPercent");

} // namespace

StudyOptions loadStudyOptions(FileOperations& files) {
    const ProgramSettings settings(files);
    StudyOptions options;
    // The default stands in for a missing key. Text that is no number reads as 0, which stays 0
    // new cards here but is raised to the least retention below.
    options.newPerDay = std::clamp(settings.value(NewPerDayKey, options.newPerDay).toInt(), 0,
                                   StudyOptions::MostNewPerDay);
    options.retentionPercent =
        std::clamp(settings.value(RetentionKey, options.retentionPercent).toInt(),
                   StudyOptions::LeastRetentionPercent, StudyOptions::MostRetentionPercent);
    return options;
}

FileResult saveStudyOptions(const StudyOptions& options, FileOperations& files) {
    ProgramSettings settings(files);
    settings.setValue(NewPerDayKey, options.newPerDay);
    settings.setValue(RetentionKey, options.retentionPercent);
    return settings.save();
}

QString studySettingsFileName() {
    return ProgramSettings::defaultPath();
}

QString reviewLogPath() {
    // Qt builds this folder from the application's and organization's names, so they must be set
    // before the first call.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("reviews.csv"));
}
