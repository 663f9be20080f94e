// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/speechsettings.h"

#include "speech/languageguess.h"

#include <QSettings>
#include <QUrl>

#include <memory>

namespace {

const QString Group = QStringLiteral("Speech");
const QString AutomaticKey = QStringLiteral("ReadAutomatically");
const QString AutomaticWithScreenReaderKey = QStringLiteral("ReadAutomaticallyWithScreenReader");
const QString FacesGroup = QStringLiteral("Faces");
const QString VoicesGroup = QStringLiteral("Voices");

std::unique_ptr<QSettings> settings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("mnemocards"), QStringLiteral("mnemocards"));
}

// A title may hold "/", "=" and other characters that QSettings keys do not keep.
QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString localeText(const std::optional<QLocale>& locale) {
    return locale ? locale->name() : QString();
}

std::optional<QLocale> localeFrom(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const QLocale locale(text);
    if (locale.language() == QLocale::C)
        return std::nullopt;
    return locale;
}

} // namespace

QString titlesKey(const QString& frontTitle, const QString& backTitle) {
    return encoded(frontTitle.trimmed()) + QLatin1Char('|') + encoded(backTitle.trimmed());
}

SpeechSettings loadSpeechSettings() {
    const auto store = settings();
    SpeechSettings loaded;
    store->beginGroup(Group);
    loaded.readAutomatically = store->value(AutomaticKey, false).toBool();
    loaded.readAutomaticallyWithScreenReader =
        store->value(AutomaticWithScreenReaderKey, false).toBool();
    store->beginGroup(FacesGroup);
    for (const QString& key : store->childKeys()) {
        const QStringList both = store->value(key).toStringList();
        loaded.faces.insert(key, {localeFrom(both.value(0)), localeFrom(both.value(1))});
    }
    store->endGroup();
    store->beginGroup(VoicesGroup);
    for (const QString& key : store->childKeys()) {
        const QLocale language(key);
        const QString name = store->value(key).toString();
        if (language.language() != QLocale::C && !name.isEmpty())
            loaded.voices.insert(language.language(), name);
    }
    return loaded;
}

bool saveSpeechSettings(const SpeechSettings& chosen) {
    const auto store = settings();
    store->remove(Group);
    store->beginGroup(Group);
    store->setValue(AutomaticKey, chosen.readAutomatically);
    store->setValue(AutomaticWithScreenReaderKey, chosen.readAutomaticallyWithScreenReader);
    store->beginGroup(FacesGroup);
    for (auto face = chosen.faces.cbegin(); face != chosen.faces.cend(); ++face) {
        store->setValue(face.key(), QStringList{localeText(face->front), localeText(face->back)});
    }
    store->endGroup();
    store->beginGroup(VoicesGroup);
    for (auto voice = chosen.voices.cbegin(); voice != chosen.voices.cend(); ++voice)
        store->setValue(QLocale::languageToCode(voice.key()), voice.value());
    store->endGroup();
    store->endGroup();
    store->sync();
    return store->status() == QSettings::NoError;
}

std::optional<QLocale> languageOfFace(const SpeechSettings& settings, const QString& frontTitle,
                                      const QString& backTitle, CardFace face) {
    const auto chosen = settings.faces.constFind(titlesKey(frontTitle, backTitle));
    if (chosen != settings.faces.constEnd()) {
        const std::optional<QLocale>& language =
            face == CardFace::Front ? chosen->front : chosen->back;
        if (language)
            return language;
    }
    return languageFromTitle(face == CardFace::Front ? frontTitle : backTitle);
}
