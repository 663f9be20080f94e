// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/speechsettings.h"

#include "speech/languageguess.h"

#include "core/files/programsettings.h"

#include <QUrl>

namespace {

// The stored layout is "Speech/ReadAutomatically", "Speech/Faces/" plus the encoded titles, and
// "Speech/Voices/" plus a language code. Changing one of these strings makes settings already
// stored unreadable.
const QString Group = QStringLiteral("Speech");
const QString AutomaticKey = QStringLiteral("ReadAutomatically");
const QString AutomaticWithScreenReaderKey = QStringLiteral("ReadAutomaticallyWithScreenReader");
const QString FacesGroup = QStringLiteral("Faces");
const QString VoicesGroup = QStringLiteral("Voices");

QString key(std::initializer_list<QString> parts) {
    return QStringList(parts).join(QLatin1Char('/'));
}

// A title may hold "/", "=" and other characters that QSettings keys do not keep.
QString encoded(const QString& text) {
    // "Yes/No" becomes "Yes%2FNo". The encoded form is plain ASCII, so fromLatin1() loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString localeText(const std::optional<QLocale>& locale) {
    return locale ? locale->name() : QString();
}

std::optional<QLocale> localeFrom(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const QLocale locale(text);
    // QLocale turns a name it does not recognize into the C locale, which counts here as no
    // language.
    if (locale.language() == QLocale::C)
        return std::nullopt;
    return locale;
}

} // namespace

QString titlesKey(const QString& frontTitle, const QString& backTitle) {
    // "Deutsch " and "Yes/No" give "Deutsch|Yes%2FNo". A "|" inside a title is encoded as well, so
    // the separator stays unique. The order counts: swapped titles are another key.
    return encoded(frontTitle.trimmed()) + QLatin1Char('|') + encoded(backTitle.trimmed());
}

SpeechSettings loadSpeechSettings() {
    const ProgramSettings store;
    SpeechSettings loaded;
    loaded.readAutomatically = store.value(key({Group, AutomaticKey}), false).toBool();
    loaded.readAutomaticallyWithScreenReader =
        store.value(key({Group, AutomaticWithScreenReaderKey}), false).toBool();
    const QString faces = key({Group, FacesGroup});
    for (const QString& name : store.childKeys(faces)) {
        const QStringList both = store.value(key({faces, name})).toStringList();
        // value() gives an empty string past the end of the list, so a missing or short entry
        // yields no language.
        loaded.faces.insert(name, {localeFrom(both.value(0)), localeFrom(both.value(1))});
    }
    const QString voices = key({Group, VoicesGroup});
    for (const QString& name : store.childKeys(voices)) {
        const QLocale language(name);
        const QString voice = store.value(key({voices, name})).toString();
        // Entries with an unknown language code or no voice name are passed over.
        if (language.language() != QLocale::C && !voice.isEmpty())
            loaded.voices.insert(language.language(), voice);
    }
    return loaded;
}

bool saveSpeechSettings(const SpeechSettings& chosen) {
    ProgramSettings store;
    // The whole group goes first: loading takes every key it finds, so a voice or face removed
    // from the settings would otherwise come back.
    store.remove(Group);
    store.setValue(key({Group, AutomaticKey}), chosen.readAutomatically);
    store.setValue(key({Group, AutomaticWithScreenReaderKey}),
                   chosen.readAutomaticallyWithScreenReader);
    for (auto face = chosen.faces.cbegin(); face != chosen.faces.cend(); ++face)
        store.setValue(key({Group, FacesGroup, face.key()}),
                       QStringList{localeText(face->front), localeText(face->back)});
    for (auto voice = chosen.voices.cbegin(); voice != chosen.voices.cend(); ++voice)
        store.setValue(key({Group, VoicesGroup, QLocale::languageToCode(voice.key())}),
                       voice.value());
    return store.save().ok;
}

std::optional<QLocale> languageOfFace(const SpeechSettings& settings, const QString& frontTitle,
                                      const QString& backTitle, CardFace face) {
    const auto chosen = settings.faces.constFind(titlesKey(frontTitle, backTitle));
    if (chosen != settings.faces.constEnd()) {
        const std::optional<QLocale>& language =
            face == CardFace::Front ? chosen->front : chosen->back;
        // A stored pair may lack a language for this face; the title then decides, as it does when
        // nothing is stored.
        if (language)
            return language;
    }
    return languageFromTitle(face == CardFace::Front ? frontTitle : backTitle);
}
