// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/studysettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

// The program's own settings file, "study.ini" beside the shared one in its
// configuration folder.
const QString SettingsName = QStringLiteral("study");

} // namespace

// Keeps the learner's two study choices in a per-user ini file and names the path of the review
// log. Loading and saving have to agree on scope, file name and keys, or a saved choice is not
// found again. Ranges are enforced on loading only.
StudyOptions loadStudyOptions() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                       QCoreApplication::applicationName(), SettingsName);
    StudyOptions options;
    // A missing key gives the default from StudyOptions; text that is no number becomes 0 through
    // toInt and is then clamped like any other value.
    options.newPerDay = std::clamp(
        settings.value(QStringLiteral("Study/NewCardsPerDay"), options.newPerDay).toInt(), 0,
        StudyOptions::MostNewPerDay);
    options.retentionPercent = std::clamp(
        settings.value(QStringLiteral("Study/RetentionPercent"), options.retentionPercent).toInt(),
        StudyOptions::LeastRetentionPercent, StudyOptions::MostRetentionPercent);
    return options;
}

void saveStudyOptions(const StudyOptions& options) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                       QCoreApplication::applicationName(), SettingsName);
    settings.setValue(QStringLiteral("Study/NewCardsPerDay"), options.newPerDay);
    settings.setValue(QStringLiteral("Study/RetentionPercent"), options.retentionPercent);
}

// Only puts the path together; neither the folder nor the file is created here.
QString reviewLogPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("reviews.csv"));
}
