// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

// What a screen reader is told while a test runs. Qt hands every accessibility event to
// the bridges it has loaded, whether or not a screen reader is running; this test
// program builds one in (see screenreader.cpp) that keeps what it hears here.
struct HeardEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString text; // the new text of a text update; what a notification says as it appears
};

namespace ScreenReader {

// Everything heard since the last clear(), in order.
QList<HeardEvent>& heard();
inline void clear() {
    heard().clear();
}

} // namespace ScreenReader
