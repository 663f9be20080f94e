// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Whether a text holds what the user looks for, ignoring case and accents: each is
// compared in its canonical decomposition without the marks that sit on its letters,
// case-folded, so that "e" finds "É", "a" finds "ä" and "ss" is not "ß".
class TextMatcher {
public:
    explicit TextMatcher(const QString& wanted);

    bool isEmpty() const { return m_wanted.isEmpty(); }
    bool matches(const QString& text) const;

    // The form in which texts are compared.
    static QString folded(const QString& text);

private:
    QString m_wanted;
};
