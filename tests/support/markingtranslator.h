// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>

// A translation that marks every text it is asked for: "Quit" comes back as "⟦Quit⟧".
// Installed in a test, it shows which texts on screen went through translation. The
// mark holds the whole source text, placeholders included, so arg() still fills them.
// Given real translations, it marks only the texts one of them translates, in that
// translation ("⟦Beenden⟧"): a text they lack is shown as written, without the mark.
class MarkingTranslator : public QTranslator {
public:
    static constexpr QChar Open = QChar(0x27E6);  // ⟦
    static constexpr QChar Close = QChar(0x27E7); // ⟧

    MarkingTranslator() = default;
    // The first of translations that translates a text gives its translation.
    explicit MarkingTranslator(QList<const QTranslator*> translations)
        : m_translations(std::move(translations)) {}

    static QString marked(const QString& text) { return Open + text + Close; }
    // What a text of the sources reads through this translator.
    QString marked(const char* context, const char* sourceText) const {
        return translate(context, sourceText, nullptr, -1);
    }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;

private:
    QList<const QTranslator*> m_translations;
};

// What of text lies outside every mark, white space aside: empty when all of it came
// through translation. A text put together from translated words and untranslated ones
// ("⟦Font:⟧  Arial") shows the untranslated part.
QString unmarkedPart(const QString& text);

// Collects the texts shown to the user that did not come through translation, each
// named with where it was seen.
class TranslationCheck {
public:
    // An empty text shows nothing and passes.
    void check(const QString& where, const QString& text);
    // A file dialog filter: its descriptions are the user's, its patterns not.
    void checkFilter(const QString& where, const QString& filter);

    // One line per text missed: where, the text and its untranslated part.
    QString report() const { return m_missed.join(QLatin1Char('\n')); }
    bool passed() const { return m_missed.isEmpty(); }

private:
    QStringList m_missed;
};
