// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's texts in the user's language, and Qt's own texts (the dialogs' buttons,
// the command line's usage) in the same language. The program's translations are
// embedded in it; Qt's come from the system (Debian's qt6-translations-l10n). Where the
// program has no translation for the language, nothing is installed, Qt's own included,
// and every text stays as it is written in the sources.
class ProgramTranslations {
public:
    ProgramTranslations() = default;
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;
    // Removes what install() installed.
    ~ProgramTranslations();

    // Finds the translation for the first of locale's languages that has one, and Qt's
    // own for the same language; true when one was found. Nothing is installed.
    bool load(const QLocale& locale);
    // Loads them and installs them into the running application; true when found.
    bool install(const QLocale& locale = QLocale());

    const QTranslator& program() const { return m_program; }
    const QTranslator& qt() const { return m_qt; }

    // The language installed ("de"), empty for none.
    QString language() const { return m_program.language(); }
    // Whether Qt's own translation for that language was found as well.
    bool hasQtTranslation() const { return !m_qt.isEmpty(); }

    // Where the program's translations are embedded, and the languages it has.
    static QString folder();
    static QStringList languages();

private:
    QTranslator m_program;
    QTranslator m_qt;
};
