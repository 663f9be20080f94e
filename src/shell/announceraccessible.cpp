// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/announceraccessible.h"

#include "shell/announcer.h"

#include <QWidget>

AnnouncerAccessible::AnnouncerAccessible(Announcer* announcer)
    : QAccessibleObject(announcer) {}

Announcer* AnnouncerAccessible::announcer() const {
    return static_cast<Announcer*>(object());
}

QAccessibleInterface* AnnouncerAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(announcer()->source());
}

int AnnouncerAccessible::childCount() const {
    return 0;
}

QAccessibleInterface* AnnouncerAccessible::child(int /*index*/) const {
    return nullptr;
}

int AnnouncerAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QString AnnouncerAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? announcer()->text() : QString();
}

QAccessible::Role AnnouncerAccessible::role() const {
    return QAccessible::Notification;
}

QAccessible::State AnnouncerAccessible::state() const {
    QAccessible::State state;
    state.invisible = !announcer()->source()->isVisible();
    return state;
}

QRect AnnouncerAccessible::rect() const {
    // Heard, not seen: it takes no room of its own.
    return {};
}
