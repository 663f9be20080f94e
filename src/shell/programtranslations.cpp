// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/programtranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString FilePrefix = QStringLiteral("mnemocards_");

} // namespace

ProgramTranslations::~ProgramTranslations() {
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

QString ProgramTranslations::folder() {
    return QStringLiteral(":/mnemocards/translations");
}

QStringList ProgramTranslations::languages() {
    QStringList found;
    const QStringList files =
        QDir(folder()).entryList({FilePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        found << file.sliced(FilePrefix.size()).chopped(3);
    return found;
}

bool ProgramTranslations::load(const QLocale& locale) {
    // The locale's languages in the user's order (LANGUAGE, then LC_ALL, LC_MESSAGES and
    // LANG), each tried as "de_AT", then "de".
    if (!m_program.load(locale, QStringLiteral("mnemocards"), QStringLiteral("_"), folder()))
        return false;
    // Qt's texts in the language the program speaks, not in another of the user's.
    // Without them (qt6-translations-l10n not installed) only Qt's buttons stay English.
    (void)m_qt.load(QLocale(m_program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

bool ProgramTranslations::install(const QLocale& locale) {
    if (!load(locale))
        return false;
    QCoreApplication::installTranslator(&m_program);
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
    return true;
}
