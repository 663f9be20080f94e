// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// The language a face title names: "English", "German", "Deutsch", "Español", "Anglais",
// a locale code as vocabulary files carry ("de", "pt_BR"), or a title with one such word
// in it ("German nouns"). Case and accents do not matter ("espanol" is Spanish). A title
// that names no language, or two ("English-German"), gives none: the user chooses.
// A code with a territory keeps it; a name gives the language alone.
std::optional<QLocale> languageFromTitle(const QString& title);

// The languages a face can be given in the Languages dialog, in the order of their
// English names: every language the titles above are known for.
QList<QLocale::Language> speakableLanguages();

// A language's name for the user: the English name, and its own where that differs
// ("German (Deutsch)").
QString languageDisplayName(QLocale::Language language);
