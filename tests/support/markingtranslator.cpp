// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/markingtranslator.h"

QString MarkingTranslator::translate(const char* context, const char* sourceText,
                                     const char* disambiguation, int n) const {
    if (m_translations.isEmpty())
        return marked(QString::fromUtf8(sourceText));
    for (const QTranslator* translation : m_translations) {
        const QString translated = translation->translate(context, sourceText, disambiguation, n);
        if (!translated.isEmpty())
            return marked(translated);
    }
    return QString();
}

QString unmarkedPart(const QString& text) {
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == MarkingTranslator::Open) {
            ++depth;
        } else if (c == MarkingTranslator::Close && depth > 0) {
            --depth;
        } else if (depth == 0) {
            outside += c;
        }
    }
    return outside.simplified();
}

void TranslationCheck::check(const QString& where, const QString& text) {
    if (text.isEmpty())
        return;
    const QString outside = unmarkedPart(text);
    if (outside.isEmpty())
        return;
    // A text seen again at the same place is told once.
    const QString missed =
        QStringLiteral("%1: \"%2\" (not translated: \"%3\")")
            .arg(where, QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")), outside);
    if (!m_missed.contains(missed))
        m_missed << missed;
}

void TranslationCheck::checkFilter(const QString& where, const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2)
        check(where + QStringLiteral(" filter"), parts.at(i));
}
